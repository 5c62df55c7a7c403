// Large frame buffers on huge pages. A live 12-megapixel camera fills
// buffers of 12 to 48 MB (the grab buffers, the converted images of the
// display): on 4 KiB pages each such buffer takes thousands of page faults
// when it is first filled and as many TLB entries whenever it is read. Where
// the kernel gives transparent huge pages to memory that asks for them (its
// setting "madvise"), these buffers ask for them themselves; with "always"
// they have them anyway, and with "never" the request changes nothing.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <cstddef>

namespace Zelto {

// Buffers at least this large ask for huge pages.
constexpr size_t HugePageBufferSize = size_t(4) << 20;

// Asks the kernel for huge pages for the whole 2 MiB pages inside the
// buffer (madvise MADV_HUGEPAGE), best before the buffer is first written.
// A hint: no byte of the buffer changes, and nothing happens for a buffer
// smaller than HugePageBufferSize or where the kernel does not offer them.
ZELTO_API void AdviseHugePages(void* data, size_t bytes);

} // namespace Zelto
