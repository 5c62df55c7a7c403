// Fuzz target: image files as a user hands them to the SDK's loaders.
//
// The input is a file (BMP, TIFF, PNG or anything else) given to
// CImagePersistence::Load, or, after the prefix "RAW\0", a raw file with its
// form in front (pixel type, width and height of 16 bits, padding) for
// LoadRaw, or, after the prefix "SAVE", pixels with their form in front
// (file format, pixel type, width and height of 8 bits, padding) that the
// target saves as a BMP, TIFF or PNG file itself and loads again. Besides
// "no crash" it checks what the loaders promise:
// - a refusal is a GenICam exception, not one of memory (a small file cannot
//   ask for more memory than it can hold: libFuzzer's malloc limit, and in
//   the plain replay a 1 GiB address-space limit, make that one show), and
//   leaves the target image as it was;
// - a TIFF, loaded or refused, asks for no single piece of memory much
//   larger than the file, besides the image it loads (its rows and tiles
//   are bounded by what their data hold);
// - a loaded image is valid, of a type the formats hold, no larger than
//   the file can hold, and comes back unchanged through a TIFF;
// - a TIFF that loads holds what libtiff's own reading of whole strips
//   (tiles) gives, so that an error the SDK's saver and loader share shows;
// - a raw image holds exactly the file's bytes;
// - an image saved and loaded again has its size, and where the format
//   stores its pixel type without conversion every pixel's values, and
//   where it comes back as the same type every byte of every row (the
//   padding is not part of the file).
#include "FuzzCommon.h"

#include <Zelto/ImagePersistence.h>
#include <Zelto/ZeltoImage.h>

#include <GenICam/GCException.h>
#include <ZsTest/AllocationCounter.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZS_FUZZ_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZS_FUZZ_SANITIZED 1
#endif

using namespace Zelto;

// The largest single allocation while a file loads: counted by the
// program's allocator in the plain replay, by the sanitizer's hooks under a
// sanitizer (libFuzzer's build); not known elsewhere.
ZS_DEFINE_ALLOCATION_COUNTER()

#if defined(ZS_FUZZ_SANITIZED)
#include <sanitizer/allocator_interface.h>
namespace {
std::atomic<bool> g_watching{false};
std::atomic<size_t> g_largest{0};
void onMalloc(const volatile void*, size_t size)
{
    if (!g_watching.load(std::memory_order_relaxed))
        return;
    size_t largest = g_largest.load(std::memory_order_relaxed);
    while (size > largest && !g_largest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}
void onFree(const volatile void*) {}
const bool g_hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
} // namespace
#endif

namespace {

void watchAllocations()
{
#if defined(ZS_FUZZ_SANITIZED)
    g_largest = 0;
    g_watching = true;
#else
    ZsTest::CAllocationCounter::start();
#endif
}

// The largest allocation since watchAllocations, 0 where it is not known.
size_t largestAllocation()
{
#if defined(ZS_FUZZ_SANITIZED)
    g_watching = false;
    return g_hooked ? g_largest.load() : 0;
#else
    return size_t(ZsTest::CAllocationCounter::stop().largest);
#endif
}

bool isTiff(const uint8_t* data, size_t size)
{
    return size >= 4
        && ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0)
            || (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43)));
}

// The image libtiff's own reading of whole strips (tiles) gives, top row
// first, as the loader gives it (RGBA as BGRA).
void compareWithLibtiff(const std::string& name, const CZeltoImage& image)
{
    TIFF* tiff = TIFFOpen(name.c_str(), "rm");
    ZS_FUZZ_CHECK(tiff != nullptr);
    const uint32_t width = image.GetWidth(), height = image.GetHeight();
    size_t rowBytes = 0;
    ZS_FUZZ_CHECK(ComputeStride(rowBytes, image.GetPixelType(), width));
    const size_t pixelBytes = rowBytes / width;
    std::vector<uint8_t> stored(rowBytes * height);
    bool read = true;
    if (TIFFIsTiled(tiff)) {
        uint32_t tileWidth = 0, tileLength = 0;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
        std::vector<uint8_t> tile(size_t(TIFFTileSize64(tiff)));
        for (uint64_t ty = 0; ty < height && read; ty += tileLength)
            for (uint64_t tx = 0; tx < width && read; tx += tileWidth) {
                const uint32_t index = TIFFComputeTile(tiff, uint32_t(tx), uint32_t(ty), 0, 0);
                read = TIFFReadEncodedTile(tiff, index, tile.data(), tmsize_t(tile.size())) == tmsize_t(tile.size());
                for (uint64_t y = ty; read && y < std::min<uint64_t>(height, ty + tileLength); ++y)
                    std::copy_n(&tile[size_t(y - ty) * tileWidth * pixelBytes],
                                size_t(std::min<uint64_t>(tileWidth, width - tx)) * pixelBytes,
                                &stored[size_t(y) * rowBytes + size_t(tx) * pixelBytes]);
            }
    } else {
        uint32_t rowsPerStrip = height;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        rowsPerStrip = std::max<uint32_t>(1, std::min(rowsPerStrip, height));
        for (uint32_t strip = 0; read && uint64_t(strip) * rowsPerStrip < height; ++strip) {
            const uint64_t first = uint64_t(strip) * rowsPerStrip;
            const tmsize_t bytes = tmsize_t(std::min<uint64_t>(rowsPerStrip, height - first) * rowBytes);
            read = TIFFReadEncodedStrip(tiff, strip, &stored[size_t(first) * rowBytes], bytes) == bytes;
        }
    }
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    TIFFClose(tiff);
    if (!read)
        ZeltoFuzz::Broken("a TIFF loaded that libtiff's own strip or tile reading refuses");
    if (image.GetPixelType() == PixelType_BGRA8packed)
        for (size_t i = 0; i + 3 < stored.size(); i += 4)
            std::swap(stored[i], stored[i + 2]);
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t row = orientation == ORIENTATION_BOTLEFT ? height - 1 - y : y;
        if (!ZeltoFuzz::SameBytes(image.GetRow(y), &stored[size_t(row) * rowBytes], rowBytes))
            ZeltoFuzz::Broken("a loaded TIFF differs from libtiff's own strip or tile reading");
    }
}

const std::string& folder()
{
    static const std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zeltoimage-fuzz-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            ZeltoFuzz::Broken("no temporary folder");
        return std::string(name.data());
    }();
    return path;
}

void writeFile(const std::string& name, const uint8_t* data, size_t size)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ZS_FUZZ_CHECK(fd >= 0);
    ZS_FUZZ_CHECK(size == 0 || ::write(fd, data, size) == ssize_t(size));
    ::close(fd);
}

// A small image the loads start from: a failed load must leave it so.
CZeltoImage startImage()
{
    CZeltoImage image(PixelType_Mono16, 3, 2);
    for (size_t i = 0; i < image.GetImageSize(); ++i)
        static_cast<uint8_t*>(image.GetBuffer())[i] = uint8_t(i * 37 + 1);
    return image;
}

bool sameImage(const CZeltoImage& a, const CZeltoImage& b)
{
    return a.GetPixelType() == b.GetPixelType() && a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight()
        && a.GetImageSize() == b.GetImageSize() && ZeltoFuzz::SameBytes(a.GetBuffer(), b.GetBuffer(), a.GetImageSize());
}

void loadFile(const uint8_t* data, size_t size, const std::string& name)
{
    writeFile(name, data, size);
    const CZeltoImage before = startImage();
    CZeltoImage image = startImage();
    const bool tiff = isTiff(data, size);
    // A piece of a TIFF (its data, a row, a tile, libtiff's tables) holds
    // no more than a few times the file, or than a megabyte for a tiny one.
    const auto bounded = [&](size_t imageBytes) {
        const size_t largest = largestAllocation();
        if (tiff && largest > imageBytes + 8 * size + (size_t(1) << 20))
            ZeltoFuzz::Broken("a TIFF asked for more memory than it holds");
    };
    watchAllocations();
    try {
        CImagePersistence::Load(name.c_str(), image);
    } catch (const GenICam::BadAllocException&) {
        ZeltoFuzz::Broken("a file asked for more memory than it can hold");
    } catch (const GenICam::GenericException&) {
        bounded(0);
        ZS_FUZZ_CHECK(sameImage(image, before));
        return;
    }
    bounded(image.GetImageSize());
    ZS_FUZZ_CHECK(image.IsValid());
    const EPixelType type = image.GetPixelType();
    ZS_FUZZ_CHECK(type == PixelType_Mono8 || type == PixelType_Mono16 || type == PixelType_RGB8packed
                  || type == PixelType_RGB16packed || type == PixelType_BGR8packed || type == PixelType_BGRA8packed);
    ZS_FUZZ_CHECK(image.GetWidth() > 0 && image.GetHeight() > 0);
    ZS_FUZZ_CHECK(image.GetImageSize()
                  == ComputeBufferSize(type, image.GetWidth(), image.GetHeight(), image.GetPaddingX()));
    // No format packs more than 65536 bytes of image into one of the file.
    ZS_FUZZ_CHECK(image.GetImageSize() / 65536 <= size);
    if (image.GetImageSize() > (size_t(1) << 22))
        return;
    if (tiff)
        compareWithLibtiff(name, image);
    if (!CImagePersistence::CanSaveWithoutConversion(ImageFileFormat_Tiff, image))
        return;
    // What was loaded survives a TIFF unchanged.
    const std::string copy = name + ".tiff";
    CImagePersistence::Save(ImageFileFormat_Tiff, copy.c_str(), image);
    CZeltoImage again;
    CImagePersistence::Load(copy.c_str(), again);
    ZS_FUZZ_CHECK(sameImage(again, image));
    ::unlink(copy.c_str());
}

void loadRaw(ZeltoFuzz::Reader in, const std::string& name)
{
    const EPixelType type = ZeltoFuzz::PixelTypeOf(in.u8());
    const uint32_t width = in.u16();
    const uint32_t height = in.u16();
    const size_t padding = in.u8() % 8;
    writeFile(name, in.rest(), in.restSize());
    const CZeltoImage before = startImage();
    CZeltoImage image = startImage();
    try {
        CImagePersistence::LoadRaw(name.c_str(), image, type, width, height, padding);
    } catch (const GenICam::GenericException&) {
        ZS_FUZZ_CHECK(sameImage(image, before));
        return;
    }
    ZS_FUZZ_CHECK(width > 0 && height > 0);
    ZS_FUZZ_CHECK(image.IsValid() && image.GetPixelType() == type && image.GetWidth() == width
                  && image.GetHeight() == height);
    const size_t full = ComputeBufferSize(type, width, height, padding);
    ZS_FUZZ_CHECK(image.GetImageSize() == full);
    ZS_FUZZ_CHECK(in.restSize() <= full);
    ZS_FUZZ_CHECK(in.restSize() + padding >= full); // the last row's padding may be missing
    ZS_FUZZ_CHECK(ZeltoFuzz::SameBytes(image.GetBuffer(), in.rest(), in.restSize()));
}

// The pixels of the input, saved in a format and loaded again.
void saveAndLoad(ZeltoFuzz::Reader in, const std::string& name)
{
    static const EImageFileFormat formats[] = {ImageFileFormat_Bmp, ImageFileFormat_Tiff, ImageFileFormat_Png};
    const EImageFileFormat format = formats[in.u8() % 3];
    const EPixelType type = ZeltoFuzz::PixelTypeOf(in.u8());
    const uint32_t width = 1 + in.u8() % 64;
    const uint32_t height = 1 + in.u8() % 64;
    const size_t padding = in.u8() % 8;
    CZeltoImage image;
    try {
        image.Reset(type, width, height, padding);
    } catch (const GenICam::GenericException&) {
        return; // a type or width no image takes
    }
    // The pixels: the input's bytes over and over (or a ramp without any).
    auto* bytes = static_cast<uint8_t*>(image.GetBuffer());
    for (size_t i = 0; i < image.GetImageSize(); ++i)
        bytes[i] = in.restSize() ? in.rest()[i % in.restSize()] : uint8_t(i * 13 + 7);
    try {
        CImagePersistence::Save(format, name.c_str(), image);
    } catch (const GenICam::GenericException&) {
        // A type the format cannot take even by conversion: nothing written.
        ZS_FUZZ_CHECK(::access(name.c_str(), F_OK) != 0);
        return;
    }
    CZeltoImage loaded;
    CImagePersistence::Load(name.c_str(), loaded);
    ZS_FUZZ_CHECK(loaded.GetWidth() == width && loaded.GetHeight() == height);
    if (!CImagePersistence::CanSaveWithoutConversion(format, image))
        return;
    // The loaders give one type of each kind (RGBa8 comes back as BGRa8):
    // every pixel's values are what was saved.
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const SPixelData a = image.GetPixelData(x, y), b = loaded.GetPixelData(x, y);
            if (a.PixelDataType != b.PixelDataType || a.BitDepth != b.BitDepth
                || !ZeltoFuzz::SameBytes(a.Data, b.Data, sizeof a.Data))
                ZeltoFuzz::Broken("a saved image's pixels came back changed");
        }
    // And where the type is the same, so is every byte of every row.
    if (loaded.GetPixelType() != type)
        return;
    size_t rowBytes = 0;
    ZS_FUZZ_CHECK(ComputeStride(rowBytes, type, width));
    for (uint32_t y = 0; y < height; ++y)
        if (!ZeltoFuzz::SameBytes(loaded.GetRow(y), image.GetRow(y), rowBytes))
            ZeltoFuzz::Broken("a saved image's bytes came back changed");
}

} // namespace

#if defined(ZS_FUZZ_REPLAY) && !defined(ZS_FUZZ_SANITIZED)
namespace {
const bool limited = [] {
    const rlimit limit{rlim_t(1) << 30, rlim_t(1) << 30};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}();
} // namespace
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = folder() + "/input";
    if (size >= 4 && ZeltoFuzz::SameBytes(data, "RAW", 4))
        loadRaw(ZeltoFuzz::Reader(data + 4, size - 4), name);
    else if (size >= 4 && ZeltoFuzz::SameBytes(data, "SAVE", 4))
        saveAndLoad(ZeltoFuzz::Reader(data + 4, size - 4), name);
    else
        loadFile(data, size, name);
    ::unlink(name.c_str());
    return 0;
}
