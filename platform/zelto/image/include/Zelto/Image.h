#pragma once

// The image interfaces every SDK image class implements and the record of
// one pixel's values.

#include <Zelto/PixelType.h>
#include <Zelto/ZeltoImageExport.h>

#include <cstddef>
#include <cstdint>

namespace Zelto {

// The values of one pixel, as read from an image without conversion.
struct SPixelData
{
    enum EPixelDataType : int32_t
    {
        PixelDataType_Unknown = 0,
        PixelDataType_Mono = 1,   // Data[0]: grey value
        PixelDataType_YUV = 2,    // Data[0..2]: Y, U, V
        PixelDataType_RGB = 3,    // Data[0..2]: R, G, B
        PixelDataType_RGBA = 4,   // Data[0..3]: R, G, B, A
        PixelDataType_BayerR = 5, // Data[0]: value of a red site
        PixelDataType_BayerG = 6, // Data[0]: value of a green site
        PixelDataType_BayerB = 7, // Data[0]: value of a blue site
    };

    int32_t PixelDataType = PixelDataType_Unknown;
    int32_t BitDepth = 0; // significant bits of each value
    int32_t Data[4] = {0, 0, 0, 0};
};

// Read access to an image.
class ZELTOIMAGE_EXPORT IImage
{
public:
    virtual ~IImage();

    virtual bool IsValid() const = 0;
    virtual EPixelType GetPixelType() const = 0;
    virtual uint32_t GetWidth() const = 0;
    virtual uint32_t GetHeight() const = 0;
    // Bytes after the pixels of each row.
    virtual size_t GetPaddingX() const = 0;
    virtual EImageOrientation GetOrientation() const = 0;
    virtual const void* GetBuffer() const = 0;
    virtual void* GetBuffer() = 0;
    // Bytes from the first pixel to the end of the last row's padding.
    virtual size_t GetImageSize() const = 0;
    // True when no other image shares the pixels.
    virtual bool IsUnique() const = 0;
    // Row length in bytes, padding included; false when the image is not valid.
    virtual bool GetStride(size_t& strideBytes) const = 0;
};

// An image that can be given new dimensions; converters and decompressors
// write into it.
class ZELTOIMAGE_EXPORT IReusableImage : public IImage
{
public:
    virtual bool IsSupportedPixelType(EPixelType pixelType) const = 0;
    virtual bool IsAdditionalPaddingSupported() const = 0;
    // Makes the image hold pixels of the given form. The pixel values are
    // unspecified afterwards. Throws on unknown types and impossible sizes.
    virtual void Reset(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX = 0,
                       EImageOrientation orientation = ImageOrientation_TopDown) = 0;
};

} // namespace Zelto
