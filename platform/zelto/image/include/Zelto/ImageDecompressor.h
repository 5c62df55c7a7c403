#pragma once

#include <Zelto/Image.h>

#include <memory>
#include <vector>

namespace GenApi {
class INodeMap;
}

namespace Zelto {

// Compressed frames of our cameras.
//
// A camera that compresses describes its compression in a descriptor (a
// few bytes it publishes once); every frame then ends in a trailer that
// tells whether the frame is compressed, how large and of which form the
// image is, and carries checksums of itself and of the body. A compressed
// frame's body is a zlib stream of the image; an uncompressed frame's body
// is the image itself, so it can be used in place.
//
// A camera announces its compression with the enumeration
// "ImageCompressionMode" (entries Off 0, Lossless 1, Lossy 2), the register
// "CompressionDescriptor" starting with the descriptor bytes that
// CImageCompressor::CreateDescriptor makes, and the integer
// "CompressionDescriptorSize" giving their number (0 while off).

enum ECompressionMode : int32_t
{
    CompressionMode_Off = 0,
    CompressionMode_Lossless = 1,
    CompressionMode_Lossy = 2, // the camera may drop detail before compressing
};

enum ECompressionStatus : int32_t
{
    CompressionStatus_Ok = 0,
    // The camera could not keep the frame within the compression ratio.
    CompressionStatus_BufferOverflow = 1,
    // The frame's compression trailer is damaged.
    CompressionStatus_Error = 2,
};

enum EEndianness : int32_t
{
    Endianness_Little = 0,
    Endianness_Big = 1,
    Endianness_Auto = 2,
};

struct CompressionInfo_t
{
    bool hasCompressedImage = false;
    ECompressionStatus compressionStatus = CompressionStatus_Ok;
    bool lossy = false;
    EPixelType pixelType = PixelType_Undefined;
    uint32_t width = 0;
    uint32_t height = 0;
    size_t paddingX = 0;
    size_t decompressedImageSize = 0;   // bytes of the image
    size_t decompressedPayloadSize = 0; // the same: frames carry nothing but the image
    size_t compressedSize = 0;          // bytes of the body
};

class ZELTOIMAGE_EXPORT CImageDecompressor
{
public:
    CImageDecompressor();
    // Takes a camera's descriptor; throws InvalidArgumentException when it
    // is not one.
    CImageDecompressor(const void* descriptor, size_t length);
    CImageDecompressor(const CImageDecompressor&);
    CImageDecompressor& operator=(const CImageDecompressor&);
    ~CImageDecompressor();

    // Queries on a camera's node map.
    // The value of "ImageCompressionMode"; 0 (off) when the camera has none.
    static int GetCompressionMode(GenApi::INodeMap& nodeMap);
    // The descriptor: with a null buffer `size` receives its length (0
    // when the camera has none); otherwise fills the buffer of `*size` bytes.
    // Throws InvalidArgumentException for a buffer that is too small.
    static void GetCompressionDescriptor(void* buffer, size_t* size, GenApi::INodeMap& nodeMap);
    // The descriptor's hash, asked the same way.
    static void GetCompressionDescriptorHash(void* buffer, size_t* size, GenApi::INodeMap& nodeMap);
    // The largest image the camera's descriptor allows; 0 without one.
    static size_t GetImageSizeForDecompression(GenApi::INodeMap& nodeMap);

    bool HasCompressionDescriptor() const;
    void SetCompressionDescriptor(const void* descriptor, size_t length);
    void ResetCompressionDescriptor();
    // The descriptor's hash: with a null buffer `size` receives its length;
    // otherwise fills the buffer. False without a descriptor or when the
    // buffer is too small.
    bool GetCompressionDescriptorHash(void* hash, size_t* size) const;
    ECompressionMode GetCompressionMode() const;
    // The largest image the descriptor allows; 0 without a descriptor.
    size_t GetImageSizeForDecompression() const;

    // Reads a frame's trailer. False when the frame has none (the camera
    // does not compress). A damaged trailer gives true with status Error.
    static bool GetCompressionInfo(CompressionInfo_t& info, const void* payload, size_t payloadSize,
                                   EEndianness endianness = Endianness_Auto);
    // The same for a grab result: any shared grab-result handle offering
    // IsValid() and, through ->, GetBuffer() and GetPayloadSize().
    template <class GrabResultPtr>
    static bool GetCompressionInfo(CompressionInfo_t& info, const GrabResultPtr& grabResult,
                                   EEndianness endianness = Endianness_Auto)
    {
        info = CompressionInfo_t();
        if (!grabResult.IsValid())
            return false;
        return GetCompressionInfo(info, grabResult->GetBuffer(), static_cast<size_t>(grabResult->GetPayloadSize()),
                                  endianness);
    }

    // Decompresses a frame (or copies an uncompressed one) into the image.
    // Throws RuntimeException naming the fault for a frame without trailer,
    // a bad status, a descriptor mismatch or corrupt data; the image is then
    // unchanged.
    void DecompressImage(IReusableImage& image, const void* payload, size_t payloadSize) const;
    template <class GrabResultPtr>
    void DecompressImage(IReusableImage& image, const GrabResultPtr& grabResult) const
    {
        if (!grabResult.IsValid())
            throwNoGrabResult();
        DecompressImage(image, grabResult->GetBuffer(), static_cast<size_t>(grabResult->GetPayloadSize()));
    }
    // Into a caller's buffer; `size` in: its capacity, out: the image bytes.
    void DecompressImage(void* output, size_t* size, const void* payload, size_t payloadSize) const;

private:
    [[noreturn]] static void throwNoGrabResult();
    struct Descriptor;
    std::shared_ptr<const Descriptor> m_descriptor;
};

// The camera side: makes descriptors and compressed frames.
class ZELTOIMAGE_EXPORT CImageCompressor
{
public:
    // A descriptor for images up to the given size.
    static std::vector<uint8_t> CreateDescriptor(ECompressionMode mode, size_t maxImageSize);

    // Throws InvalidArgumentException for something that is not a descriptor.
    CImageCompressor(const void* descriptor, size_t length);
    ~CImageCompressor();

    // Payload bytes a frame of that image size may need at most.
    static size_t GetMaxPayloadSize(size_t imageSize);
    // Writes a frame into `payload` and returns its size. When the
    // compressed body is larger than imageSize x ratioLimit the frame
    // carries status BufferOverflow and no image; `compress` false sends
    // the image uncompressed.
    size_t Compress(void* payload, size_t payloadCapacity, const void* image, size_t imageSize, EPixelType pixelType,
                    uint32_t width, uint32_t height, size_t paddingX, double ratioLimit = 1.0,
                    bool compress = true) const;

private:
    std::vector<uint8_t> m_descriptor;
    uint64_t m_hash = 0;
    ECompressionMode m_mode = CompressionMode_Lossless;
};

} // namespace Zelto
