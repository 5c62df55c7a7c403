/*
 * Turns a pixel type, width, height and row padding into the byte sizes of an image, and checks
 * buffers against them. TryComputeLayout does the checks and the arithmetic; ComputeLayout wraps
 * it and turns its reason into an exception. CheckBuffer then takes a finished Layout, so it
 * relies on sizes already known not to overflow.
 */
#include "ImageLayout.h"

#include "Errors.h"

#include <cstdio>
#include <limits>

namespace Zelto {
namespace Internal {

std::string PixelTypeText(EPixelType pixelType)
{
    // An empty name, not a null one, selects the fallback text below.
    const char* name = CPixelTypeMapper::GetNameByPixelType(pixelType);
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(pixelType));
    if (*name)
        return std::string(name) + " (" + code + ")";
    return std::string(IsPfncPixelType(pixelType) ? "pixel format " : "unknown pixel type ") + code;
}

bool TryComputeLayout(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX, Layout& layout,
                      std::string& why)
{
    // Formats outside the table are held by the bits their code gives.
    if (!IsKnownPixelType(pixelType) && !IsPfncPixelType(pixelType)) {
        why = PixelTypeText(pixelType) + " is not supported";
        return false;
    }
    // Chroma is shared by a group of pixels; a row holds only whole groups.
    if ((pixelType == PixelType_YUV411packed && width % 4 != 0)
        || (IsYUV(pixelType) && SamplesPerPixel(pixelType) == 2 && width % 2 != 0)) {
        why = PixelTypeText(pixelType) + " needs a width that is a multiple of "
            + (pixelType == PixelType_YUV411packed ? "4" : "2");
        return false;
    }
    // Rounds up to whole bytes: 5 pixels of 12 bits are 60 bits, (60 + 7) / 8 = 8 bytes.
    const uint64_t rowBytes = (uint64_t(width) * BitPerPixel(pixelType) + 7) / 8;
    const size_t max = std::numeric_limits<size_t>::max();
    // Dividing max by height tests the product without computing it, so the test itself cannot
    // wrap.
    if (paddingX > max - rowBytes || (height != 0 && rowBytes + paddingX > max / height)) {
        why = "image size overflows";
        return false;
    }
    // Written only once all checks have passed, so a refusal leaves the caller's layout as it was.
    layout.rowBytes = static_cast<size_t>(rowBytes);
    layout.stride = layout.rowBytes + paddingX;
    layout.fullSize = layout.stride * height;
    // The last row needs no padding: rows of 10 bytes with padding 2 and height 3 give fullSize 36
    // but minSize 34. Height 0 is split off because height - 1 would wrap.
    layout.minSize = height == 0 ? 0 : layout.stride * (height - 1) + layout.rowBytes;
    return true;
}

Layout ComputeLayout(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX)
{
    Layout layout;
    std::string why;
    if (!TryComputeLayout(pixelType, width, height, paddingX, layout, why))
        ThrowInvalidArgument("The " + why + ".");
    return layout;
}

void CheckBuffer(const Layout& layout, const void* buffer, size_t bufferSize, const char* what)
{
    // A null buffer passes when the image needs no bytes.
    if (!buffer && layout.minSize != 0)
        ThrowInvalidArgument(std::string("The ") + what + " is null.");
    if (bufferSize < layout.minSize)
        ThrowInvalidArgument(std::string("The ") + what + " holds " + std::to_string(bufferSize)
                             + " bytes; the image needs " + std::to_string(layout.minSize) + ".");
}

} // namespace Internal
} // namespace Zelto
