/*
 * Implements an image value made of two shared parts, the pixels for display and the SDK image
 * behind them. The pixel part has its own buffer at once, gets one on the first write, or reads
 * the SDK image's pixels through a view until then. Non-const pixelData() is where a deferred
 * image turns into one with its own buffer. Row length and buffer size both follow from
 * lineOffset(), which needs a valid SDK image, so that image is set before any buffer is made.
 */
#include "Flowworks/Image.h"

#include <Zelto/HugePages.h>

#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <new>

namespace Plugin {
namespace Flowworks {

CImage::SBuffer::SBuffer(size_t bytes) { allocate(bytes); }

void CImage::SBuffer::allocate(size_t bytes)
{
    // The old block goes first and the members are reset, so if calloc fails the buffer is left
    // empty and not pointing at freed memory.
    std::free(data);
    data = nullptr;
    size = 0;
    if (bytes) {
        data = static_cast<uint8_t*>(std::calloc(bytes, 1));
        if (!data)
            throw std::bad_alloc();
        // A frame-sized buffer of the display, filled frame after frame.
        Zelto::AdviseHugePages(data, bytes);
        size = bytes;
    }
}

// Used when a shared pixel part detaches: the writer gets its own block with the same bytes.
CImage::SBuffer::SBuffer(const SBuffer& other) : SBuffer(other.size)
{
    if (size)
        std::memcpy(data, other.data, size);
}

CImage::SBuffer::~SBuffer() { std::free(data); }

// Both parts exist even in an empty image; isPixelDataShared() reads the pixel part without a null
// test.
CImage::CImage() : m_pixels(new SImageSharedData), m_zelto(new SZeltoImageSharedData) {}

CImage::CImage(uint32_t width, uint32_t height, EImageFormat format, const Zelto::CZeltoImage& image)
    : m_pixels(new SImageSharedData), m_zelto(new SZeltoImageSharedData)
{
    m_zelto->image = image;
    m_pixels->width = width;
    m_pixels->height = height;
    m_pixels->format = format;
    // With format None there is neither a buffer nor a size check. Otherwise a valid SDK image
    // must match the given size, because qFatal ends the program.
    if (format != None) {
        initBuffer();
        if (image.IsValid() && (image.GetWidth() != width || image.GetHeight() != height))
            qFatal("Image dimensions are not matching!");
    }
}

// Shares the SDK part of the other image but starts with a zeroed buffer in the new format; the
// other's display pixels are not converted or copied.
CImage::CImage(const CImage& other, EImageFormat format) : m_pixels(new SImageSharedData), m_zelto(other.m_zelto)
{
    m_pixels->width = other.width();
    m_pixels->height = other.height();
    m_pixels->format = format;
    initBuffer();
    const Zelto::CZeltoImage& image = m_zelto->image;
    if (image.IsValid() && (image.GetWidth() != other.width() || image.GetHeight() != other.height()))
        qFatal("Image dimensions are not matching.");
}

CImage::~CImage() = default;

void CImage::setZeltoImage(const Zelto::CZeltoImage& image)
{
    if (m_pixels->view)
        pixelData(); // the pixels stay when their image goes
    if (image.IsValid() && (image.GetWidth() != width() || image.GetHeight() != height()))
        qFatal("Image dimensions are not matching!");
    // A new part is put in place rather than the old one changed, so copies of this image keep the
    // SDK image they had.
    m_zelto = new SZeltoImageSharedData;
    m_zelto->image = image;
}

void CImage::initBuffer()
{
    if (bitsPerPixel(m_pixels->format) != 0 && m_zelto->image.IsValid())
        m_pixels->buffer.allocate(size_t(m_pixels->height) * size_t(lineOffset()));
}

CImage CImage::ImageWithDeferredBuffer(EImageFormat format, const Zelto::CZeltoImage& image)
{
    if (!image.IsValid())
        return CImage();
    CImage result;
    result.m_zelto->image = image;
    result.m_pixels->width = image.GetWidth();
    result.m_pixels->height = image.GetHeight();
    result.m_pixels->format = format;
    result.m_pixels->deferred = true;
    return result;
}

bool CImage::canShowPixelsOf(const Zelto::CZeltoImage& image)
{
    // These conditions make the SDK rows equal to display rows. A width of 640 gives a line offset
    // of 640, but 642 would give 644, and the rows would no longer line up. The size test ensures
    // that the later copy in pixelData() stays inside the SDK buffer.
    return image.IsValid() && image.GetPixelType() == Zelto::PixelType_Mono8 && image.GetPaddingX() == 0
        && image.GetWidth() % 4 == 0 && image.GetOrientation() == Zelto::ImageOrientation_TopDown
        && image.GetBuffer() != nullptr && image.GetImageSize() >= size_t(image.GetWidth()) * image.GetHeight();
}

CImage CImage::ImageOverZeltoPixels(const Zelto::CZeltoImage& image)
{
    if (!canShowPixelsOf(image))
        return CImage();
    CImage result = ImageWithDeferredBuffer(Mono8, image);
    // Points into the SDK image that the result itself holds, which is why setZeltoImage() copies
    // the pixels before replacing that image.
    result.m_pixels->view = static_cast<const uint8_t*>(result.m_zelto.constData()->image.GetBuffer());
    return result;
}

CImage CImage::ImageFromZeltoImage(EImageFormat format, const Zelto::CZeltoImage& image)
{
    if (!image.IsValid())
        return CImage();
    return CImage(image.GetWidth(), image.GetHeight(), format, image);
}

uint32_t CImage::width() const { return m_pixels ? m_pixels->width : 0; }
uint32_t CImage::height() const { return m_pixels ? m_pixels->height : 0; }
QSize CImage::dimension() const { return QSize(int(width()), int(height())); }
CImage::EImageFormat CImage::format() const { return m_pixels ? m_pixels->format : None; }
Zelto::CZeltoImage CImage::zeltoImage() const { return m_zelto ? m_zelto->image : Zelto::CZeltoImage(); }

unsigned int CImage::bitsPerPixel(EImageFormat format)
{
    switch (format) {
    case Mono8:
        return 8;
    case Bgra32:
        return 32;
    default:
        return 0;
    }
}

bool CImage::isMono(EImageFormat format) { return format == Mono8; }
bool CImage::isMono() const { return isMono(format()); }

int CImage::lineOffset() const
{
    if (!m_pixels || !m_zelto || m_pixels->format == None || !m_zelto->image.IsValid())
        return 0;
    const unsigned int bits = bitsPerPixel(m_pixels->format);
    if (bits == 0)
        return 0;
    // Rounds the row up to whole 32-bit words: Mono8 with width 5 has 40 bits, (40 + 31) >> 5 is 2
    // words, so 8 bytes. The 64-bit product keeps wide rows from overflowing.
    return int(((uint64_t(bits) * m_pixels->width + 31) >> 5) * 4);
}

unsigned int CImage::sizeBytes() const { return height() * unsigned(lineOffset()); }

bool CImage::isValid() const { return format() != None && m_zelto && m_zelto->image.IsValid(); }

uint8_t* CImage::pixelData()
{
    if (!isValid())
        return nullptr;
    SImageSharedData* pixels = m_pixels.data(); // the non-const access detaches
    if (pixels->deferred) {
        // After the detach nobody else shares this part, so initBuffer() fills the same object and
        // the pointer stays valid. The view is dropped only after its pixels are copied; other
        // copies of the image keep their own view.
        pixels->deferred = false;
        initBuffer();
        if (pixels->view && pixels->buffer.data)
            std::memcpy(pixels->buffer.data, pixels->view, pixels->buffer.size);
        pixels->view = nullptr;
    }
    return pixels->buffer.data;
}

const uint8_t* CImage::pixelData() const
{
    if (!isValid())
        return nullptr;
    const SImageSharedData* pixels = m_pixels.constData();
    // A deferred image without a view has no buffer yet and gives null here.
    return pixels->view ? pixels->view : pixels->buffer.data;
}

QImage CImage::qImage() const
{
    if (!isValid() || !pixelData())
        return QImage();
    // Grey pixels are shown through Qt's 8-bit grey format: an indexed image
    // would need a colour table, and setting one makes Qt copy read-only
    // pixels, so every grey frame would be copied once more on its way to
    // the screen.
    const bool mono = format() == Mono8;
    // This QImage constructor expects rows aligned to four bytes, which lineOffset() provides. The
    // const pixelData() is used, so a deferred buffer is not created just for showing the image.
    const QImage image(pixelData(), int(width()), int(height()),
                       mono ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    return image;
}

CImageData::~CImageData() = default;

Plugin::Flowbase::SNodeDataType CImageData::type() const { return {QStringLiteral("CImage"), QStringLiteral("CI")}; }

} // namespace Flowworks
} // namespace Plugin
