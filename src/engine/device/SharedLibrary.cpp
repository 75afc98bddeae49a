#include "engine/device/SharedLibrary.h"

#include <dlfcn.h>

namespace Vasker::Engine
{
namespace
{
std::string LastError()
{
    const char* error = dlerror();
    return error ? error : "unknown error";
}
}

SharedLibrary::SharedLibrary(const std::string& name)
    : _name{name}, _handle{dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)}
{
    if (!_handle)
        throw std::runtime_error{"Cannot load " + name + ": " + LastError()};
}

void* SharedLibrary::Address(const char* symbol) const
{
    dlerror();
    void* const address = dlsym(_handle, symbol);
    if (!address)
        throw std::runtime_error{"Cannot find " + std::string{symbol} + " in " + _name + ": " + LastError()};
    return address;
}
}
