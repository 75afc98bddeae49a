#pragma once

#include <stdexcept>
#include <string>

namespace Vasker::Engine
{
/// A library that the process loads only once something needs it, and keeps until it ends. Every library that the
/// program links is loaded, and has its symbols resolved, before the first line of main, so one that a start does not
/// need, with all that it needs in turn, is better opened here, and on the thread that first uses it. Opening holds
/// the dynamic loader's lock, for which a new thread waits, so it is best begun once the threads of a start are made.
class SharedLibrary
{
public:
    /// `name` is what the library calls itself ("libfoo.so.1"). Its symbols stay out of the program's own, so a
    /// library loaded later resolves no faster or slower for it. Throws std::runtime_error when it, or a library that
    /// it needs, cannot be loaded.
    explicit SharedLibrary(const std::string& name);

    /// The process's one `Calls`, made from the library `name` by the first call that succeeds. Throws
    /// std::runtime_error when that cannot be done, and tries again on the next call.
    template <class Calls>
    static const Calls& Once(const std::string& name)
    {
        static const SharedLibrary library{name};
        static const Calls calls{library};
        return calls;
    }

    /// Of the type that the library's header declares, so that a caller writes
    /// `library.Find<decltype(foo_open)>("foo_open")`, and never links it. Throws std::runtime_error when it is
    /// missing.
    template <class Function>
    Function* Find(const char* symbol) const
    {
        return reinterpret_cast<Function*>(Address(symbol));
    }

private:
    void* Address(const char* symbol) const;

    std::string _name;
    /// Never closed: its own threads, or a task it started, may outlast any owner.
    void* _handle;
};
}
