#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Vasker::Engine
{
template <class T>
class Ref;

/// Base of whatever has one owner and is known to others through a Ref: nodes, components and assets.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// Unique in the process, and the same in every run that makes the same objects.
    int Id() const { return _id; }

    /// False from its destruction on. A node's or component's memory stays until the frame ends.
    bool IsAlive() const { return *_self != nullptr; }

protected:
    Object();

    /// Makes every Ref to this object test false.
    void Expire() { *_self = nullptr; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<Object*> _self;
    int _id;
};

class DeadReference : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

namespace Detail
{
[[noreturn]] void ThrowDeadReference(bool wasSet);
}

/// A checked reference to an Object, or to an interface of one. It owns nothing, tests false once the object is
/// destroyed, and throws DeadReference if used then.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _pointer{object}, _object{object ? static_cast<const Object*>(object)->_self : nullptr}
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _pointer{other.Get()}, _object{other._object}
    {
    }

    explicit operator bool() const { return _object && *_object; }

    /// Null when empty or destroyed.
    T* Get() const { return *this ? _pointer : nullptr; }

    T* operator->() const
    {
        if (!*this)
            Detail::ThrowDeadReference(_object != nullptr);
        return _pointer;
    }

    T& operator*() const { return *operator->(); }

    /// Asks the processor for what testing it reads and for the start of the object, without waiting for them.
    void Prefetch() const
    {
        __builtin_prefetch(_object.get());
        __builtin_prefetch(_pointer);
    }

    /// The same object as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const
    {
        Ref<U> result;
        result._pointer = *this ? dynamic_cast<U*>(*_object) : nullptr;
        if (result._pointer)
            result._object = _object;
        return result;
    }

    /// By identity, which outlasts the object: a Ref keeps its place in a set.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _object == other._object;
    }

private:
    template <class U>
    friend class Ref;
    friend std::hash<Ref>;

    T* _pointer = nullptr;
    std::shared_ptr<Object*> _object;
};

template <class T>
Ref(T*) -> Ref<T>;
}

template <class T>
struct std::hash<Vasker::Engine::Ref<T>>
{
    std::size_t operator()(const Vasker::Engine::Ref<T>& ref) const
    {
        return std::hash<const void*>{}(ref._object.get());
    }
};
