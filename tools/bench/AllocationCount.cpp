/*
 * Replaces the global operator new and delete to count allocations for each thread, so a thread
 * reads its own count without locks.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local long allocations = 0;
}

long Vasker::Bench::AllocationCount()
{
    return allocations;
}

// The sanitizer has its own, and the count then stays 0.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size)
{
    ++allocations;
    // malloc may answer a size of 0 with null, which would pass for a lack of memory.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif
