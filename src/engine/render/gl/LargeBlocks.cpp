// A software GL keeps its textures in our heap. Left to itself, the heap then holds on to a scene's worth of them after
// they are freed, and fills each new one a small page at a time, which is most of the time that a scene takes to load.
// The sanitizer has a heap of its own.
#if defined(__linux__) && !__has_feature(address_sanitizer)

#include <malloc.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstdlib>

namespace
{
constexpr std::size_t HugePage = 2 << 20;

/// Large blocks go back to the system when they are freed. The threads share two heaps: one for each of the workers and
/// the driver's threads would each keep freed memory of its own, about 20 MB in all once a scene is in, while a single
/// heap makes the threads of the start wait for each other, some 30 ms in all.
[[maybe_unused]] const bool IsHeapTuned =
    mallopt(M_MMAP_THRESHOLD, HugePage / 2) && mallopt(M_TRIM_THRESHOLD, 4 * HugePage) && mallopt(M_ARENA_MAX, 2);
}

/// Takes the place of the C library's, which is where the driver gets its textures.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    const bool isLarge = size >= HugePage && alignment <= HugePage;
    void* const memory = memalign(isLarge ? HugePage : alignment, size);
    if (!memory)
        return ENOMEM;
    if (isLarge)
        madvise(memory, size, MADV_HUGEPAGE);
    *block = memory;
    return 0;
}

#endif
