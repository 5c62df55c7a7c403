// TIFFs cost what they hold: a file the loader cannot read is refused with
// its reason before the image is allocated, one it reads is read byte for
// byte, and neither asks for much more memory than the image it holds. The
// program's allocations are counted (every thread, libtiff's included).
#include <Zelto/ImagePersistence.h>
#include <Zelto/ZeltoImage.h>

#include "TempDir.h"

#include <GenICam/GCException.h>
#include <ZsTest/AllocationCounter.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

ZS_DEFINE_ALLOCATION_COUNTER()

using namespace Zelto;
using ZsTest::CAllocationCounter;

namespace {

// A little-endian TIFF with one strip of `dataBytes` of noise after its
// directory; the tags are those given (in increasing order) plus the strip's
// offset and byte count.
struct STag
{
    uint16_t tag, type; // 3 SHORT, 4 LONG
    uint32_t value;
};

std::vector<uint8_t> handMadeTiff(std::vector<STag> tags, size_t dataBytes)
{
    tags.push_back({273, 4, 0});
    tags.push_back({279, 4, uint32_t(dataBytes)});
    std::sort(tags.begin(), tags.end(), [](const STag& a, const STag& b) { return a.tag < b.tag; });
    const size_t dataAt = 8 + 2 + 12 * tags.size() + 4;
    std::vector<uint8_t> f(dataAt + dataBytes, 0);
    const auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            f[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    f[0] = 'I', f[1] = 'I';
    put(2, 42, 2);
    put(4, 8, 4);
    put(8, uint32_t(tags.size()), 2);
    for (size_t i = 0; i < tags.size(); ++i) {
        const size_t e = 10 + 12 * i;
        put(e, tags[i].tag, 2);
        put(e + 2, tags[i].type, 2);
        put(e + 4, 1, 4);
        put(e + 8, tags[i].tag == 273 ? uint32_t(dataAt) : tags[i].value, tags[i].type == 3 ? 2 : 4);
    }
    std::mt19937 noise{uint32_t(dataBytes)};
    for (size_t i = dataAt; i < f.size(); ++i)
        f[i] = static_cast<uint8_t>(noise());
    return f;
}

// Grey 8-bit of that size and compression; more tags may follow.
std::vector<uint8_t> greyTiff(uint32_t width, uint32_t height, uint16_t compression, size_t dataBytes,
                              std::vector<STag> more = {})
{
    std::vector<STag> tags = {{256, 4, width}, {257, 4, height}, {258, 3, 8},     {259, 3, compression},
                              {262, 3, 1},     {277, 3, 1},      {278, 4, height}};
    tags.insert(tags.end(), more.begin(), more.end());
    return handMadeTiff(tags, dataBytes);
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A TIFF as libtiff writes it: `samples` of 8 or 16 bits, in strips of 16
// rows or in square tiles, with that compression and orientation, BigTIFF
// where asked. The pixels are the rows as stored.
struct SWritten
{
    uint32_t width, height;
    uint16_t samples, bits, compression;
    uint32_t tile; // 0: strips
    bool big;
    uint16_t orientation;
};

std::vector<uint8_t> writeTiff(const std::string& path, const SWritten& w)
{
    const size_t rowBytes = size_t(w.width) * w.samples * w.bits / 8;
    std::vector<uint8_t> pixels(rowBytes * w.height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>((i % rowBytes) / 5 + (i / rowBytes) * 3); // smooth: it compresses
    TIFF* tiff = TIFFOpen(path.c_str(), w.big ? "w8" : "w");
    if (!tiff)
        return {};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, w.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, w.height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, w.samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, w.bits);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, w.samples == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, w.compression);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, w.orientation);
    bool written = true;
    const size_t pixelBytes = size_t(w.samples) * w.bits / 8;
    if (w.tile) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, w.tile);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, w.tile);
        std::vector<uint8_t> piece(size_t(w.tile) * w.tile * pixelBytes);
        for (uint32_t ty = 0; ty < w.height; ty += w.tile) {
            for (uint32_t tx = 0; tx < w.width; tx += w.tile) {
                std::fill(piece.begin(), piece.end(), 0);
                for (uint32_t y = ty; y < std::min(w.height, ty + w.tile); ++y)
                    std::memcpy(&piece[size_t(y - ty) * w.tile * pixelBytes], &pixels[y * rowBytes + tx * pixelBytes],
                                std::min(w.width - tx, w.tile) * pixelBytes);
                written = written && TIFFWriteTile(tiff, piece.data(), tx, ty, 0, 0) > 0;
            }
        }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
        for (uint32_t y = 0; y < w.height; ++y)
            written = written && TIFFWriteScanline(tiff, &pixels[y * rowBytes], y, 0) == 1;
    }
    TIFFClose(tiff);
    return written ? pixels : std::vector<uint8_t>();
}

// Loads the file with the program's allocations counted.
struct SLoad
{
    bool loaded = false;
    std::string text; // of the refusal
    ZsTest::SAllocationCount allocations;
};

SLoad countedLoad(const std::string& path, CZeltoImage& image)
{
    SLoad load;
    CAllocationCounter::start();
    try {
        CImagePersistence::Load(path.c_str(), image);
        load.loaded = true;
    } catch (const GenICam::GenericException& e) {
        load.text = e.GetDescription();
    } catch (const std::bad_alloc&) {
        load.text = "out of memory";
    }
    load.allocations = CAllocationCounter::stop();
    return load;
}

} // namespace

// Files that ask for far more than they hold, in a compression or a sample
// layout the loader does not read or with data that do not decode: each is
// refused with its reason, asking for no more than a strip's worth of memory
// (the images they name are of 4 GiB down to 4 MiB), and the image loaded
// before stays as it was.
TEST(TiffLimits, FilesTheLoaderCannotReadAreRefusedBeforeAllocating)
{
    TempDir dir;
    const std::string path = dir.file("t.tiff");
    const size_t kib66 = 66 * 1024;
    const struct
    {
        const char* what;
        std::vector<uint8_t> file;
        const char* text;
    } cases[] = {
        {"CCITT RLE", greyTiff(65536, 65536, 2, kib66), "compressed with CCITT run-length encoding, which is not"},
        {"CCITT G3", greyTiff(65536, 65536, 3, kib66), "compressed with CCITT Group 3 fax encoding, which is not"},
        {"CCITT G4", greyTiff(65536, 65536, 4, kib66), "compressed with CCITT Group 4 fax encoding, which is not"},
        {"old JPEG", greyTiff(65536, 65536, 6, kib66), "compressed with old-style JPEG, which is not supported"},
        {"JPEG", greyTiff(65536, 65536, 7, kib66), "compressed with JPEG, which is not supported"},
        {"JBIG", greyTiff(65536, 65536, 34661, kib66), "compressed with JBIG, which is not supported"},
        {"JPEG 2000", greyTiff(65536, 65536, 34712, kib66), "compressed with JPEG 2000, which is not supported"},
        {"LZMA", greyTiff(65536, 65536, 34925, kib66), "compressed with LZMA, which is not supported"},
        {"ZSTD", greyTiff(65536, 65536, 50000, kib66), "compressed with Zstandard, which is not supported"},
        {"WebP", greyTiff(65536, 65536, 50001, kib66), "compressed with WebP, which is not supported"},
        {"unknown", greyTiff(5000, 5000, 12345, 25 * 1024),
         "compressed with an unknown method (code 12345), which is not supported"},
        {"LZW noise", greyTiff(16384, 16384, COMPRESSION_LZW, kib66), "is damaged: its image data do not decode"},
        {"deflate noise", greyTiff(8192, 8192, COMPRESSION_ADOBE_DEFLATE, kib66),
         "is damaged: its image data do not decode"},
        {"PackBits noise", greyTiff(2048, 2048, COMPRESSION_PACKBITS, kib66),
         "is damaged: its image data do not decode"},
        {"signed samples", greyTiff(64, 64, COMPRESSION_NONE, 4096, {{339, 3, SAMPLEFORMAT_INT}}),
         "holds signed integer samples, which are not supported"},
        {"floating-point samples", greyTiff(32, 32, COMPRESSION_NONE, 4096, {{339, 3, SAMPLEFORMAT_IEEEFP}}),
         "holds floating-point samples, which are not supported"},
        {"mirrored", greyTiff(64, 64, COMPRESSION_NONE, 4096, {{274, 3, ORIENTATION_TOPRIGHT}}),
         "is stored mirrored or rotated (orientation 2), which is not supported"},
        {"turned", greyTiff(64, 64, COMPRESSION_NONE, 4096, {{274, 3, ORIENTATION_LEFTTOP}}),
         "is stored mirrored or rotated (orientation 5), which is not supported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, c.file);
        CZeltoImage image(PixelType_Mono16, 3, 2);
        const SLoad load = countedLoad(path, image);
        EXPECT_FALSE(load.loaded);
        EXPECT_NE(load.text.find(c.text), std::string::npos) << load.text;
        EXPECT_EQ(image.GetWidth(), 3u);
        EXPECT_EQ(image.GetPixelType(), PixelType_Mono16);
        if (CAllocationCounter::available()) {
            // A strip's data, a row and libtiff's own tables.
            EXPECT_LT(load.allocations.largest, c.file.size() + 65536) << load.allocations.largest;
            EXPECT_LT(load.allocations.bytes, 4 * c.file.size() + 512 * 1024) << load.allocations.bytes;
            std::printf("  %-24s %8zu bytes of file: largest allocation %8llu, all %8llu bytes\n", c.what,
                        c.file.size(), static_cast<unsigned long long>(load.allocations.largest),
                        static_cast<unsigned long long>(load.allocations.bytes));
        }
    }
}

// TIFFs as other programs write them that the loader used to refuse or
// misread: tiles larger than a small image (libtiff's 256 x 256), BigTIFF,
// rows stored bottom-up, compressed strips and tiles. Each is read byte for
// byte, top row first, and costs a few times its image at most.
TEST(TiffLimits, SmallTiledBigAndBottomUpTiffsAreReadByteExact)
{
    TempDir dir;
    const std::string path = dir.file("w.tiff");
    const struct
    {
        const char* what;
        SWritten w;
        EPixelType type;
    } cases[] = {
        {"100 x 100 in a 256 x 256 tile", {100, 100, 1, 8, COMPRESSION_NONE, 256, false, 1}, PixelType_Mono8},
        {"300 x 200 RGB in 256 x 256 tiles, deflate",
         {300, 200, 3, 8, COMPRESSION_ADOBE_DEFLATE, 256, false, 1},
         PixelType_RGB8packed},
        {"300 x 200 Mono16 in 256 x 256 tiles, LZW",
         {300, 200, 1, 16, COMPRESSION_LZW, 256, false, 1},
         PixelType_Mono16},
        {"BigTIFF strips", {120, 80, 1, 8, COMPRESSION_NONE, 0, true, 1}, PixelType_Mono8},
        {"BigTIFF tiles, LZW", {300, 200, 3, 8, COMPRESSION_LZW, 64, true, 1}, PixelType_RGB8packed},
        {"bottom-up strips, PackBits",
         {64, 48, 1, 8, COMPRESSION_PACKBITS, 0, false, ORIENTATION_BOTLEFT},
         PixelType_Mono8},
        {"bottom-up tiles", {100, 70, 1, 8, COMPRESSION_NONE, 32, false, ORIENTATION_BOTLEFT}, PixelType_Mono8},
        {"a large LZW image in strips", {2000, 1500, 1, 8, COMPRESSION_LZW, 0, false, 1}, PixelType_Mono8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> stored = writeTiff(path, c.w);
        ASSERT_FALSE(stored.empty());
        CZeltoImage image;
        const SLoad load = countedLoad(path, image);
        ASSERT_TRUE(load.loaded) << load.text;
        ASSERT_EQ(image.GetPixelType(), c.type);
        ASSERT_EQ(image.GetWidth(), c.w.width);
        ASSERT_EQ(image.GetHeight(), c.w.height);
        const size_t rowBytes = size_t(c.w.width) * c.w.samples * c.w.bits / 8;
        const bool bottomUp = c.w.orientation == ORIENTATION_BOTLEFT;
        for (uint32_t y = 0; y < c.w.height; ++y) {
            const uint32_t storedRow = bottomUp ? c.w.height - 1 - y : y;
            ASSERT_EQ(std::memcmp(image.GetRow(y), &stored[storedRow * rowBytes], rowBytes), 0) << "row " << y;
        }
        if (CAllocationCounter::available()) {
            // The image twice (it is decoded apart and handed over whole), a
            // tile and libtiff's tables.
            const uint64_t imageBytes = stored.size();
            EXPECT_LT(load.allocations.bytes, 3 * imageBytes + 1024 * 1024) << load.allocations.bytes;
            std::printf("  %-40s image %8llu bytes: largest allocation %8llu, all %8llu bytes\n", c.what,
                        static_cast<unsigned long long>(imageBytes),
                        static_cast<unsigned long long>(load.allocations.largest),
                        static_cast<unsigned long long>(load.allocations.bytes));
        }
    }
}
