#pragma once

#include <Zelto/Image.h>

#include <memory>
#include <type_traits>

namespace Zelto {

// An image: pixels with their type, size, row padding and orientation.
//
// The pixels either belong to the image or are attached: to a caller's
// buffer (the caller keeps it alive) or to a grab result (the image keeps the
// result, and with it the buffer, alive). Copies share the pixels; CopyImage
// makes a deep copy. GetAoi cuts out a view on the same pixels.
class ZELTOIMAGE_EXPORT CZeltoImage : public IReusableImage
{
public:
    CZeltoImage();
    // An image owning a buffer of the given form (pixels zero).
    CZeltoImage(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX = 0,
                EImageOrientation orientation = ImageOrientation_TopDown);
    CZeltoImage(const CZeltoImage&);
    CZeltoImage& operator=(const CZeltoImage&);
    CZeltoImage(CZeltoImage&&) noexcept;
    CZeltoImage& operator=(CZeltoImage&&) noexcept;
    ~CZeltoImage() override;

    static CZeltoImage Create(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX = 0,
                              EImageOrientation orientation = ImageOrientation_TopDown);

    // IImage
    bool IsValid() const override;
    EPixelType GetPixelType() const override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    size_t GetPaddingX() const override;
    EImageOrientation GetOrientation() const override;
    const void* GetBuffer() const override;
    void* GetBuffer() override;
    size_t GetImageSize() const override;
    bool IsUnique() const override;
    bool GetStride(size_t& strideBytes) const override;

    // IReusableImage
    bool IsSupportedPixelType(EPixelType pixelType) const override;
    bool IsAdditionalPaddingSupported() const override;
    void Reset(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX = 0,
               EImageOrientation orientation = ImageOrientation_TopDown) override;

    // Drops the pixels; the image becomes invalid.
    void Release();

    // Deep copies into a buffer of this image's own.
    void CopyImage(const IImage& image);
    void CopyImage(const void* buffer, size_t bufferSize, EPixelType pixelType, uint32_t width, uint32_t height,
                   size_t paddingX = 0, EImageOrientation orientation = ImageOrientation_TopDown);

    // Refers to the caller's buffer without copying; the caller keeps it
    // alive while the image (or a copy of it) uses it. Throws when the
    // buffer is null or smaller than the image needs, or the type is unknown.
    void AttachUserBuffer(void* buffer, size_t bufferSize, EPixelType pixelType, uint32_t width, uint32_t height,
                          size_t paddingX = 0, EImageOrientation orientation = ImageOrientation_TopDown);

    // Refers to a buffer without copying and keeps `keepAlive` (the buffer's
    // owner) until the last image sharing the buffer lets go of it.
    void AttachSharedBuffer(std::shared_ptr<const void> keepAlive, void* buffer, size_t bufferSize,
                            EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX = 0,
                            EImageOrientation orientation = ImageOrientation_TopDown);

    // Refers to the pixels of a grab result without copying and holds a copy
    // of the result so the buffer stays valid as long as the image uses it.
    // Works with any shared grab-result handle that offers IsValid() and,
    // through ->, GetBuffer(), GetPayloadSize(), GetPixelType(), GetWidth(),
    // GetHeight() and GetPaddingX(). Throws for an empty result or a
    // payload smaller than the image.
    template <class GrabResultPtr>
    void AttachGrabResultBuffer(const GrabResultPtr& grabResult)
    {
        if (!grabResult.IsValid())
            throwNoGrabResult();
        auto holder = std::make_shared<const GrabResultPtr>(grabResult);
        const auto& data = *holder;
        AttachSharedBuffer(holder, const_cast<void*>(static_cast<const void*>(data->GetBuffer())),
                           static_cast<size_t>(data->GetPayloadSize()), static_cast<EPixelType>(data->GetPixelType()),
                           static_cast<uint32_t>(data->GetWidth()), static_cast<uint32_t>(data->GetHeight()),
                           static_cast<size_t>(data->GetPaddingX()), ImageOrientation_TopDown);
    }

    // A view on a rectangle of this image's pixels, sharing them and keeping
    // the row stride. Bayer types change phase with an odd left or top edge.
    // Throws when the rectangle leaves the image or does not start on a byte
    // (packed types) or on a whole pixel pair (4:2:2 YUV).
    CZeltoImage GetAoi(uint32_t left, uint32_t top, uint32_t width, uint32_t height) const;

    // The values at (x, y), counted in the image's own orientation's rows
    // from the top. Throws outside the image.
    SPixelData GetPixelData(uint32_t x, uint32_t y) const;

    // Start of row y as stored in the buffer.
    const uint8_t* GetRow(uint32_t y) const;
    uint8_t* GetRow(uint32_t y);

private:
    [[noreturn]] static void throwNoGrabResult();
    void setView(std::shared_ptr<const void> holder, uint8_t* data, size_t size, EPixelType pixelType, uint32_t width,
                 uint32_t height, size_t paddingX, EImageOrientation orientation, bool owned);

    std::shared_ptr<const void> m_holder; // keeps the pixels alive; null for caller buffers
    uint8_t* m_data = nullptr;
    size_t m_size = 0;     // bytes the image spans
    size_t m_capacity = 0; // bytes available at m_data
    EPixelType m_pixelType = PixelType_Undefined;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    size_t m_paddingX = 0;
    EImageOrientation m_orientation = ImageOrientation_TopDown;
    bool m_owned = false; // the pixels were allocated by an image
    bool m_userBuffer = false;
};

} // namespace Zelto
