#include <Zelto/ImagePersistence.h>

#include <GenApi/RegularFile.h>

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include "AtomicFile.h"
#include "Errors.h"
#include "ImageLayout.h"

#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace Zelto {

using namespace Internal;

namespace {

// What a file stores: the pixel type written and whether rows need their
// colour order swapped on the way (BGRa8 in RGBA files).
struct Stored
{
    EPixelType type;
    bool swapRedBlue;
};

Stored storedType(EImageFileFormat format, EPixelType type)
{
    if (format == ImageFileFormat_Bmp) {
        if (type == PixelType_Mono8 || type == PixelType_BGR8packed || type == PixelType_BGRA8packed)
            return {type, false};
        if (type == PixelType_RGBA8packed)
            return {PixelType_BGRA8packed, false};
        return {IsMono(type) ? PixelType_Mono8 : PixelType_BGR8packed, false};
    }
    // TIFF and PNG hold grey, RGB and RGBA of 8 and 16 bits.
    switch (type) {
    case PixelType_Mono8:
    case PixelType_Mono16:
    case PixelType_RGB8packed:
    case PixelType_RGB16packed:
    case PixelType_RGBA8packed:
        return {type, false};
    case PixelType_BGRA8packed:
        return {PixelType_BGRA8packed, true};
    default:
        break;
    }
    const bool deep = BitDepth(type) > 8 && !IsYUV(type);
    if (IsMono(type))
        return {deep ? PixelType_Mono16 : PixelType_Mono8, false};
    return {deep ? PixelType_RGB16packed : PixelType_RGB8packed, false};
}

// The image in the form the file stores, top row first; converts when needed.
struct Prepared
{
    CZeltoImage converted;
    const uint8_t* data = nullptr;
    size_t stride = 0;
    EPixelType type = PixelType_Undefined;
    bool swapRedBlue = false;
    bool bottomUp = false;
    // Bits of each 16-bit sample that carry the camera's value (its top
    // ones, as the converter aligns them); 0 when all do.
    uint32_t significantBits = 0;

    const uint8_t* row(uint32_t y, uint32_t height) const
    {
        return data + size_t(bottomUp ? height - 1 - y : y) * stride;
    }
};

Prepared prepare(EImageFileFormat format, const void* buffer, size_t bufferSize, EPixelType pixelType, uint32_t width,
                 uint32_t height, size_t paddingX, EImageOrientation orientation)
{
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    CheckBuffer(layout, buffer, bufferSize, "image buffer");
    if (width == 0 || height == 0)
        ThrowInvalidArgument("An image of " + std::to_string(width) + "x" + std::to_string(height)
                             + " pixels cannot be saved.");
    Prepared prepared;
    const Stored stored = storedType(format, pixelType);
    prepared.type = stored.type;
    prepared.swapRedBlue = stored.swapRedBlue;
    if (stored.type == pixelType) {
        prepared.data = static_cast<const uint8_t*>(buffer);
        prepared.stride = layout.stride;
        prepared.bottomUp = orientation == ImageOrientation_BottomUp;
        return prepared;
    }
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(stored.type);
    converter.SetOutputOrientation(OutputOrientation_TopDown);
    converter.Convert(prepared.converted, buffer, bufferSize, pixelType, width, height, paddingX, orientation);
    prepared.data = static_cast<const uint8_t*>(prepared.converted.GetBuffer());
    prepared.converted.GetStride(prepared.stride);
    if (BitDepth(stored.type) == 16 && BitDepth(pixelType) < 16)
        prepared.significantBits = BitDepth(pixelType);
    return prepared;
}

void putLe16(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void putLe32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t getLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t getLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// ---- BMP ---------------------------------------------------------------

void saveBmp(CAtomicFile& file, const Prepared& image, uint32_t width, uint32_t height)
{
    const uint32_t bits = BitPerPixel(image.type);
    const uint64_t rowBytes = (uint64_t(width) * bits / 8 + 3) & ~uint64_t(3);
    const uint32_t paletteBytes = bits == 8 ? 256 * 4 : 0;
    const uint64_t fileSize = 14 + 40 + paletteBytes + rowBytes * height;
    if (fileSize > 0xFFFFFFFFu)
        ThrowInvalidArgument("The image is too large for a BMP file.");
    std::vector<uint8_t> header(14 + 40 + paletteBytes, 0);
    header[0] = 'B';
    header[1] = 'M';
    putLe32(header, 2, static_cast<uint32_t>(fileSize));
    putLe32(header, 10, 14 + 40 + paletteBytes);
    putLe32(header, 14, 40);
    putLe32(header, 18, width);
    putLe32(header, 22, height); // positive: rows bottom-up
    putLe16(header, 26, 1);
    putLe16(header, 28, bits);
    putLe32(header, 34, static_cast<uint32_t>(rowBytes * height));
    putLe32(header, 38, 2835); // 72 dpi
    putLe32(header, 42, 2835);
    if (bits == 8) {
        putLe32(header, 46, 256);
        for (uint32_t i = 0; i < 256; ++i)
            putLe32(header, 54 + 4 * i, i | (i << 8) | (i << 16));
    }
    file.write(header.data(), header.size());
    std::vector<uint8_t> row(rowBytes, 0);
    const size_t pixelBytes = size_t(width) * bits / 8;
    for (uint32_t y = height; y-- > 0;) {
        std::memcpy(row.data(), image.row(y, height), pixelBytes);
        file.write(row.data(), row.size());
    }
}

void loadBmp(const std::vector<uint8_t>& data, IReusableImage& image, const std::string& name)
{
    auto bad = [&](const std::string& why) { ThrowRuntime("The file '" + name + "' is not a valid BMP file: " + why); };
    if (data.size() < 54)
        bad("it is too short.");
    const uint32_t offset = getLe32(&data[10]);
    const uint32_t headerSize = getLe32(&data[14]);
    const int32_t width = static_cast<int32_t>(getLe32(&data[18]));
    const int32_t rawHeight = static_cast<int32_t>(getLe32(&data[22]));
    const uint16_t bits = getLe16(&data[28]);
    const uint32_t compression = getLe32(&data[30]);
    uint32_t colours = getLe32(&data[46]);
    if (headerSize < 40 || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        bad("its header is damaged.");
    if (!(compression == 0 || (compression == 3 && bits == 32)))
        bad("compressed BMP files are not supported.");
    if (bits != 8 && bits != 24 && bits != 32)
        bad(std::to_string(bits) + "-bit BMP files are not supported.");
    const bool bottomUp = rawHeight > 0;
    const uint32_t height = static_cast<uint32_t>(bottomUp ? rawHeight : -int64_t(rawHeight));
    const uint64_t rowBytes = (uint64_t(width) * bits / 8 + 3) & ~uint64_t(3);
    if (offset > data.size() || rowBytes * height > data.size() - offset)
        bad("the pixel data is truncated.");

    EPixelType type = bits == 8 ? PixelType_Mono8 : (bits == 24 ? PixelType_BGR8packed : PixelType_BGRA8packed);
    const uint8_t* palette = data.data() + 14 + headerSize;
    bool greyPalette = true;
    if (bits == 8) {
        if (colours == 0 || colours > 256)
            colours = 256;
        if (14 + uint64_t(headerSize) + colours * 4 > offset)
            bad("the colour table is truncated.");
        for (uint32_t i = 0; i < colours && greyPalette; ++i)
            greyPalette = palette[4 * i] == i && palette[4 * i + 1] == i && palette[4 * i + 2] == i;
        if (!greyPalette)
            type = PixelType_BGR8packed;
    }
    image.Reset(type, static_cast<uint32_t>(width), height, 0, ImageOrientation_TopDown);
    size_t stride = 0;
    image.GetStride(stride);
    uint8_t* out = static_cast<uint8_t*>(image.GetBuffer());
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = data.data() + offset + rowBytes * (bottomUp ? height - 1 - y : y);
        uint8_t* dst = out + size_t(y) * stride;
        if (bits == 8 && !greyPalette) {
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t index = std::min<uint32_t>(in[x], colours - 1);
                std::memcpy(dst + 3 * size_t(x), palette + 4 * index, 3);
            }
        } else {
            std::memcpy(dst, in, size_t(width) * bits / 8);
        }
    }
}

// ---- PNG ---------------------------------------------------------------

struct PngContext
{
    int fd = -1;
    const std::vector<uint8_t>* input = nullptr;
    size_t readOffset = 0;
    char error[256] = {};
};

void pngError(png_structp png, png_const_charp message)
{
    auto* context = static_cast<PngContext*>(png_get_error_ptr(png));
    std::snprintf(context->error, sizeof context->error, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngWrite(png_structp png, png_bytep data, png_size_t size)
{
    auto* context = static_cast<PngContext*>(png_get_io_ptr(png));
    while (size > 0) {
        const ssize_t written = ::write(context->fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            png_error(png, std::strerror(errno));
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void pngFlush(png_structp) {}

// Plain data only between setjmp and its end: libpng reports errors by
// jumping back, which skips destructors.
bool writePng(PngContext& context, const uint8_t* const* rows, uint32_t width, uint32_t height, int colourType,
              int bitDepth, uint32_t significantBits)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, pngError, pngWarning);
    if (!png) {
        std::snprintf(context.error, sizeof context.error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &context, pngWrite, pngFlush);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3); // every frame may be saved: favour speed
    if (significantBits > 0) {
        // A 10- or 12-bit camera's samples fill the top bits of 16: readers
        // that care can take them back to the camera's values.
        png_color_8 significant{};
        const auto bits = static_cast<png_byte>(significantBits);
        significant.red = significant.green = significant.blue = significant.gray = bits;
        png_set_sBIT(png, info, &significant);
    }
    png_write_info(png, info);
    if (bitDepth == 16)
        png_set_swap(png); // our samples are little-endian
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

void savePng(CAtomicFile& file, const Prepared& image, uint32_t width, uint32_t height)
{
    int colourType = PNG_COLOR_TYPE_GRAY;
    int bitDepth = 8;
    switch (image.type) {
    case PixelType_Mono16:
        bitDepth = 16;
        break;
    case PixelType_RGB8packed:
        colourType = PNG_COLOR_TYPE_RGB;
        break;
    case PixelType_RGB16packed:
        colourType = PNG_COLOR_TYPE_RGB;
        bitDepth = 16;
        break;
    case PixelType_RGBA8packed:
    case PixelType_BGRA8packed:
        colourType = PNG_COLOR_TYPE_RGB_ALPHA;
        break;
    default:
        break;
    }
    // Rows in file order; BGRa8 swapped into RGBA copies.
    std::vector<const uint8_t*> rows(height);
    std::vector<uint8_t> swapped;
    if (image.swapRedBlue) {
        swapped.resize(size_t(width) * 4 * height);
        for (uint32_t y = 0; y < height; ++y) {
            const uint8_t* in = image.row(y, height);
            uint8_t* out = swapped.data() + size_t(y) * width * 4;
            for (uint32_t x = 0; x < width; ++x) {
                out[4 * x] = in[4 * x + 2];
                out[4 * x + 1] = in[4 * x + 1];
                out[4 * x + 2] = in[4 * x];
                out[4 * x + 3] = in[4 * x + 3];
            }
            rows[y] = out;
        }
    } else {
        for (uint32_t y = 0; y < height; ++y)
            rows[y] = image.row(y, height);
    }
    PngContext context;
    context.fd = file.fd();
    if (!writePng(context, rows.data(), width, height, colourType, bitDepth, image.significantBits))
        ThrowRuntime("Cannot write the PNG file '" + file.target() + "': " + context.error + ".");
}

void pngRead(png_structp png, png_bytep data, png_size_t size)
{
    auto* context = static_cast<PngContext*>(png_get_io_ptr(png));
    if (context->input->size() - context->readOffset < size)
        png_error(png, "the file is truncated");
    std::memcpy(data, context->input->data() + context->readOffset, size);
    context->readOffset += size;
}

struct PngHeader
{
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
};

bool readPngHeader(PngContext& context, png_structp& png, png_infop& info, PngHeader& header)
{
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, pngError, pngWarning);
    if (!png) {
        std::snprintf(context.error, sizeof context.error, "out of memory");
        return false;
    }
    info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &context, pngRead);
    png_set_user_limits(png, 1u << 20, 1u << 20);
    png_read_info(png, info);
    // Palettes become RGB and low-depth grey 8 bits; alpha is kept only
    // where a pixel type holds it (8-bit RGBA).
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    const int fileColourType = png_get_color_type(png, info);
    const bool deep = png_get_bit_depth(png, info) == 16;
    // A transparency chunk expands to alpha: grey and 16-bit RGB have no
    // pixel type with alpha, so theirs is dropped like an alpha channel.
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (fileColourType == PNG_COLOR_TYPE_GRAY_ALPHA || (fileColourType == PNG_COLOR_TYPE_RGB_ALPHA && deep)
        || (transparency && (fileColourType == PNG_COLOR_TYPE_GRAY || (fileColourType == PNG_COLOR_TYPE_RGB && deep))))
        png_set_strip_alpha(png);
    png_read_update_info(png, info);
    header.width = png_get_image_width(png, info);
    header.height = png_get_image_height(png, info);
    header.bitDepth = png_get_bit_depth(png, info);
    header.colourType = png_get_color_type(png, info);
    return true;
}

bool readPngRows(PngContext& context, png_structp& png, png_infop& info, uint8_t* const* rows)
{
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    if (png_get_bit_depth(png, info) == 16)
        png_set_swap(png);
    png_read_image(png, const_cast<png_bytepp>(rows));
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    (void)context;
    return true;
}

void loadPng(const std::vector<uint8_t>& data, IReusableImage& image, const std::string& name)
{
    PngContext context;
    context.input = &data;
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngHeader header;
    if (!readPngHeader(context, png, info, header))
        ThrowRuntime("The file '" + name + "' is not a valid PNG file: " + context.error + ".");
    EPixelType type = PixelType_Undefined;
    const bool deep = header.bitDepth == 16;
    switch (header.colourType) {
    case PNG_COLOR_TYPE_GRAY:
        type = deep ? PixelType_Mono16 : PixelType_Mono8;
        break;
    case PNG_COLOR_TYPE_RGB:
        type = deep ? PixelType_RGB16packed : PixelType_RGB8packed;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        type = deep ? PixelType_Undefined : PixelType_BGRA8packed;
        break;
    default:
        break;
    }
    if (type == PixelType_Undefined) {
        png_destroy_read_struct(&png, &info, nullptr);
        ThrowRuntime("The PNG file '" + name + "' has a pixel layout that is not supported.");
    }
    try {
        image.Reset(type, header.width, header.height, 0, ImageOrientation_TopDown);
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    size_t stride = 0;
    image.GetStride(stride);
    std::vector<uint8_t*> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y)
        rows[y] = static_cast<uint8_t*>(image.GetBuffer()) + size_t(y) * stride;
    if (!readPngRows(context, png, info, rows.data()))
        ThrowRuntime("The file '" + name + "' is not a valid PNG file: " + context.error + ".");
    if (type == PixelType_BGRA8packed) {
        for (uint8_t* row : rows)
            for (png_uint_32 x = 0; x < header.width; ++x)
                std::swap(row[4 * x], row[4 * x + 2]);
    }
}

// ---- TIFF --------------------------------------------------------------

thread_local std::string t_tiffError;

void tiffError(const char* module, const char* format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    t_tiffError = module ? std::string(module) + ": " + text : std::string(text);
}

void tiffWarning(const char*, const char*, va_list) {}

void installTiffHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(tiffError);
        TIFFSetWarningHandler(tiffWarning);
    });
}

void saveTiff(CAtomicFile& file, const Prepared& image, uint32_t width, uint32_t height)
{
    installTiffHandlers();
    t_tiffError.clear();
    TIFF* tiff = TIFFFdOpen(file.fd(), file.target().c_str(), "w");
    if (!tiff)
        ThrowRuntime("Cannot write the TIFF file '" + file.target() + "': " + t_tiffError + ".");
    const uint16_t samples = static_cast<uint16_t>(SamplesPerPixel(image.type));
    const uint16_t bits = static_cast<uint16_t>(BitDepth(image.type) > 8 ? 16 : 8);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, samples == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    // Required of every baseline TIFF; 72 dpi, as the BMP files say.
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 72.0f);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 72.0f);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (samples == 4) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    const size_t rowBytes = size_t(width) * samples * bits / 8;
    std::vector<uint8_t> row(rowBytes);
    bool ok = true;
    for (uint32_t y = 0; y < height && ok; ++y) {
        const uint8_t* in = image.row(y, height);
        std::memcpy(row.data(), in, rowBytes);
        if (image.swapRedBlue)
            for (uint32_t x = 0; x < width; ++x)
                std::swap(row[4 * x], row[4 * x + 2]);
        ok = TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
    }
    // TIFFClose writes the directory; the descriptor stays ours.
    ok = TIFFFlush(tiff) == 1 && ok;
    TIFFCleanup(tiff);
    if (!ok)
        ThrowRuntime("Cannot write the TIFF file '" + file.target() + "': " + t_tiffError + ".");
}

// The compressions the loader decodes, and the most one byte of a strip's
// data can unpack to with each (deflate 1032, LZW codes of at least 9 bits
// for at most 4096 bytes, PackBits 128 bytes from 2), a first bound that the
// decoding itself then measures; 0 for a compression it does not decode.
uint64_t tiffUnpackRatio(uint16_t compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
        return 1;
    case COMPRESSION_PACKBITS:
        return 64;
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE:
        return 1032;
    case COMPRESSION_LZW:
        return 4096;
    default:
        return 0;
    }
}

// What a user knows a compression the loader does not decode by.
std::string tiffCompressionName(uint16_t compression)
{
    switch (compression) {
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
        return "CCITT run-length encoding";
    case COMPRESSION_CCITTFAX3:
        return "CCITT Group 3 fax encoding";
    case COMPRESSION_CCITTFAX4:
        return "CCITT Group 4 fax encoding";
    case COMPRESSION_OJPEG:
        return "old-style JPEG";
    case COMPRESSION_JPEG:
        return "JPEG";
    case COMPRESSION_JBIG:
        return "JBIG";
    case COMPRESSION_JP2000:
        return "JPEG 2000";
    case COMPRESSION_LZMA:
        return "LZMA";
    case COMPRESSION_ZSTD:
        return "Zstandard";
    case COMPRESSION_WEBP:
        return "WebP";
    case COMPRESSION_JXL:
        return "JPEG XL";
    case COMPRESSION_LERC:
        return "LERC";
    default:
        return "an unknown method (code " + std::to_string(compression) + ")";
    }
}

// Why a sample format other than unsigned integers is not read.
std::string tiffSampleFormatText(uint16_t format)
{
    switch (format) {
    case SAMPLEFORMAT_INT:
        return "signed integer samples";
    case SAMPLEFORMAT_IEEEFP:
        return "floating-point samples";
    case SAMPLEFORMAT_COMPLEXINT:
    case SAMPLEFORMAT_COMPLEXIEEEFP:
        return "complex samples";
    default:
        return "samples of an unknown format (code " + std::to_string(format) + ")";
    }
}

// The header names the image's size, the strips (or tiles) hold its data:
// before the image is allocated, its data must lie inside the file and be
// enough for that size, so that a small damaged file cannot ask for
// gigabytes. Bytes that several strips name count once: strips that all
// name the same bytes hold no more than those bytes do.
void checkTiffHoldsImage(TIFF* tiff, const std::string& name, uint64_t imageBytes)
{
    struct stat info
    {};
    if (fstat(TIFFFileno(tiff), &info) != 0)
        ThrowRuntime("Cannot read the TIFF file '" + name + "': " + std::strerror(errno) + ".");
    const uint64_t fileSize = uint64_t(info.st_size);
    const bool tiled = TIFFIsTiled(tiff) != 0;
    const uint32_t pieces = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    const std::string damaged = "The TIFF file '" + name + "' is damaged: ";
    const std::string image = "an image of " + std::to_string(imageBytes) + " bytes.";
    if (pieces == 0 || pieces > fileSize) // every strip or tile holds a byte at least
        ThrowRuntime(damaged + "its " + std::to_string(fileSize) + " bytes cannot hold " + image);
    std::vector<std::pair<uint64_t, uint64_t>> ranges; // [begin, end) of each strip's bytes
    ranges.reserve(pieces);
    for (uint32_t i = 0; i < pieces; ++i) {
        int failed = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, i, &failed);
        const uint64_t count = failed ? 0 : TIFFGetStrileByteCountWithErr(tiff, i, &failed);
        if (failed || offset > fileSize || count > fileSize - offset)
            ThrowRuntime(damaged + "its image data lie beyond the end of the file.");
        if (count > 0)
            ranges.emplace_back(offset, offset + count);
    }
    std::sort(ranges.begin(), ranges.end());
    uint64_t stored = 0, covered = 0; // the bytes counted so far end at covered
    for (const auto& range : ranges) {
        const uint64_t begin = std::max(range.first, covered);
        if (range.second > begin)
            stored += range.second - begin;
        covered = std::max(covered, range.second);
    }
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    const uint64_t ratio = tiffUnpackRatio(compression);
    if (stored < imageBytes / ratio + (imageBytes % ratio != 0))
        ThrowRuntime(damaged + "its " + std::to_string(stored) + " bytes of image data cannot hold " + image);
}

// Compressed data unpack to what they hold only when decoded: each strip is
// decoded row by row (each tile whole) into a buffer of one row (tile)
// before the image is allocated, so that data that do not decode to the
// whole image cost no more than that buffer.
void checkTiffDecodes(TIFF* tiff, const std::string& name, uint32_t width, uint32_t height, size_t pieceBytes)
{
    // (libtiff's own words, which name its functions, go to standard error)
    const auto refuse = [&] {
        if (!t_tiffError.empty())
            std::fprintf(stderr, "Zelto: reading the TIFF file '%s': %s\n", name.c_str(), t_tiffError.c_str());
        ThrowRuntime("The TIFF file '" + name + "' is damaged: its image data do not decode to the image of "
                     + std::to_string(width) + " x " + std::to_string(height) + " pixels that it names.");
    };
    std::vector<uint8_t> piece(pieceBytes);
    if (TIFFIsTiled(tiff)) {
        for (uint32_t i = 0; i < TIFFNumberOfTiles(tiff); ++i) {
            t_tiffError.clear();
            if (TIFFReadEncodedTile(tiff, i, piece.data(), tmsize_t(pieceBytes)) != tmsize_t(pieceBytes))
                refuse();
        }
        return;
    }
    for (uint32_t y = 0; y < height; ++y) {
        t_tiffError.clear();
        if (TIFFReadScanline(tiff, piece.data(), y, 0) != 1)
            refuse();
    }
}

void loadTiff(const std::string& name, IReusableImage& image)
{
    installTiffHandlers();
    t_tiffError.clear();
    TIFF* tiff = TIFFOpen(name.c_str(), "r");
    if (!tiff)
        ThrowRuntime("The file '" + name + "' is not a valid TIFF file: " + t_tiffError + ".");
    struct Closer
    {
        TIFF* t;
        ~Closer() { TIFFClose(t); }
    } closer{tiff};
    uint16_t compression = COMPRESSION_NONE, sampleFormat = SAMPLEFORMAT_UINT, orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (tiffUnpackRatio(compression) == 0)
        ThrowRuntime("The TIFF file '" + name + "' is compressed with " + tiffCompressionName(compression)
                     + ", which is not supported.");
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    if (sampleFormat != SAMPLEFORMAT_UINT && sampleFormat != SAMPLEFORMAT_VOID)
        ThrowRuntime("The TIFF file '" + name + "' holds " + tiffSampleFormatText(sampleFormat)
                     + ", which are not supported.");
    // Rows stored bottom-up are turned; a mirrored or turned image is not.
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    if (orientation != ORIENTATION_TOPLEFT && orientation != ORIENTATION_BOTLEFT)
        ThrowRuntime("The TIFF file '" + name + "' is stored mirrored or rotated (orientation "
                     + std::to_string(orientation) + "), which is not supported.");
    const bool bottomUp = orientation == ORIENTATION_BOTLEFT;
    uint32_t width = 0, height = 0;
    uint16_t samples = 1, bits = 1, planar = PLANARCONFIG_CONTIG, photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    EPixelType type = PixelType_Undefined;
    if (planar == PLANARCONFIG_CONTIG && (bits == 8 || bits == 16)) {
        if (samples == 1 && photometric == PHOTOMETRIC_MINISBLACK)
            type = bits == 8 ? PixelType_Mono8 : PixelType_Mono16;
        else if (samples == 3 && photometric == PHOTOMETRIC_RGB)
            type = bits == 8 ? PixelType_RGB8packed : PixelType_RGB16packed;
        else if (samples == 4 && photometric == PHOTOMETRIC_RGB && bits == 8)
            type = PixelType_BGRA8packed;
    }
    if (type == PixelType_Undefined || width == 0 || height == 0)
        ThrowRuntime("The TIFF file '" + name + "' has a pixel layout that is not supported.");
    const size_t pixelBytes = size_t(samples) * bits / 8;
    const size_t rowBytes = size_t(width) * pixelBytes;
    const bool tiled = TIFFIsTiled(tiff) != 0;
    uint32_t tileWidth = 0, tileLength = 0;
    if (tiled) {
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
        // Tiles are multiples of 16 pixels and may be larger than a small
        // image (256 x 256 is a common size); a tile is decoded whole, so
        // none may be much larger than the image or than that.
        constexpr uint64_t AnyTileSide = 1024;
        const auto fits = [&](uint32_t side, uint32_t extent) {
            return side > 0 && side <= std::max<uint64_t>(uint64_t(extent) + 15, AnyTileSide);
        };
        if (!fits(tileWidth, width) || !fits(tileLength, height)
            || TIFFTileSize(tiff) != tmsize_t(size_t(tileWidth) * tileLength * pixelBytes))
            ThrowRuntime("The TIFF file '" + name + "' is damaged: its tiles of " + std::to_string(tileWidth) + " x "
                         + std::to_string(tileLength) + " pixels do not fit its image of " + std::to_string(width)
                         + " x " + std::to_string(height) + ".");
    } else {
        const tmsize_t scanline = TIFFScanlineSize(tiff);
        if (scanline <= 0 || size_t(scanline) < rowBytes)
            ThrowRuntime("The TIFF file '" + name + "' is damaged.");
    }
    checkTiffHoldsImage(tiff, name, uint64_t(rowBytes) * height);
    if (compression != COMPRESSION_NONE)
        checkTiffDecodes(tiff, name, width, height,
                         tiled ? size_t(tileWidth) * tileLength * pixelBytes : size_t(TIFFScanlineSize(tiff)));
    image.Reset(type, width, height, 0, ImageOrientation_TopDown);
    size_t stride = 0;
    image.GetStride(stride);
    auto* pixels = static_cast<uint8_t*>(image.GetBuffer());
    if (tiled) {
        std::vector<uint8_t> tile(size_t(tileWidth) * tileLength * pixelBytes);
        // (in 64 bits: the last tile may reach past the largest 32-bit row or column)
        for (uint64_t ty = 0; ty < height; ty += tileLength) {
            for (uint64_t tx = 0; tx < width; tx += tileWidth) {
                if (TIFFReadTile(tiff, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0) < 0)
                    ThrowRuntime("Cannot read the TIFF file '" + name + "': " + t_tiffError + ".");
                const size_t bytes = size_t(std::min<uint64_t>(tileWidth, width - tx)) * pixelBytes;
                for (uint64_t y = ty; y < std::min<uint64_t>(height, ty + tileLength); ++y)
                    std::memcpy(pixels + size_t(bottomUp ? height - 1 - y : y) * stride + size_t(tx) * pixelBytes,
                                tile.data() + size_t(y - ty) * tileWidth * pixelBytes, bytes);
            }
        }
    } else {
        std::vector<uint8_t> row(static_cast<size_t>(TIFFScanlineSize(tiff)));
        for (uint32_t y = 0; y < height; ++y) {
            if (TIFFReadScanline(tiff, row.data(), y, 0) != 1)
                ThrowRuntime("Cannot read the TIFF file '" + name + "': " + t_tiffError + ".");
            std::memcpy(pixels + size_t(bottomUp ? height - 1 - y : y) * stride, row.data(), rowBytes);
        }
    }
    if (type == PixelType_BGRA8packed)
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                std::swap(pixels[size_t(y) * stride + 4 * x], pixels[size_t(y) * stride + 4 * x + 2]);
}

std::vector<uint8_t> readWholeFile(const std::string& name, size_t limit)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        ThrowRuntime("Cannot open the file '" + name + "': " + std::strerror(errno) + ".");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || uint64_t(size) > limit)
        ThrowRuntime("The file '" + name + "' is too large.");
    in.seekg(0);
    std::vector<uint8_t> data(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size))
        ThrowRuntime("Cannot read the file '" + name + "'.");
    return data;
}

// Decodes into an image of its own and hands the result over only when the
// whole file was read: a failed load leaves the caller's image as it was.
template <typename Decode>
void loadStaged(IReusableImage& image, Decode&& decode)
{
    CZeltoImage staging;
    decode(staging);
    image.Reset(staging.GetPixelType(), staging.GetWidth(), staging.GetHeight(), staging.GetPaddingX(),
                staging.GetOrientation());
    std::memcpy(image.GetBuffer(), staging.GetBuffer(), std::min(staging.GetImageSize(), image.GetImageSize()));
}

} // namespace

namespace {

// Writes the file through a temporary one beside it and renames it over the
// target, flushed as the options ask; a partial file that the disk does not
// let go is named in the options.
template <typename Write>
void saveAtomically(const char* fileName, CImagePersistenceOptions* options, std::string* leftover, Write&& write)
{
    CAtomicFile file(fileName);
    file.setFlush(!options || options->GetFlushEachFile());
    try {
        write(file);
        file.commit();
    } catch (...) {
        file.discard();
        if (leftover)
            *leftover = file.leftover();
        throw;
    }
}

} // namespace

void CImagePersistence::Save(EImageFileFormat format, const char* fileName, const void* buffer, size_t bufferSize,
                             EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                             EImageOrientation orientation, CImagePersistenceOptions* options)
{
    std::string* leftover = options ? &options->m_leftoverFile : nullptr;
    if (leftover)
        leftover->clear();
    if (!fileName || !*fileName)
        ThrowInvalidArgument("The file name is empty.");
    if (format != ImageFileFormat_Bmp && format != ImageFileFormat_Tiff && format != ImageFileFormat_Png
        && format != ImageFileFormat_Raw)
        ThrowInvalidArgument("Unsupported image file format " + std::to_string(int(format)) + ".");

    if (format == ImageFileFormat_Raw) {
        if (width == 0 || height == 0)
            ThrowInvalidArgument("The image has no pixels (" + std::to_string(width) + " x " + std::to_string(height)
                                 + "); there is nothing to save.");
        const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
        CheckBuffer(layout, buffer, bufferSize, "image buffer");
        saveAtomically(fileName, options, leftover,
                       [&](CAtomicFile& file) { file.write(buffer, std::min(layout.fullSize, bufferSize)); });
        return;
    }
    // Check and convert before the file exists, so a refused image creates nothing.
    const Prepared image = prepare(format, buffer, bufferSize, pixelType, width, height, paddingX, orientation);
    saveAtomically(fileName, options, leftover, [&](CAtomicFile& file) {
        switch (format) {
        case ImageFileFormat_Bmp:
            saveBmp(file, image, width, height);
            break;
        case ImageFileFormat_Tiff:
            saveTiff(file, image, width, height);
            break;
        default:
            savePng(file, image, width, height);
            break;
        }
    });
}

void CImagePersistence::Save(EImageFileFormat format, const char* fileName, const IImage& image,
                             CImagePersistenceOptions* options)
{
    if (!image.IsValid())
        ThrowInvalidArgument("The image to save is not valid.");
    Save(format, fileName, image.GetBuffer(), image.GetImageSize(), image.GetPixelType(), image.GetWidth(),
         image.GetHeight(), image.GetPaddingX(), image.GetOrientation(), options);
}

bool CImagePersistence::CanSaveWithoutConversion(EImageFileFormat format, EPixelType pixelType, uint32_t, uint32_t,
                                                 size_t, EImageOrientation)
{
    if (format == ImageFileFormat_Raw)
        return IsKnownPixelType(pixelType);
    if (format != ImageFileFormat_Bmp && format != ImageFileFormat_Tiff && format != ImageFileFormat_Png)
        return false;
    return IsKnownPixelType(pixelType) && storedType(format, pixelType).type == pixelType;
}

bool CImagePersistence::CanSaveWithoutConversion(EImageFileFormat format, const IImage& image)
{
    return image.IsValid()
        && CanSaveWithoutConversion(format, image.GetPixelType(), image.GetWidth(), image.GetHeight(),
                                    image.GetPaddingX(), image.GetOrientation());
}

void CImagePersistence::Load(const char* fileName, IReusableImage& image)
{
    if (!fileName || !*fileName)
        ThrowInvalidArgument("The file name is empty.");
    const std::string name(fileName);
    std::string why;
    if (!GenApi::IsRegularFile(name, &why))
        ThrowRuntime("Cannot load the image '" + name + "': it " + why + ".");
    unsigned char magic[8] = {};
    {
        std::ifstream in(name, std::ios::binary);
        if (!in)
            ThrowRuntime("Cannot open the file '" + name + "': " + std::strerror(errno) + ".");
        in.read(reinterpret_cast<char*>(magic), sizeof magic);
    }
    // Classic TIFF (42) and BigTIFF (43), in either byte order.
    if ((magic[0] == 'I' && magic[1] == 'I' && (magic[2] == 42 || magic[2] == 43) && magic[3] == 0)
        || (magic[0] == 'M' && magic[1] == 'M' && magic[2] == 0 && (magic[3] == 42 || magic[3] == 43))) {
        loadStaged(image, [&](IReusableImage& staging) { loadTiff(name, staging); });
        return;
    }
    const size_t limit = size_t(1) << 31;
    if (png_sig_cmp(magic, 0, 8) == 0) {
        const std::vector<uint8_t> data = readWholeFile(name, limit);
        loadStaged(image, [&](IReusableImage& staging) { loadPng(data, staging, name); });
        return;
    }
    if (magic[0] == 'B' && magic[1] == 'M') {
        loadBmp(readWholeFile(name, limit), image, name);
        return;
    }
    ThrowRuntime("The file '" + name + "' is no BMP, TIFF or PNG file.");
}

void CImagePersistence::LoadRaw(const char* fileName, IReusableImage& image, EPixelType pixelType, uint32_t width,
                                uint32_t height, size_t paddingX)
{
    if (!fileName || !*fileName)
        ThrowInvalidArgument("The file name is empty.");
    if (width == 0 || height == 0)
        ThrowInvalidArgument("An image of " + std::to_string(width) + " x " + std::to_string(height)
                             + " pixels has no pixels to load.");
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    const std::vector<uint8_t> data = readWholeFile(fileName, layout.fullSize);
    if (data.size() < layout.minSize)
        ThrowRuntime("The raw file '" + std::string(fileName) + "' holds " + std::to_string(data.size())
                     + " bytes; the image needs " + std::to_string(layout.minSize) + ".");
    image.Reset(pixelType, width, height, paddingX, ImageOrientation_TopDown);
    std::memcpy(image.GetBuffer(), data.data(), std::min(data.size(), image.GetImageSize()));
}

} // namespace Zelto
