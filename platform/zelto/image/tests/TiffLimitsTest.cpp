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

#include <dlfcn.h>
#include <unistd.h>

ZS_DEFINE_ALLOCATION_COUNTER()

using namespace Zelto;
using ZsTest::CAllocationCounter;

namespace {

// A little-endian TIFF of the pieces given (strips, or tiles) after its
// directory; the tags are those given (in increasing order) plus the
// pieces' offsets and byte counts.
struct STag
{
    uint16_t tag, type; // 3 SHORT, 4 LONG
    uint32_t value;
};

std::vector<uint8_t> piecesTiff(std::vector<STag> tags, const std::vector<std::vector<uint8_t>>& pieces,
                                bool tiled = false)
{
    const uint16_t offsetsTag = tiled ? 324 : 273, countsTag = tiled ? 325 : 279;
    tags.push_back({offsetsTag, 4, 0});
    tags.push_back({countsTag, 4, 0});
    std::sort(tags.begin(), tags.end(), [](const STag& a, const STag& b) { return a.tag < b.tag; });
    const size_t n = pieces.size();
    const size_t arraysAt = 8 + 2 + 12 * tags.size() + 4; // offsets, then counts, where there are several
    size_t dataAt = arraysAt + (n > 1 ? 8 * n : 0), total = dataAt;
    for (const auto& piece : pieces)
        total += piece.size();
    std::vector<uint8_t> f(total, 0);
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
        const bool array = tags[i].tag == offsetsTag || tags[i].tag == countsTag;
        put(e, tags[i].tag, 2);
        put(e + 2, tags[i].type, 2);
        put(e + 4, array ? uint32_t(n) : 1, 4);
        uint32_t value = tags[i].value;
        if (array && n > 1)
            value = uint32_t(arraysAt + (tags[i].tag == countsTag ? 4 * n : 0));
        else if (array)
            value = tags[i].tag == offsetsTag ? uint32_t(dataAt) : uint32_t(pieces[0].size());
        put(e + 8, value, tags[i].type == 3 ? 2 : 4);
    }
    for (size_t i = 0; i < n; ++i) {
        if (n > 1) {
            put(arraysAt + 4 * i, uint32_t(dataAt), 4);
            put(arraysAt + 4 * (n + i), uint32_t(pieces[i].size()), 4);
        }
        std::copy(pieces[i].begin(), pieces[i].end(), f.begin() + std::ptrdiff_t(dataAt));
        dataAt += pieces[i].size();
    }
    return f;
}

std::vector<uint8_t> noise(size_t bytes)
{
    std::vector<uint8_t> data(bytes);
    std::mt19937 random{uint32_t(bytes)};
    for (auto& byte : data)
        byte = static_cast<uint8_t>(random());
    return data;
}

std::vector<uint8_t> handMadeTiff(std::vector<STag> tags, size_t dataBytes)
{
    return piecesTiff(std::move(tags), {noise(dataBytes)});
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

// One strip (or, with `tile`, one square tile) of noise: grey or RGB, of 8
// or 16 bits.
std::vector<uint8_t> noiseTiff(uint32_t width, uint32_t height, uint16_t samples, uint16_t bits, uint16_t compression,
                               size_t dataBytes, uint32_t tile = 0)
{
    std::vector<STag> tags = {
        {256, 4, width},  {257, 4, height}, {258, 3, bits}, {259, 3, compression}, {262, 3, samples == 1 ? 1u : 2u},
        {277, 3, samples}};
    if (tile) {
        tags.push_back({322, 4, tile});
        tags.push_back({323, 4, tile});
    } else {
        tags.push_back({278, 4, height});
    }
    return piecesTiff(tags, {noise(dataBytes)}, tile != 0);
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

uint64_t physicalMemory() { return uint64_t(sysconf(_SC_PHYS_PAGES)) * uint64_t(sysconf(_SC_PAGESIZE)); }

// What a file whose data are noise is refused as: damaged, or where the
// image it names is larger than this machine's memory, as that.
std::string damagedOrTooLarge(uint64_t imageBytes)
{
    return imageBytes > physicalMemory()
        ? "bytes, more than the " + std::to_string(physicalMemory()) + " bytes of this computer's memory"
        : "is damaged: its image data do not decode";
}

// LZW noise naming rows of 24 GiB, as many as make the image larger than
// this machine's memory, in as few bytes as could hold them.
std::vector<uint8_t> largerThanMemory()
{
    const uint64_t rowBytes = uint64_t(~0u) * 6, rows = physicalMemory() / rowBytes + 1;
    return noiseTiff(~0u, uint32_t(rows), 3, 16, COMPRESSION_LZW, size_t((rows * rowBytes + 4095) / 4096));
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
    const size_t kib = 1024, kib66 = 66 * kib, mib = kib * kib;
    const uint64_t gib = uint64_t(1) << 30;
    const struct
    {
        const char* what;
        std::vector<uint8_t> file;
        std::string text;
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
        // Rows and tiles of gigabytes in files that could hold them if their
        // data were not noise; from 4 GiB, memory could not even be had.
        {"LZW row of 1 GiB", noiseTiff(1u << 30, 1, 1, 8, COMPRESSION_LZW, 256 * kib), damagedOrTooLarge(gib)},
        {"LZW row of 4 GiB", noiseTiff(~0u, 1, 1, 8, COMPRESSION_LZW, mib), damagedOrTooLarge(4 * gib)},
        {"LZW row of 24 GiB", noiseTiff(~0u, 1, 3, 16, COMPRESSION_LZW, 6 * mib), damagedOrTooLarge(24 * gib)},
        {"deflate row of 2 GiB", noiseTiff(1u << 31, 1, 1, 8, COMPRESSION_ADOBE_DEFLATE, 2 * mib + 64 * kib),
         damagedOrTooLarge(2 * gib)},
        {"deflate tile of 1 GiB", noiseTiff(32768, 32768, 1, 8, COMPRESSION_ADOBE_DEFLATE, mib, 32768),
         damagedOrTooLarge(gib)},
        {"deflate tile of 6 GiB", noiseTiff(32768, 32768, 3, 16, COMPRESSION_ADOBE_DEFLATE, 6 * mib, 32768),
         damagedOrTooLarge(6 * gib)},
        {"LZW tile of 24 GiB", noiseTiff(65536, 65536, 3, 16, COMPRESSION_LZW, 6 * mib, 65536),
         damagedOrTooLarge(24 * gib)},
        {"PackBits row of 1 GiB", noiseTiff(1u << 30, 1, 1, 8, COMPRESSION_PACKBITS, 16 * mib), damagedOrTooLarge(gib)},
        {"PackBits tile of 1 GiB", noiseTiff(32768, 32768, 1, 8, COMPRESSION_PACKBITS, 16 * mib, 32768),
         damagedOrTooLarge(gib)},
        {"an image larger than this computer's memory", largerThanMemory(),
         "bytes, more than the " + std::to_string(physicalMemory()) + " bytes of this computer's memory"},
        {"PackBits row of 4 GiB in 1 MiB", noiseTiff(~0u, 1, 1, 8, COMPRESSION_PACKBITS, mib),
         "is damaged: the 1048576 bytes of its strip 1 cannot hold the 4294967295 bytes it decodes to"},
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

namespace {

// Files cut short (or grown) under the loader: the program's pread cuts the
// file to `to` bytes when the loader reads, for the `read`-th time, bytes
// that take in offset `at`. (The loader reads with pread; libraries take the
// program's pread before the C library's, the sanitizers' too.)
struct SCut
{
    std::string path;
    uint64_t at = 0;
    int read = 0;
    uint64_t to = 0;
    bool armed = false;
};
SCut g_cut;

ssize_t cutThenRead(int fd, void* buffer, size_t bytes, off_t offset)
{
    using Pread = ssize_t (*)(int, void*, size_t, off_t);
    static const auto real = reinterpret_cast<Pread>(dlsym(RTLD_NEXT, "pread"));
    if (g_cut.armed && uint64_t(offset) <= g_cut.at && g_cut.at < uint64_t(offset) + bytes && --g_cut.read == 0) {
        g_cut.armed = false;
        if (truncate(g_cut.path.c_str(), off_t(g_cut.to)) != 0)
            std::abort();
    }
    return real(fd, buffer, bytes, offset);
}

} // namespace

extern "C" ssize_t pread(int fd, void* buffer, size_t bytes, off_t offset)
{
    return cutThenRead(fd, buffer, bytes, offset);
}
extern "C" ssize_t pread64(int fd, void* buffer, size_t bytes, off_t offset)
{
    return cutThenRead(fd, buffer, bytes, offset);
}

// A file that changes while it is loaded (a share, a folder a camera writes
// into, a copy in progress) is refused with that reason, and the process
// lives: cut in the middle of its one reading (uncompressed strips, tiles,
// PNG, BMP, raw), between the two readings of compressed data (the check
// that they decode and the decoding), or grown after its data were read.
TEST(TiffLimits, AFileThatChangesWhileItIsReadIsRefusedWithTheReason)
{
    TempDir dir;
    CZeltoImage sample(PixelType_Mono8, 640, 480);
    for (size_t i = 0; i < sample.GetImageSize(); ++i)
        static_cast<uint8_t*>(sample.GetBuffer())[i] = static_cast<uint8_t>(i * 7);
    const std::string png = dir.file("s.png"), bmp = dir.file("s.bmp"), raw = dir.file("s.raw");
    CImagePersistence::Save(ImageFileFormat_Png, png.c_str(), sample);
    CImagePersistence::Save(ImageFileFormat_Bmp, bmp.c_str(), sample);
    CImagePersistence::Save(ImageFileFormat_Raw, raw.c_str(), sample);
    const struct
    {
        const char* what;
        SWritten tiff; // or, with no width, the file below
        std::string file;
        int read;      // cut at the first or second reading of the data
        int64_t cutTo; // the data's offset plus this (or minus)
        const char* text;
    } cases[] = {
        {"uncompressed strips, cut in the middle",
         {640, 480, 1, 8, COMPRESSION_NONE, 0, false, 1},
         {},
         1,
         0,
         "Cannot read the TIFF file"},
        {"uncompressed tiles, cut in the middle",
         {640, 480, 3, 8, COMPRESSION_NONE, 64, false, 1},
         {},
         1,
         0,
         "Cannot read the TIFF file"},
        {"LZW strips, cut between the check and the decoding",
         {640, 480, 1, 8, COMPRESSION_LZW, 0, false, 1},
         {},
         2,
         0,
         "Cannot read the TIFF file"},
        {"deflate tiles, cut between the check and the decoding",
         {640, 480, 1, 16, COMPRESSION_ADOBE_DEFLATE, 64, true, 1},
         {},
         2,
         0,
         "Cannot read the TIFF file"},
        {"PackBits strips, grown after the data were read",
         {640, 480, 1, 8, COMPRESSION_PACKBITS, 0, false, 1},
         {},
         2,
         1 << 20,
         "Cannot read the TIFF file"},
        {"PNG", {}, png, 1, 0, "Cannot read the PNG file"},
        {"BMP", {}, bmp, 1, 0, "Cannot read the BMP file"},
        {"raw", {}, raw, 1, 0, "Cannot read the raw file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = c.file;
        uint64_t at = 100; // past the header, in the data
        uint64_t size = 0;
        if (c.tiff.width) {
            path = dir.file("c.tiff");
            ASSERT_FALSE(writeTiff(path, c.tiff).empty());
            TIFF* tiff = TIFFOpen(path.c_str(), "r");
            ASSERT_NE(tiff, nullptr);
            // The middle piece's data (libtiff writes the directory last)
            at =
                TIFFGetStrileOffset(tiff, (TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff)) / 2);
            TIFFClose(tiff);
        }
        {
            std::ifstream in(path, std::ios::binary | std::ios::ate);
            size = uint64_t(in.tellg());
        }
        g_cut = {path, at, c.read, c.cutTo > 0 ? size + uint64_t(c.cutTo) : at, true};
        CZeltoImage image(PixelType_Mono16, 3, 2);
        try {
            if (c.file == raw)
                CImagePersistence::LoadRaw(path.c_str(), image, PixelType_Mono8, 640, 480);
            else
                CImagePersistence::Load(path.c_str(), image);
            ADD_FAILURE() << "loaded";
        } catch (const GenICam::GenericException& e) {
            const std::string text = e.GetDescription();
            EXPECT_NE(text.find(std::string(c.text) + " '" + path + "': it changed while it was read."),
                      std::string::npos)
                << text;
        }
        EXPECT_FALSE(g_cut.armed) << "the loader did not read the data as often";
        g_cut.armed = false;
        EXPECT_EQ(image.GetWidth(), 3u);
    }
}

// PackBits rows are packed apart: a run that reaches past the end of its
// row, or of its strip, is damage that readers tell apart (libtiff's row
// reader drops the rest and its strip reader does not), so the file is
// refused; PackBits files that keep to their rows load pixel for pixel.
TEST(TiffLimits, PackBitsRunsAcrossRowsAreDamageAndWellFormedRunsLoadExact)
{
    TempDir dir;
    const std::string path = dir.file("p.tiff");
    const auto grey4x2 = [](uint32_t rowsPerStrip, const std::vector<std::vector<uint8_t>>& strips) {
        return piecesTiff({{256, 4, 4},
                           {257, 4, 2},
                           {258, 3, 8},
                           {259, 3, COMPRESSION_PACKBITS},
                           {262, 3, 1},
                           {277, 3, 1},
                           {278, 4, rowsPerStrip}},
                          strips);
    };
    const uint8_t run8 = 0xF9, run4 = 0xFD, literal4 = 0x03, nop = 0x80;
    const struct
    {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<uint8_t> pixels; // none: refused as damaged
    } cases[] = {
        {"a run across both rows of a strip", grey4x2(2, {{run8, 0x55, literal4, 0x66, 0x66, 0x66, 0x66}}), {}},
        {"a run across the end of a strip", grey4x2(1, {{run8, 0x55}, {literal4, 0x66, 0x66, 0x66, 0x66}}), {}},
        {"a literal across both rows", grey4x2(2, {{0x07, 1, 2, 3, 4, 5, 6, 7, 8}}), {}},
        {"a run and a literal, one a row",
         grey4x2(2, {{run4, 0x55, literal4, 1, 2, 3, 4}}),
         {0x55, 0x55, 0x55, 0x55, 1, 2, 3, 4}},
        {"short runs and no-operations, a strip a row",
         grey4x2(1, {{nop, 0xFF, 9, 0x01, 7, 8}, {0x00, 5, 0xFE, 6, nop}}),
         {9, 9, 7, 8, 5, 6, 6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, c.file);
        CZeltoImage image;
        const SLoad load = countedLoad(path, image);
        if (c.pixels.empty()) {
            EXPECT_FALSE(load.loaded);
            EXPECT_NE(load.text.find("is damaged"), std::string::npos) << load.text;
            continue;
        }
        ASSERT_TRUE(load.loaded) << load.text;
        ASSERT_EQ(image.GetWidth(), 4u);
        ASSERT_EQ(image.GetHeight(), 2u);
        EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(image.GetBuffer()),
                                       static_cast<const uint8_t*>(image.GetBuffer()) + 8),
                  c.pixels);
    }
}
