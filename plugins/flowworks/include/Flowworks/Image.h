#pragma once

#include "Flowworks/FlowworksGlobal.h"

#include <Flowbase/NodeData.h>
#include <Zelto/ZeltoImage.h>

#include <QImage>
#include <QSharedData>
#include <QSize>

#include <cstdint>

namespace Plugin {
namespace Flowworks {

// The viewer's image value: an SDK image plus, for display, an optional
// pixel buffer of its own in 8-bit grey or 32-bit BGRA with rows padded to
// four bytes. Copies share both parts; writing through the non-const
// pixelData() detaches the pixel part first, so no copy ever sees another
// copy's writes. The SDK part is never copied deeply.
class FLOWWORKS_EXPORT CImage
{
public:
    enum EImageFormat : int32_t
    {
        None = -1,
        Mono8 = 0,
        Bgra32 = 1
    };

    CImage();
    CImage(uint32_t width, uint32_t height, EImageFormat format, const Zelto::CZeltoImage& image);
    CImage(const CImage& other, EImageFormat format);
    CImage(const CImage&) = default;
    CImage& operator=(const CImage&) = default;
    ~CImage();

    static CImage ImageFromZeltoImage(EImageFormat format, const Zelto::CZeltoImage& image);
    // The same image whose own pixel buffer is made only when it is first
    // written: an image handed on for its SDK part (a frame passing through)
    // costs no allocation. Until then the const pixelData() is null.
    static CImage ImageWithDeferredBuffer(EImageFormat format, const Zelto::CZeltoImage& image);
    // A grey image shown straight from the SDK image's pixels, without a
    // copy: for Mono8 images whose rows are already display rows (no row
    // padding, a width that is a multiple of four, top-down). Written
    // through pixelData(), the image first copies them into its own buffer.
    static bool canShowPixelsOf(const Zelto::CZeltoImage& image);
    static CImage ImageOverZeltoPixels(const Zelto::CZeltoImage& image);

    uint32_t width() const;
    uint32_t height() const;
    QSize dimension() const;
    EImageFormat format() const;
    Zelto::CZeltoImage zeltoImage() const;
    static unsigned int bitsPerPixel(EImageFormat format);
    static bool isMono(EImageFormat format);
    bool isMono() const;
    int lineOffset() const;
    unsigned int sizeBytes() const;
    bool isValid() const;
    uint8_t* pixelData();
    const uint8_t* pixelData() const;
    // A QImage over the own buffer, without copying; keep this image (or a
    // copy sharing its pixels) alive while the QImage is used.
    QImage qImage() const;

    // True when both images share the same pixel part.
    bool sharesPixelsWith(const CImage& other) const { return m_pixels == other.m_pixels; }
    // True while another image shares this image's pixel part.
    bool isPixelDataShared() const { return m_pixels->ref.loadAcquire() != 1; }
    // Puts another SDK image of the same size behind the pixels (used to
    // reuse a display buffer that nobody shares any longer).
    void setZeltoImage(const Zelto::CZeltoImage& image);

private:
    // Zero-initialised bytes from calloc: large buffers come as untouched
    // zero pages, so a display buffer costs nothing until it is written.
    struct SBuffer
    {
        SBuffer() = default;
        explicit SBuffer(size_t size);
        SBuffer(const SBuffer& other);
        SBuffer& operator=(const SBuffer&) = delete;
        ~SBuffer();
        void allocate(size_t bytes);
        uint8_t* data = nullptr;
        size_t size = 0;
    };
    struct SImageSharedData : QSharedData
    {
        uint32_t width = 0;
        uint32_t height = 0;
        EImageFormat format = None;
        bool deferred = false; // the buffer is made on the first write
        // The SDK image's pixels, read until the first write (deferred).
        const uint8_t* view = nullptr;
        SBuffer buffer;
    };
    struct SZeltoImageSharedData : QSharedData
    {
        Zelto::CZeltoImage image;
    };

    void initBuffer();

    QSharedDataPointer<SImageSharedData> m_pixels;
    QSharedDataPointer<SZeltoImageSharedData> m_zelto;
};

// Node data carrying one image.
class FLOWWORKS_EXPORT CImageData : public Plugin::Flowbase::CNodeData
{
public:
    CImageData() = default;
    explicit CImageData(const CImage& image) : m_image(image) {}
    ~CImageData() override;

    Plugin::Flowbase::SNodeDataType type() const override;
    const CImage& image() const { return m_image; }

private:
    CImage m_image;
};

} // namespace Flowworks
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Flowworks::CImage)
