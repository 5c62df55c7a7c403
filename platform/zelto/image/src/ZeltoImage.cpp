/*
 * Implements an image that describes pixel memory it may own, share or merely borrow. The pixels
 * sit behind a reference-counted holder plus a raw data pointer, so copies and areas of interest
 * are cheap views of the same bytes. Operations that install new pixels work out the layout first
 * and hand the result to setView(), which replaces the whole state at once. Two flags and a
 * capacity then tell Reset() whether the current memory may be reused or fresh memory is needed.
 * The readers at the end turn coordinates into row addresses and decoded sample values.
 */
#include <Zelto/ZeltoImage.h>

#include "Errors.h"
#include "ImageLayout.h"
#include "Unpack.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace Zelto {

using Internal::ComputeLayout;
using Internal::Layout;

IImage::~IImage() = default;

namespace {

// Pixel memory of an image; zeroed so that no old heap contents ever reach
// a file or a screen through a row's padding.
std::shared_ptr<const void> allocatePixels(size_t size, uint8_t*& data)
{
    // A request for zero bytes still asks for one, because calloc(0) may return null and IsValid()
    // judges an image by its data pointer alone.
    void* memory = std::calloc(size ? size : 1, 1);
    if (!memory)
        Internal::ThrowBadAlloc("Out of memory allocating an image of " + std::to_string(size) + " bytes.");
    data = static_cast<uint8_t*>(memory);
    // The deleter pairs free() with the calloc() above. If shared_ptr fails to allocate its
    // control block, it runs the deleter before throwing, so the pixels do not leak.
    return std::shared_ptr<const void>(memory, [](const void* p) { std::free(const_cast<void*>(p)); });
}

// Finds the row that holds the type and returns the entry of that row for the wanted phase. This
// needs the columns to stand in the numeric order of EPixelColorFilter, since phase is used
// directly as an index. A type that is not in the table comes back unchanged.
EPixelType bayerTypeWithPhase(EPixelType type, EPixelColorFilter phase)
{
    // The Bayer types of one sample format differ only in their phase.
    static const EPixelType kFamilies[][4] = {
        {PixelType_BayerRG8, PixelType_BayerGB8, PixelType_BayerGR8, PixelType_BayerBG8},
        {PixelType_BayerRG10, PixelType_BayerGB10, PixelType_BayerGR10, PixelType_BayerBG10},
        {PixelType_BayerRG12, PixelType_BayerGB12, PixelType_BayerGR12, PixelType_BayerBG12},
        {PixelType_BayerRG16, PixelType_BayerGB16, PixelType_BayerGR16, PixelType_BayerBG16},
        {PixelType_BayerRG10packed, PixelType_BayerGB10packed, PixelType_BayerGR10packed, PixelType_BayerBG10packed},
        {PixelType_BayerRG12packed, PixelType_BayerGB12packed, PixelType_BayerGR12packed, PixelType_BayerBG12packed},
        {PixelType_BayerRG10p, PixelType_BayerGB10p, PixelType_BayerGR10p, PixelType_BayerBG10p},
        {PixelType_BayerRG12p, PixelType_BayerGB12p, PixelType_BayerGR12p, PixelType_BayerBG12p},
    };
    for (const auto& family : kFamilies) {
        for (EPixelType member : family) {
            if (member == type)
                return family[phase];
        }
    }
    return type;
}

// Phase after moving the origin by (dx, dy) pixels. RG GB GR BG are
// numbered so that bit 0 is set for a green first pixel and a move by one
// column or row permutes them as below.
EPixelColorFilter shiftPhase(EPixelColorFilter phase, uint32_t dx, uint32_t dy)
{
    // Rows of the 2x2 cell: RG = {R,G / G,B}, GB = {G,B / R,G}, GR = {G,R / B,G}, BG = {B,G / G,R}.
    static const EPixelColorFilter kColumn[4] = {PCF_BayerGR, PCF_BayerBG, PCF_BayerRG, PCF_BayerGB};
    static const EPixelColorFilter kRow[4] = {PCF_BayerGB, PCF_BayerRG, PCF_BayerBG, PCF_BayerGR};
    // Only the parity of the move matters, as the cell repeats every two pixels: dx = 3 acts like
    // dx = 1. The column and row steps are applied one after the other, so RG moved by (1, 1)
    // becomes GR first and then BG.
    if (dx & 1)
        phase = kColumn[phase];
    if (dy & 1)
        phase = kRow[phase];
    return phase;
}

} // namespace

CZeltoImage::CZeltoImage() = default;

CZeltoImage::CZeltoImage(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                         EImageOrientation orientation)
{
    Reset(pixelType, width, height, paddingX, orientation);
}

// Copying is shallow: both images refer to the same pixels, and a write through one shows in the
// other. CopyImage() is the way to get separate pixels.
CZeltoImage::CZeltoImage(const CZeltoImage&) = default;
CZeltoImage& CZeltoImage::operator=(const CZeltoImage&) = default;
// The raw pointer, sizes and flags are plain values that a move leaves behind in the source.
// Releasing the source afterwards makes it an invalid image, so it no longer points at pixels it
// has given up.
CZeltoImage::CZeltoImage(CZeltoImage&& other) noexcept
    : m_holder(std::move(other.m_holder))
    , m_data(other.m_data)
    , m_size(other.m_size)
    , m_capacity(other.m_capacity)
    , m_pixelType(other.m_pixelType)
    , m_width(other.m_width)
    , m_height(other.m_height)
    , m_paddingX(other.m_paddingX)
    , m_orientation(other.m_orientation)
    , m_owned(other.m_owned)
    , m_userBuffer(other.m_userBuffer)
{
    other.Release();
}

// The temporary takes over the source's state and leaves the source empty. The copy assignment
// then briefly holds a second reference, which goes away with the temporary at the end of the
// block, so the use count is not left one too high for IsUnique().
CZeltoImage& CZeltoImage::operator=(CZeltoImage&& other) noexcept
{
    if (this != &other) {
        CZeltoImage moved(std::move(other));
        *this = static_cast<const CZeltoImage&>(moved);
    }
    return *this;
}

CZeltoImage::~CZeltoImage() = default;

CZeltoImage CZeltoImage::Create(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                                EImageOrientation orientation)
{
    return CZeltoImage(pixelType, width, height, paddingX, orientation);
}

bool CZeltoImage::IsValid() const { return m_data != nullptr; }

EPixelType CZeltoImage::GetPixelType() const { return IsValid() ? m_pixelType : PixelType_Undefined; }

uint32_t CZeltoImage::GetWidth() const { return m_width; }

uint32_t CZeltoImage::GetHeight() const { return m_height; }

size_t CZeltoImage::GetPaddingX() const { return m_paddingX; }

EImageOrientation CZeltoImage::GetOrientation() const { return m_orientation; }

const void* CZeltoImage::GetBuffer() const { return m_data; }

void* CZeltoImage::GetBuffer() { return m_data; }

// Can be smaller than height times stride: for attached buffers and areas of interest the size is
// capped at the bytes that are really there.
size_t CZeltoImage::GetImageSize() const { return m_size; }

// An image without a holder, such as one on a user buffer, counts as unique; no reference count
// exists to say otherwise.
bool CZeltoImage::IsUnique() const { return !m_holder || m_holder.use_count() == 1; }

// On an invalid image strideBytes is left untouched, so callers must check the result or preset
// the variable.
bool CZeltoImage::GetStride(size_t& strideBytes) const
{
    if (!IsValid())
        return false;
    return ComputeStride(strideBytes, m_pixelType, m_width, m_paddingX);
}

bool CZeltoImage::IsSupportedPixelType(EPixelType pixelType) const { return IsKnownPixelType(pixelType); }

bool CZeltoImage::IsAdditionalPaddingSupported() const { return true; }

// Sets the complete state, so nothing of the previous image survives. Replacing the holder may
// free the old pixels, which is why callers must finish reading from them first. Capacity starts
// equal to size and the user buffer flag starts cleared; a caller that needs other values must set
// them after this call, not before.
void CZeltoImage::setView(std::shared_ptr<const void> holder, uint8_t* data, size_t size, EPixelType pixelType,
                          uint32_t width, uint32_t height, size_t paddingX, EImageOrientation orientation, bool owned)
{
    m_holder = std::move(holder);
    m_data = data;
    m_size = size;
    m_capacity = size;
    m_pixelType = pixelType;
    m_width = width;
    m_height = height;
    m_paddingX = paddingX;
    m_orientation = orientation;
    m_owned = owned;
    m_userBuffer = false;
}

// The layout is computed and any new memory allocated before a member changes, so an exception
// from either leaves the image as it was. Reused pixels keep their previous bytes; only a fresh
// allocation starts zeroed.
void CZeltoImage::Reset(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                        EImageOrientation orientation)
{
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    // Reuse the pixels when nobody else sees them and they are big enough,
    // so that converting frame after frame into one image does not allocate.
    const bool reusable = m_data && (m_owned || m_userBuffer) && IsUnique() && m_capacity >= layout.fullSize;
    if (reusable) {
        // The capacity is deliberately not touched here. An image with a capacity of 307200 bytes
        // that is reset to need 76800 still has 307200, and can grow back later without
        // allocating.
        m_size = layout.fullSize;
        m_pixelType = pixelType;
        m_width = width;
        m_height = height;
        m_paddingX = paddingX;
        m_orientation = orientation;
        return;
    }
    uint8_t* data = nullptr;
    auto holder = allocatePixels(layout.fullSize, data);
    setView(std::move(holder), data, layout.fullSize, pixelType, width, height, paddingX, orientation, true);
}

// Returns to the invalid state. Pixels behind a holder are freed only when this was the last
// reference, and a user buffer stays with the caller.
void CZeltoImage::Release()
{
    m_holder.reset();
    m_data = nullptr;
    m_size = m_capacity = 0;
    m_pixelType = PixelType_Undefined;
    m_width = m_height = 0;
    m_paddingX = 0;
    m_orientation = ImageOrientation_TopDown;
    m_owned = m_userBuffer = false;
}

void CZeltoImage::CopyImage(const IImage& image)
{
    // Copying an invalid image is not an error; it makes this image invalid too.
    if (!image.IsValid()) {
        Release();
        return;
    }
    CopyImage(image.GetBuffer(), image.GetImageSize(), image.GetPixelType(), image.GetWidth(), image.GetHeight(),
              image.GetPaddingX(), image.GetOrientation());
}

void CZeltoImage::CopyImage(const void* buffer, size_t bufferSize, EPixelType pixelType, uint32_t width,
                            uint32_t height, size_t paddingX, EImageOrientation orientation)
{
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    Internal::CheckBuffer(layout, buffer, bufferSize, "source buffer");
    // Always into fresh memory: the source may be this image's own pixels
    // or share them with other images.
    uint8_t* data = nullptr;
    auto holder = allocatePixels(layout.fullSize, data);
    // Copies only the minimum size, as the source may end before the full size is reached; the
    // remaining bytes stay zero from the allocation. The test also avoids calling memcpy with a
    // possibly null source, which is undefined even for a length of zero.
    if (layout.minSize)
        std::memcpy(data, buffer, layout.minSize);
    setView(std::move(holder), data, layout.fullSize, pixelType, width, height, paddingX, orientation, true);
}

// Borrows the caller's memory without a holder, so the caller must keep it alive while this image,
// or a copy or area made from it, uses it. The checks come before setView(), so a rejected buffer
// leaves the image unchanged.
void CZeltoImage::AttachUserBuffer(void* buffer, size_t bufferSize, EPixelType pixelType, uint32_t width,
                                   uint32_t height, size_t paddingX, EImageOrientation orientation)
{
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    if (!buffer)
        Internal::ThrowInvalidArgument("The user buffer is null.");
    Internal::CheckBuffer(layout, buffer, bufferSize, "user buffer");
    setView(nullptr, static_cast<uint8_t*>(buffer), std::min(layout.fullSize, bufferSize), pixelType, width, height,
            paddingX, orientation, false);
    // Both are set after setView(), which would overwrite them. The capacity is the whole buffer,
    // not just the part in use, and together with the flag it lets Reset() keep writing into the
    // caller's memory as long as the new layout fits.
    m_capacity = bufferSize;
    m_userBuffer = true;
}

// Works like AttachUserBuffer(), but keepAlive holds the memory for as long as an image refers to
// it. Neither the owned nor the user buffer flag is set, so a later Reset() allocates new pixels
// and leaves the attached ones alone.
void CZeltoImage::AttachSharedBuffer(std::shared_ptr<const void> keepAlive, void* buffer, size_t bufferSize,
                                     EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                                     EImageOrientation orientation)
{
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    if (!buffer)
        Internal::ThrowInvalidArgument("The buffer to attach is null.");
    Internal::CheckBuffer(layout, buffer, bufferSize, "buffer to attach");
    setView(std::move(keepAlive), static_cast<uint8_t*>(buffer), std::min(layout.fullSize, bufferSize), pixelType,
            width, height, paddingX, orientation, false);
    m_capacity = bufferSize;
}

void CZeltoImage::throwNoGrabResult() { Internal::ThrowInvalidArgument("The grab result is empty."); }

// Returns a view, not a copy: it points into this image's pixels and keeps the full stride, with
// the bytes outside the area counted as row padding.
CZeltoImage CZeltoImage::GetAoi(uint32_t left, uint32_t top, uint32_t width, uint32_t height) const
{
    if (!IsValid())
        Internal::ThrowRuntime("The image is not valid.");
    // The sums are made in 64 bits; in 32 bits a left of 4294967295 plus a width of 1 would wrap
    // to 0 and pass.
    if (uint64_t(left) + width > m_width || uint64_t(top) + height > m_height)
        Internal::ThrowInvalidArgument("The area of interest " + std::to_string(left) + "," + std::to_string(top) + " "
                                       + std::to_string(width) + "x" + std::to_string(height) + " leaves the image of "
                                       + std::to_string(m_width) + "x" + std::to_string(m_height) + ".");
    const uint32_t bits = BitPerPixel(m_pixelType);
    // A view starts at a byte address, so the first pixel cannot lie inside a byte. At 12 bits per
    // pixel, left = 1 gives 12 bits and is refused, while left = 2 gives 24 bits, or 3 bytes.
    if ((uint64_t(left) * bits) % 8 != 0)
        Internal::ThrowInvalidArgument("The area of interest must start on a byte boundary.");
    // The byte test alone is too weak here, because neighbouring pixels share chroma samples.
    // Starts must be even for two samples per pixel and a multiple of 4 for YUV411.
    if ((IsYUV(m_pixelType) && SamplesPerPixel(m_pixelType) == 2 && (left & 1))
        || (m_pixelType == PixelType_YUV411packed && (left & 3)))
        Internal::ThrowInvalidArgument("The area of interest must start on a whole group of chroma samples.");
    if (IsPlanar(m_pixelType))
        Internal::ThrowInvalidArgument("Areas of interest of planar images are not supported.");
    if (!IsKnownPixelType(m_pixelType))
        Internal::ThrowInvalidArgument("Areas of interest of the " + Internal::PixelTypeText(m_pixelType)
                                       + " are not supported.");

    size_t stride = 0;
    GetStride(stride);
    const Layout layout = ComputeLayout(m_pixelType, width, height, 0);
    // Rows count from the buffer's first row; for bottom-up images the area's
    // top is further down the buffer's end.
    const uint32_t firstRow = m_orientation == ImageOrientation_BottomUp ? m_height - top - height : top;
    // With a stride of 640 and one byte per pixel, left 100 and top 10 give 10 * 640 + 100 = 6500.
    // For a bottom-up image 480 rows high and an area of 50 rows, firstRow is 480 - 10 - 50 = 420
    // instead.
    const size_t offset = size_t(firstRow) * stride + size_t(left) * bits / 8;

    // The copy shares the holder, if there is one, so the pixels outlive this image while the area
    // exists. The extra reference also stops Reset() on this image from reusing pixels the area
    // still shows.
    CZeltoImage aoi(*this);
    aoi.m_data = m_data + offset;
    aoi.m_width = width;
    aoi.m_height = height;
    aoi.m_paddingX = stride - layout.rowBytes;
    aoi.m_capacity = m_capacity > offset ? m_capacity - offset : 0;
    // The last row's padding can run past the buffer. With a stride of 640, left 100 and the last
    // 50 of 480 one-byte rows, 50 * 640 is 32000, yet only 307200 - 275300 = 31900 bytes remain.
    aoi.m_size = std::min(size_t(height) * stride, aoi.m_capacity);
    aoi.m_owned = false; // a view is never reallocated in place
    // Cleared as well, so that Reset() on an area of a user buffer allocates instead of writing
    // into the parent's rows.
    aoi.m_userBuffer = false;
    if (IsBayer(m_pixelType))
        aoi.m_pixelType = bayerTypeWithPhase(m_pixelType, shiftPhase(GetPixelColorFilter(m_pixelType), left, top));
    return aoi;
}

// Here y counts rows as they lie in memory, whatever the orientation; GetPixelData() does the flip
// for bottom-up images itself. Returns null for an invalid image or a row out of range.
const uint8_t* CZeltoImage::GetRow(uint32_t y) const
{
    size_t stride = 0;
    if (!GetStride(stride) || y >= m_height)
        return nullptr;
    return m_data + size_t(y) * stride;
}

uint8_t* CZeltoImage::GetRow(uint32_t y)
{
    // The cast to const selects the other overload; without it this method would call itself
    // endlessly. Casting the result back is sound because this object is not const.
    return const_cast<uint8_t*>(static_cast<const CZeltoImage*>(this)->GetRow(y));
}

SPixelData CZeltoImage::GetPixelData(uint32_t x, uint32_t y) const
{
    if (!IsValid())
        Internal::ThrowRuntime("The image is not valid.");
    if (x >= m_width || y >= m_height)
        Internal::ThrowInvalidArgument("The pixel " + std::to_string(x) + "," + std::to_string(y)
                                       + " is outside the image.");
    if (IsPlanar(m_pixelType))
        Internal::ThrowInvalidArgument("Pixel values of planar images are not supported.");
    if (!IsKnownPixelType(m_pixelType))
        Internal::ThrowInvalidArgument("Pixel values of the " + Internal::PixelTypeText(m_pixelType)
                                       + " are not supported.");
    // Here y counts from the top of the picture. In a bottom-up image of 480 rows, y = 0 is
    // therefore buffer row 479.
    const uint32_t bufferRow = m_orientation == ImageOrientation_BottomUp ? m_height - 1 - y : y;
    const uint8_t* row = GetRow(bufferRow);

    SPixelData data;
    data.BitDepth = static_cast<int32_t>(BitDepth(m_pixelType));
    // This branch takes the Bayer types too, as they also store a single sample per pixel; the
    // colour of that sample is worked out below.
    if (IsMonoImage(m_pixelType)) {
        uint16_t value = 0;
        Internal::UnpackMonoRow(row, m_pixelType, x, 1, &value);
        data.Data[0] = value;
        // The table index is twice the row parity plus the column parity. For RG, buffer row 3 and
        // x = 4 give entry 2, a green site. The parity must come from the buffer row, since
        // flipping an image of even height turns even rows into odd ones.
        if (IsBayer(m_pixelType)) {
            // Colour of the site (x, y) within the 2x2 cell of the phase.
            static const int32_t kSites[4][4] = {
                {SPixelData::PixelDataType_BayerR, SPixelData::PixelDataType_BayerG, SPixelData::PixelDataType_BayerG,
                 SPixelData::PixelDataType_BayerB},
                {SPixelData::PixelDataType_BayerG, SPixelData::PixelDataType_BayerB, SPixelData::PixelDataType_BayerR,
                 SPixelData::PixelDataType_BayerG},
                {SPixelData::PixelDataType_BayerG, SPixelData::PixelDataType_BayerR, SPixelData::PixelDataType_BayerB,
                 SPixelData::PixelDataType_BayerG},
                {SPixelData::PixelDataType_BayerB, SPixelData::PixelDataType_BayerG, SPixelData::PixelDataType_BayerG,
                 SPixelData::PixelDataType_BayerR},
            };
            // The phase names the colours of the buffer's first row.
            data.PixelDataType = kSites[GetPixelColorFilter(m_pixelType)][(bufferRow & 1) * 2 + (x & 1)];
        } else {
            data.PixelDataType = SPixelData::PixelDataType_Mono;
        }
    } else if (IsYUV(m_pixelType)) {
        int yy, u, v;
        Internal::ReadYuv(row, m_pixelType, x, yy, u, v);
        data.PixelDataType = SPixelData::PixelDataType_YUV;
        data.Data[0] = yy;
        data.Data[1] = u;
        data.Data[2] = v;
    } else {
        uint16_t rgb[3];
        Internal::UnpackColorRow(row, m_pixelType, x, 1, rgb);
        data.Data[0] = rgb[0];
        data.Data[1] = rgb[1];
        data.Data[2] = rgb[2];
        data.PixelDataType = SPixelData::PixelDataType_RGB;
        // The unpacked result has room for three samples only, so the fourth is read straight from
        // the row. This takes one byte per sample: for x = 2 it is byte 2 * 4 + 3 = 11.
        if (SamplesPerPixel(m_pixelType) == 4) {
            data.PixelDataType = SPixelData::PixelDataType_RGBA;
            data.Data[3] = row[size_t(x) * 4 + 3];
        }
    }
    return data;
}

} // namespace Zelto
