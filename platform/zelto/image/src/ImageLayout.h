#pragma once

// Size arithmetic shared by the images, the converter and the writers.

#include <Zelto/PixelType.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zelto {
namespace Internal {

struct Layout
{
    size_t rowBytes = 0; // bytes the pixels of one row occupy
    size_t stride = 0;   // rowBytes + paddingX
    size_t minSize = 0;  // bytes from the first pixel to the last pixel's end
    size_t fullSize = 0; // height x stride
};

// Checks the type and the sizes and throws a clear error for unknown types,
// overflowing sizes and (when `what` is given) a buffer smaller than minSize.
Layout ComputeLayout(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX);
// The same without throwing: false where ComputeLayout throws, with the
// reason after its "The " ("image size overflows").
bool TryComputeLayout(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX, Layout& layout,
                      std::string& why);
void CheckBuffer(const Layout& layout, const void* buffer, size_t bufferSize, const char* what);

std::string PixelTypeText(EPixelType pixelType);

} // namespace Internal
} // namespace Zelto
