/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name where that fails.
 */
#include "engine/base/FullTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vasker::Engine
{
std::string FullTypeName(const std::type_info& type)
{
    // The demangler allocates its result with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    return demangled ? demangled.get() : type.name();
}
}
