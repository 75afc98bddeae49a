/*
 * Counts allocations as the difference in a per-thread total that a sanitizer hook raises.
 */
#include "support/Allocations.h"

#include <sanitizer/allocator_interface.h>

namespace Vasker::Engine
{
namespace
{
thread_local int allocations = 0;
}

int AllocationsOf(const std::function<void()>& work)
{
#if __has_feature(address_sanitizer)
    // Being static, the hooks are installed once, however often this is called.
    [[maybe_unused]] static const int hooks = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});
#endif
    const int before = allocations;
    work();
    return allocations - before;
}
}
