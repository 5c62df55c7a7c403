/*
 * Asks the kernel to back the whole 2 MiB pages inside a large buffer with huge pages.
 */
#include <Zelto/HugePages.h>

#include <cstdint>
#include <sys/mman.h>

namespace Zelto {

void AdviseHugePages(void* data, size_t bytes)
{
    if (!data || bytes < HugePageBufferSize)
        return;
    constexpr uintptr_t hugePage = uintptr_t(2) << 20;
    // Rounds inward: a buffer from 1 to 5 MiB is advised from 2 to 4 MiB.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + hugePage - 1) & ~(hugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(hugePage - 1);
    if (end > begin)
        (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace Zelto
