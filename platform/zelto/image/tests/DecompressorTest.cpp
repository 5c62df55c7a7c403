/*
 * Checks that frames packed by CImageCompressor are decoded, described or refused properly by
 * CImageDecompressor, with no camera involved. A payload made here ends in a 64-byte trailer
 * describing the image before it, so several tests patch trailer bytes at fixed offsets and then
 * recompute the trailer's CRC. Both sides must be built from the same descriptor, because a frame
 * made with another one is refused. Failure tests decode into a small existing image and check
 * afterwards that it is unchanged. The last test reads the descriptor through a GenApi node map
 * backed by plain memory.
 */
#include <Zelto/ImageDecompressor.h>
#include <Zelto/ZeltoImage.h>

#include "FakeGrabResult.h"

#include <GenApi/GenApi.h>
#include <GenApi/MemoryPort.h>
#include <GenICam/GCException.h>
#include <gtest/gtest.h>

#include <cstring>

#include <zlib.h>

using namespace Zelto;

namespace {

// Keeps the source pixels beside the payload made from them, so a test can compare the decoded
// bytes with the original.
struct Frame
{
    std::vector<uint8_t> image;
    std::vector<uint8_t> payload;
};

// A 32 x 8 Mono12 gradient with 4 bytes of row padding.
Frame makeFrame(const CImageCompressor& compressor, double ratio = 1.0, bool compress = true)
{
    Frame f;
    f.image.resize(ComputeBufferSize(PixelType_Mono12, 32, 8, 4));
    // The bytes repeat 0 to 6, which packs well; the first test relies on this when it expects the
    // payload to be smaller than the image.
    for (size_t i = 0; i < f.image.size(); ++i)
        f.image[i] = static_cast<uint8_t>(i % 7);
    // Compress writes into memory the caller provides, so the payload first gets the worst-case
    // size and is then cut to the length Compress returns. Shrinking a vector keeps the bytes
    // already written.
    f.payload.resize(CImageCompressor::GetMaxPayloadSize(f.image.size()));
    f.payload.resize(compressor.Compress(f.payload.data(), f.payload.size(), f.image.data(), f.image.size(),
                                         PixelType_Mono12, 32, 8, 4, ratio, compress));
    return f;
}

} // namespace

class Decompressor : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the descriptor must stay above the two
    // objects whose constructors read its bytes. The second argument is the image size limit, here
    // 1048576 bytes.
    std::vector<uint8_t> descriptor = CImageCompressor::CreateDescriptor(CompressionMode_Lossless, 1 << 20);
    CImageCompressor compressor{descriptor.data(), descriptor.size()};
    CImageDecompressor decompressor{descriptor.data(), descriptor.size()};
};

TEST_F(Decompressor, CompressedFramesComeBackExactly)
{
    const Frame frame = makeFrame(compressor);
    EXPECT_LT(frame.payload.size(), frame.image.size());
    CompressionInfo_t info;
    // The query is static and needs no descriptor: what it reports comes from the payload alone.
    ASSERT_TRUE(CImageDecompressor::GetCompressionInfo(info, frame.payload.data(), frame.payload.size()));
    EXPECT_TRUE(info.hasCompressedImage);
    EXPECT_EQ(info.compressionStatus, CompressionStatus_Ok);
    EXPECT_FALSE(info.lossy);
    EXPECT_EQ(info.decompressedImageSize, frame.image.size());
    EXPECT_EQ(info.pixelType, PixelType_Mono12);

    CZeltoImage image;
    decompressor.DecompressImage(image, frame.payload.data(), frame.payload.size());
    EXPECT_EQ(image.GetWidth(), 32u);
    // The padding has to survive the round trip too, otherwise the size and byte comparisons below
    // would be made on rows of a different stride.
    EXPECT_EQ(image.GetPaddingX(), 4u);
    ASSERT_EQ(image.GetImageSize(), frame.image.size());
    EXPECT_EQ(0, std::memcmp(image.GetBuffer(), frame.image.data(), frame.image.size()));

    std::vector<uint8_t> out(frame.image.size());
    // The raw-buffer form takes the capacity of the output through this variable, so it must be
    // set before the call.
    size_t size = out.size();
    decompressor.DecompressImage(out.data(), &size, frame.payload.data(), frame.payload.size());
    EXPECT_EQ(out, frame.image);

    // Through a grab result.
    const FakeGrabResultPtr result = FakeGrabResultPtr::Make(frame.payload, PixelType_Undefined, 0, 0);
    // The result itself says undefined pixel type and 0 x 0, so the image's format and size can
    // only come from the payload's trailer.
    ASSERT_TRUE(CImageDecompressor::GetCompressionInfo(info, result, Endianness_Auto));
    CZeltoImage fromResult;
    decompressor.DecompressImage(fromResult, result);
    EXPECT_EQ(0, std::memcmp(fromResult.GetBuffer(), frame.image.data(), frame.image.size()));
}

TEST_F(Decompressor, UncompressedAndOverflowingFrames)
{
    // With compression off the payload still gets a trailer. GetCompressionInfo therefore returns
    // true, and hasCompressedImage is what tells the two kinds of frame apart.
    const Frame plain = makeFrame(compressor, 1.0, false);
    CompressionInfo_t info;
    ASSERT_TRUE(CImageDecompressor::GetCompressionInfo(info, plain.payload.data(), plain.payload.size()));
    EXPECT_FALSE(info.hasCompressedImage);
    // The image sits at the start, usable in place.
    EXPECT_EQ(0, std::memcmp(plain.payload.data(), plain.image.data(), plain.image.size()));

    // A ratio of 0.001 leaves far too little room for this image. The frame still carries readable
    // information with an overflow status, but there is no image to decode, so DecompressImage
    // throws.
    const Frame over = makeFrame(compressor, 0.001);
    ASSERT_TRUE(CImageDecompressor::GetCompressionInfo(info, over.payload.data(), over.payload.size()));
    EXPECT_TRUE(info.hasCompressedImage);
    EXPECT_EQ(info.compressionStatus, CompressionStatus_BufferOverflow);
    CZeltoImage image;
    EXPECT_THROW(decompressor.DecompressImage(image, over.payload.data(), over.payload.size()),
                 GenICam::RuntimeException);

    // A plain buffer from a camera that does not compress has no trailer.
    const std::vector<uint8_t> raw(1000, 3);
    EXPECT_FALSE(CImageDecompressor::GetCompressionInfo(info, raw.data(), raw.size()));
    // An empty handle counts as having no compression information; it returns false and does not
    // throw.
    EXPECT_FALSE(CImageDecompressor::GetCompressionInfo(info, FakeGrabResultPtr()));
}

TEST_F(Decompressor, CorruptFramesGiveClearErrorsAndLeaveTheImage)
{
    // One target serves all the failing calls below. Its type and the marker 42 are checked after
    // each call in the lambda, so a decoder that resized or wrote to the target before finishing
    // its checks would be noticed.
    CZeltoImage image(PixelType_Mono8, 2, 2);
    static_cast<uint8_t*>(image.GetBuffer())[0] = 42;
    auto expectFailure = [&](const std::vector<uint8_t>& payload, const char* text) {
        try {
            decompressor.DecompressImage(image, payload.data(), payload.size());
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and goes on,
            // so the checks on the image below still run.
            ADD_FAILURE() << "no exception for: " << text;
        } catch (const GenICam::RuntimeException& e) {
            // Matching part of the message shows which check refused the frame; the exception type
            // alone is the same for the different kinds of damage.
            EXPECT_NE(std::string(e.GetDescription()).find(text), std::string::npos) << e.GetDescription();
        }
        EXPECT_EQ(image.GetPixelType(), PixelType_Mono8);
        EXPECT_EQ(static_cast<const uint8_t*>(image.GetBuffer())[0], 42);
    };
    const Frame frame = makeFrame(compressor);

    auto body = frame.payload;
    // Changes a byte of the compressed data and leaves the trailer intact, so the trailer is
    // accepted and the mismatch shows in the checksum of the body.
    body[3] ^= 0x55;
    expectFailure(body, "checksum");

    auto trailer = frame.payload;
    // 30 bytes from the end is offset 34 of the 64-byte trailer, within the height field at 32 to
    // 35. The trailer's own CRC covers bytes 0 to 55, so this one bit makes it disagree.
    trailer[trailer.size() - 30] ^= 0x01;
    expectFailure(trailer, "damaged");
    CompressionInfo_t info;
    // A damaged trailer is still recognised as one: the call returns true and reports the damage
    // in the status. A caller has to look at both.
    ASSERT_TRUE(CImageDecompressor::GetCompressionInfo(info, trailer.data(), trailer.size()));
    EXPECT_EQ(info.compressionStatus, CompressionStatus_Error);

    // Cut short: the trailer is no longer where it belongs.
    auto cut = frame.payload;
    // Takes five bytes out of the body. The trailer is still the last 64 bytes and its CRC still
    // matches, but fewer bytes precede it than it describes.
    cut.erase(cut.begin() + 5, cut.begin() + 10);
    expectFailure(cut, "corrupt");

    // Long enough to contain a trailer, but nothing in it is recognised as one. GetCompressionInfo
    // returns false for such input, whereas DecompressImage throws.
    expectFailure(std::vector<uint8_t>(100, 0), "no compression information");

    // A frame of another camera's descriptor.
    const auto other = CImageCompressor::CreateDescriptor(CompressionMode_Lossy, 1 << 20);
    const CImageCompressor otherCompressor(other.data(), other.size());
    // This frame is intact and would decode with its own descriptor; the refusal comes from the
    // descriptors differing.
    expectFailure(makeFrame(otherCompressor).payload, "another compression descriptor");

    // Without a descriptor compressed frames cannot be read.
    const CImageDecompressor empty;
    EXPECT_THROW(empty.DecompressImage(image, frame.payload.data(), frame.payload.size()), GenICam::RuntimeException);
}

// With no limit in the descriptor, the claimed image size has to be judged against the amount of
// data present. The test first shows that a very compressible frame passes this check, then that
// an impossible claim does not.
TEST(DecompressorBounds, AFrameClaimingMoreThanItsDataCanHoldIsRefused)
{
    // A descriptor without a size limit.
    const auto descriptor = CImageCompressor::CreateDescriptor(CompressionMode_Lossless, 0);
    const CImageCompressor compressor(descriptor.data(), descriptor.size());
    const CImageDecompressor decompressor(descriptor.data(), descriptor.size());

    // A large flat image packs tightly and still comes back.
    std::vector<uint8_t> flat(4096 * 1024, 0);
    std::vector<uint8_t> payload(CImageCompressor::GetMaxPayloadSize(flat.size()));
    payload.resize(
        compressor.Compress(payload.data(), payload.size(), flat.data(), flat.size(), PixelType_Mono8, 4096, 1024, 0));
    CZeltoImage image;
    decompressor.DecompressImage(image, payload.data(), payload.size());
    EXPECT_EQ(image.GetImageSize(), flat.size());

    // The same frame with its trailer claiming 40000 x 40000: refused before
    // anything is allocated, in both forms.
    const Frame small = makeFrame(compressor);
    std::vector<uint8_t> crafted = small.payload;
    uint8_t* t = crafted.data() + crafted.size() - 64;
    // Writes the value low byte first whatever the host's byte order is: 40000 is 0x9C40 and
    // becomes 40 9C 00 00.
    auto put32 = [](uint8_t* p, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // 40000 x 40000 is 1600000000 bytes. The 64-bit type is needed for the shift by 32 below,
    // which would be undefined on a 32-bit value; here the upper half comes out as 0.
    const uint64_t claimed = uint64_t(40000) * 40000;
    put32(t + 8, static_cast<uint32_t>(claimed));
    put32(t + 12, static_cast<uint32_t>(claimed >> 32));
    put32(t + 24, PixelType_Mono8);
    put32(t + 28, 40000);
    put32(t + 32, 40000);
    put32(t + 36, 0);
    // Must come after the other edits, as it covers bytes 0 to 55. With a stale CRC the frame
    // would be refused as damaged and the size check would not be reached.
    put32(t + 56, static_cast<uint32_t>(crc32(0, t, 56)));
    CZeltoImage kept(PixelType_Mono8, 2, 2);
    try {
        decompressor.DecompressImage(kept, crafted.data(), crafted.size());
        ADD_FAILURE() << "decompressed";
    } catch (const GenICam::RuntimeException& e) {
        EXPECT_NE(std::string(e.GetDescription()).find("cannot hold"), std::string::npos) << e.GetDescription();
    }
    EXPECT_EQ(kept.GetWidth(), 2u);
    std::vector<uint8_t> out(16);
    size_t size = out.size();
    EXPECT_THROW(decompressor.DecompressImage(out.data(), &size, crafted.data(), crafted.size()),
                 GenICam::RuntimeException);
}

// A frame whose trailer names an image without pixels (0 x 8, 32 x 0,
// 0 x 0; no body) is refused in both forms, and the image stays as it was.
TEST_F(Decompressor, AFrameNamingAnImageWithoutPixelsIsRefused)
{
    const Frame frame = makeFrame(compressor, 1.0, false);
    for (const auto& size : {std::pair<uint32_t, uint32_t>{0, 8}, {32, 0}, {0, 0}}) {
        SCOPED_TRACE(std::to_string(size.first) + " x " + std::to_string(size.second));
        // Keeps just the 64 trailer bytes, which matches the body size of 0 written below.
        std::vector<uint8_t> payload(frame.payload.end() - 64, frame.payload.end());
        uint8_t* t = payload.data();
        auto put32 = [](uint8_t* p, uint32_t v) {
            for (int i = 0; i < 4; ++i)
                p[i] = static_cast<uint8_t>(v >> (8 * i));
        };
        std::fill(t + 8, t + 24, 0); // image and body of 0 bytes
        put32(t + 28, size.first);
        put32(t + 32, size.second);
        put32(t + 36, 0);
        // Checksum of the empty body, which zlib gives as 0 for a null buffer. It lies inside the
        // range covered by the trailer CRC, so it has to be written before that one.
        put32(t + 48, static_cast<uint32_t>(crc32(0, nullptr, 0)));
        put32(t + 56, static_cast<uint32_t>(crc32(0, t, 56)));
        CZeltoImage kept(PixelType_Mono8, 2, 2);
        static_cast<uint8_t*>(kept.GetBuffer())[0] = 42;
        try {
            decompressor.DecompressImage(kept, payload.data(), payload.size());
            ADD_FAILURE() << "decompressed";
        } catch (const GenICam::RuntimeException& e) {
            EXPECT_NE(std::string(e.GetDescription()).find("names an image of"), std::string::npos)
                << e.GetDescription();
        }
        EXPECT_EQ(kept.GetWidth(), 2u);
        EXPECT_EQ(static_cast<const uint8_t*>(kept.GetBuffer())[0], 42);
        // Four bytes are more than an image of 0 bytes needs, so a lack of room cannot be the
        // cause of the exception.
        uint8_t out[4] = {};
        size_t outSize = sizeof out;
        EXPECT_THROW(decompressor.DecompressImage(out, &outSize, payload.data(), payload.size()),
                     GenICam::RuntimeException);
    }
}

TEST_F(Decompressor, DescriptorQueries)
{
    size_t size = 0;
    // A null buffer asks for the size alone; the second call then fills a buffer of that size.
    ASSERT_TRUE(decompressor.GetCompressionDescriptorHash(nullptr, &size));
    std::vector<uint8_t> hash(size);
    EXPECT_TRUE(decompressor.GetCompressionDescriptorHash(hash.data(), &size));
    EXPECT_EQ(decompressor.GetCompressionMode(), CompressionMode_Lossless);
    EXPECT_EQ(decompressor.GetImageSizeForDecompression(), size_t(1) << 20);
    const CImageDecompressor none;
    EXPECT_FALSE(none.GetCompressionDescriptorHash(nullptr, &size));

    auto bad = descriptor;
    // The three constructions below cover a changed first byte, a descriptor one byte short and a
    // null pointer with a non-zero size. Each is refused at construction, before any frame is
    // seen.
    bad[0] = 'X';
    EXPECT_THROW(CImageDecompressor(bad.data(), bad.size()), GenICam::InvalidArgumentException);
    EXPECT_THROW(CImageDecompressor(descriptor.data(), descriptor.size() - 1), GenICam::InvalidArgumentException);
    EXPECT_THROW(CImageDecompressor(nullptr, 24), GenICam::InvalidArgumentException);
}

TEST_F(Decompressor, CameraNodeMapQueries)
{
    // Register layout of the simulated camera: mode at 0, descriptor length at 4, descriptor bytes
    // at 8 to 71. The descriptor register is a fixed 64 bytes, so the true length has to be read
    // from CompressionDescriptorSize.
    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="Cam" VendorName="Test" ToolTip="t" StandardNameSpace="None"
  SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0" MajorVersion="1" MinorVersion="0"
  SubMinorVersion="0" ProductGuid="00000000-0000-0000-0000-000000000001"
  VersionGuid="00000000-0000-0000-0000-000000000002" xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Port Name="Device"/>
  <Enumeration Name="ImageCompressionMode">
    <EnumEntry Name="Off"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Lossless"><Value>1</Value></EnumEntry>
    <EnumEntry Name="Lossy"><Value>2</Value></EnumEntry>
    <pValue>ModeReg</pValue>
  </Enumeration>
  <IntReg Name="ModeReg"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Register Name="CompressionDescriptor"><Address>8</Address><Length>64</Length><AccessMode>RO</AccessMode>
    <pPort>Device</pPort></Register>
  <Integer Name="CompressionDescriptorSize"><pValue>SizeReg</pValue></Integer>
  <IntReg Name="SizeReg"><Address>4</Address><Length>4</Length><AccessMode>RO</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
</RegisterDescription>
)";
    // 72 bytes hold both 4-byte registers and the 64-byte descriptor. The port is declared before
    // the map, so it outlives the map that reads through it.
    GenApi::CMemoryPort port(72);
    const uint32_t lossless = 1, length = static_cast<uint32_t>(descriptor.size());
    port.Poke(0, &lossless, 4);
    port.Poke(4, &length, 4);
    port.Poke(8, descriptor.data(), descriptor.size());
    auto map = GenApi::CreateNodeMapFromXml(xml);
    ASSERT_TRUE(map->Connect(&port));

    EXPECT_EQ(CImageDecompressor::GetCompressionMode(*map), 1);
    size_t size = 0;
    CImageDecompressor::GetCompressionDescriptor(nullptr, &size, *map);
    ASSERT_EQ(size, descriptor.size());
    std::vector<uint8_t> bytes(size);
    CImageDecompressor::GetCompressionDescriptor(bytes.data(), &size, *map);
    EXPECT_EQ(bytes, descriptor);
    // A buffer that is too small is refused, not filled with part of the descriptor.
    size_t small = 3;
    EXPECT_THROW(CImageDecompressor::GetCompressionDescriptor(bytes.data(), &small, *map),
                 GenICam::InvalidArgumentException);

    CImageDecompressor::GetCompressionDescriptorHash(nullptr, &size, *map);
    std::vector<uint8_t> hash(size), expected(size);
    CImageDecompressor::GetCompressionDescriptorHash(hash.data(), &size, *map);
    decompressor.GetCompressionDescriptorHash(expected.data(), &size);
    // The hash obtained through the node map must equal the one from a decompressor built on the
    // same bytes, so either can be used to match a camera to a decompressor.
    EXPECT_EQ(hash, expected);
    EXPECT_EQ(CImageDecompressor::GetImageSizeForDecompression(*map), size_t(1) << 20);

    // A camera without the features does not compress.
    auto plain = GenApi::CreateNodeMapFromXml(xml.substr(0, xml.find("<Enumeration")) + "</RegisterDescription>\n");
    // The XML was cut at its first Enumeration, which leaves only the port. Missing features are
    // reported as mode 0 and a descriptor of 0 bytes, without an exception.
    EXPECT_EQ(CImageDecompressor::GetCompressionMode(*plain), 0);
    CImageDecompressor::GetCompressionDescriptor(nullptr, &size, *plain);
    EXPECT_EQ(size, 0u);
}
