// Fuzz target: frames and pixels as cameras send them, through the image
// decompressor and the pixel-format converter.
//
// The first byte chooses what the rest is:
//   0: a frame as it arrives (descriptor mode and size limit, or a
//      descriptor's own bytes, then the payload) for the decompressor;
//   1: an image (pixel type, size, padding, then pixels) that the camera
//      side compresses and the decompressor must give back exactly;
//   2: an image and converter settings for the pixel-format converter.
// Besides "no crash" it checks: the decompressor's two forms (into an image,
// into a buffer) agree byte for byte and give an image of the size the
// trailer names, a refused frame leaves the image as it was; a lossless
// frame comes back exactly; the converter's two forms agree and give the
// output type and size asked for, and a conversion to the same type is a
// copy. Refusals must be GenICam exceptions.
#include "FuzzCommon.h"

#include <Zelto/ImageDecompressor.h>
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include <GenICam/GCException.h>

#include <algorithm>
#include <vector>

using namespace Zelto;

namespace {

constexpr size_t kMaxImage = size_t(1) << 22;

CZeltoImage startImage()
{
    CZeltoImage image(PixelType_Mono8, 2, 2);
    for (size_t i = 0; i < image.GetImageSize(); ++i)
        static_cast<uint8_t*>(image.GetBuffer())[i] = uint8_t(0xA0 + i);
    return image;
}

bool unchanged(const CZeltoImage& image)
{
    const CZeltoImage start = startImage();
    return image.GetPixelType() == start.GetPixelType() && image.GetWidth() == 2 && image.GetHeight() == 2
        && ZeltoFuzz::SameBytes(image.GetBuffer(), start.GetBuffer(), start.GetImageSize());
}

void decompress(ZeltoFuzz::Reader in)
{
    const uint32_t how = in.u8();
    std::vector<uint8_t> descriptor;
    if (how & 0x80) {
        const size_t length = std::min<size_t>(in.u8(), in.restSize());
        descriptor.assign(in.rest(), in.rest() + length);
        for (size_t i = 0; i < length; ++i)
            in.u8();
    } else {
        const ECompressionMode mode = static_cast<ECompressionMode>(how % 4);
        const size_t limit = in.u32() % (kMaxImage + 1);
        try {
            descriptor = CImageCompressor::CreateDescriptor(mode, limit);
        } catch (const GenICam::GenericException&) {
            return;
        }
    }
    CImageDecompressor decompressor;
    if (!(how & 0x40)) {
        try {
            decompressor.SetCompressionDescriptor(descriptor.data(), descriptor.size());
        } catch (const GenICam::GenericException&) {
            return;
        }
    }
    const std::vector<uint8_t> payload(in.rest(), in.rest() + in.restSize());
    CompressionInfo_t info;
    const bool hasTrailer = CImageDecompressor::GetCompressionInfo(info, payload.data(), payload.size());

    CZeltoImage image = startImage();
    bool imageDone = true;
    try {
        decompressor.DecompressImage(image, payload.data(), payload.size());
    } catch (const GenICam::GenericException&) {
        imageDone = false;
        ZS_FUZZ_CHECK(unchanged(image));
    }
    // Room for the image the trailer names (within bounds), and one byte
    // more to see that nothing is written past it.
    const size_t room = hasTrailer ? std::min(info.decompressedImageSize, kMaxImage) : 16;
    std::vector<uint8_t> buffer(room + 1, 0x5A);
    size_t size = room;
    bool bufferDone = true;
    try {
        decompressor.DecompressImage(buffer.data(), &size, payload.data(), payload.size());
    } catch (const GenICam::GenericException&) {
        bufferDone = false;
    }
    if (imageDone) {
        ZS_FUZZ_CHECK(hasTrailer && info.compressionStatus == CompressionStatus_Ok);
        ZS_FUZZ_CHECK(image.IsValid() && image.GetWidth() > 0 && image.GetHeight() > 0);
        ZS_FUZZ_CHECK(image.GetPixelType() == info.pixelType && image.GetWidth() == info.width
                      && image.GetHeight() == info.height);
        ZS_FUZZ_CHECK(image.GetImageSize() == info.decompressedImageSize);
        ZS_FUZZ_CHECK(image.GetImageSize()
                      == ComputeBufferSize(info.pixelType, info.width, info.height, info.paddingX));
        // The buffer form fails only for want of room.
        ZS_FUZZ_CHECK(bufferDone || image.GetImageSize() > room);
        if (bufferDone) {
            ZS_FUZZ_CHECK(size == image.GetImageSize());
            ZS_FUZZ_CHECK(buffer[room] == 0x5A);
            ZS_FUZZ_CHECK(ZeltoFuzz::SameBytes(buffer.data(), image.GetBuffer(), size));
        }
    } else {
        ZS_FUZZ_CHECK(!bufferDone);
    }
}

// Pixels for an image of the given form: the input's, repeated.
std::vector<uint8_t> pixelsOf(const ZeltoFuzz::Reader& in, size_t size)
{
    std::vector<uint8_t> pixels(size);
    for (size_t i = 0; i < size; ++i)
        pixels[i] = in.restSize() ? in.rest()[i % in.restSize()] : uint8_t(i);
    return pixels;
}

void roundTrip(ZeltoFuzz::Reader in)
{
    const EPixelType type = ZeltoFuzz::PixelTypeOf(in.u8());
    // An image has pixels: frames without are refused by the decompressor.
    const uint32_t width = 1 + in.u16() % 1024, height = 1 + in.u16() % 1024;
    const size_t padding = in.u8() % 16;
    const bool compress = in.u8() & 1;
    size_t imageSize = 0;
    try {
        imageSize = ComputeBufferSize(type, width, height, padding);
    } catch (const GenICam::GenericException&) {
        return;
    }
    if (imageSize == 0 || imageSize > kMaxImage)
        return;
    const std::vector<uint8_t> pixels = pixelsOf(in, imageSize);
    const std::vector<uint8_t> descriptor = CImageCompressor::CreateDescriptor(CompressionMode_Lossless, imageSize);
    const CImageCompressor compressor(descriptor.data(), descriptor.size());
    std::vector<uint8_t> payload(CImageCompressor::GetMaxPayloadSize(imageSize));
    try {
        payload.resize(compressor.Compress(payload.data(), payload.size(), pixels.data(), pixels.size(), type, width,
                                           height, padding, 2.0, compress));
    } catch (const GenICam::GenericException&) {
        return;
    }
    // A tiny image may not pack within twice its size: the frame then says so.
    CompressionInfo_t info;
    ZS_FUZZ_CHECK(CImageDecompressor::GetCompressionInfo(info, payload.data(), payload.size()));
    if (info.compressionStatus == CompressionStatus_BufferOverflow)
        return;
    ZS_FUZZ_CHECK(info.compressionStatus == CompressionStatus_Ok);
    const CImageDecompressor decompressor(descriptor.data(), descriptor.size());
    CZeltoImage image;
    decompressor.DecompressImage(image, payload.data(), payload.size());
    ZS_FUZZ_CHECK(image.GetPixelType() == type && image.GetWidth() == width && image.GetHeight() == height);
    ZS_FUZZ_CHECK(image.GetImageSize() == imageSize);
    ZS_FUZZ_CHECK(ZeltoFuzz::SameBytes(image.GetBuffer(), pixels.data(), imageSize));
}

void convert(ZeltoFuzz::Reader in)
{
    const EPixelType type = ZeltoFuzz::PixelTypeOf(in.u8());
    const EPixelType output = ZeltoFuzz::OutputTypeOf(in.u8());
    const uint32_t width = in.u16() % 512, height = in.u16() % 512;
    const size_t padding = in.u8() % 16, outputPadding = in.u8() % 16;
    const uint32_t settings = in.u32();
    const EImageOrientation orientation = settings & 1 ? ImageOrientation_BottomUp : ImageOrientation_TopDown;
    size_t imageSize = 0;
    try {
        imageSize = ComputeBufferSize(type, width, height, padding);
    } catch (const GenICam::GenericException&) {
        return;
    }
    if (imageSize > kMaxImage)
        return;
    // Sometimes a buffer short of the image.
    const size_t given = settings & 0x100 ? imageSize / 2 : imageSize;
    const std::vector<uint8_t> pixels = pixelsOf(in, given);

    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(output);
    converter.SetOutputPaddingX(outputPadding);
    converter.SetOutputBitAlignment(settings & 2 ? OutputBitAlignment_LsbAligned : OutputBitAlignment_MsbAligned);
    converter.SetInconvertibleEdgeHandling(settings & 4 ? InconvertibleEdgeHandling_SetZero
                                                        : InconvertibleEdgeHandling_Extend);
    converter.SetMonoConversionMethod(settings & 8 ? MonoConversionMethod_Gamma : MonoConversionMethod_Truncate);
    converter.SetGamma(0.1 + ((settings >> 4) & 0xF) * 0.6);
    converter.SetAdditionalLeftShift((settings >> 9) & 0xF);
    converter.SetOutputOrientation(static_cast<EOutputOrientation>(((settings >> 13) & 3) % 3));

    CZeltoImage image = startImage();
    bool imageDone = true;
    try {
        converter.Convert(image, pixels.data(), pixels.size(), type, width, height, padding, orientation);
    } catch (const GenICam::GenericException&) {
        imageDone = false;
    }
    size_t needed = 0;
    bool sized = true;
    try {
        needed = converter.GetBufferSizeForConversion(type, width, height);
    } catch (const GenICam::GenericException&) {
        sized = false;
    }
    if (!imageDone)
        return;
    ZS_FUZZ_CHECK(sized);
    ZS_FUZZ_CHECK(given + padding >= imageSize); // the last row's padding may be missing
    ZS_FUZZ_CHECK(image.IsValid() && image.GetPixelType() == output && image.GetWidth() == width
                  && image.GetHeight() == height);
    ZS_FUZZ_CHECK(image.GetImageSize() == ComputeBufferSize(output, width, height, outputPadding));
    ZS_FUZZ_CHECK(needed == image.GetImageSize());
    std::vector<uint8_t> buffer(needed + 1, 0x5A);
    converter.Convert(buffer.data(), needed, pixels.data(), pixels.size(), type, width, height, padding, orientation);
    ZS_FUZZ_CHECK(buffer[needed] == 0x5A);
    ZS_FUZZ_CHECK(ZeltoFuzz::SameBytes(buffer.data(), image.GetBuffer(), needed));
    // The same type, no padding, the same orientation, no shift and no
    // gamma curve: a copy.
    const bool sameOrientation = ((settings >> 13) & 3) % 3 == 0
        || (((settings >> 13) & 3) % 3 == 1) == (orientation == ImageOrientation_TopDown);
    if (type == output && padding == 0 && outputPadding == 0 && sameOrientation && !(settings & 0x1E08))
        ZS_FUZZ_CHECK(ZeltoFuzz::SameBytes(image.GetBuffer(), pixels.data(), needed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ZeltoFuzz::Reader in(data, size);
    switch (in.u8() % 3) {
    case 0:
        decompress(in);
        break;
    case 1:
        roundTrip(in);
        break;
    default:
        convert(in);
        break;
    }
    return 0;
}
