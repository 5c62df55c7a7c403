#include <Zelto/ImagePersistence.h>

#include <GenApi/RegularFile.h>

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include "AtomicFile.h"
#include "Errors.h"
#include "ImageLayout.h"

#include <GenICam/GCException.h>

#include <png.h>
#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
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

// ---- Reading a file ----------------------------------------------------

// A file being loaded. It is read with pread and never mapped, so that a
// file cut short under the loader (on a share, in a folder a camera writes
// into, a copy in progress) gives a short read rather than a signal; what
// it was like when opened tells whether it changed while it was read.
class CSourceFile
{
public:
    explicit CSourceFile(const std::string& name) : m_name(name), m_fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0 || ::fstat(m_fd, &m_opened) != 0) {
            const int error = errno;
            if (m_fd >= 0)
                ::close(m_fd);
            ThrowRuntime("Cannot open the file '" + m_name + "': " + std::strerror(error) + ".");
        }
    }
    ~CSourceFile() { ::close(m_fd); }
    CSourceFile(const CSourceFile&) = delete;
    CSourceFile& operator=(const CSourceFile&) = delete;

    const std::string& name() const { return m_name; }
    uint64_t size() const { return uint64_t(m_opened.st_size); }

    // Up to `bytes` at `offset`: fewer past the end of the file as it was
    // opened, or where it has changed since or cannot be read.
    size_t read(void* buffer, size_t bytes, uint64_t offset)
    {
        size_t done = 0;
        while (done < bytes) {
            const ssize_t got = ::pread(m_fd, static_cast<uint8_t*>(buffer) + done, bytes - done, off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && m_error == 0)
                m_error = errno;
            if (got <= 0)
                break;
            done += size_t(got);
        }
        if (done < bytes && offset + done < size())
            m_cutShort = true;
        return done;
    }

    // Runs the reading of the file as a file of that kind ("TIFF"): where
    // the file could not be read, or changed while it was read, that is the
    // reason it is refused, whatever the reading made of it; memory that
    // could not be had is the library's out-of-memory exception.
    template <typename Read>
    void readUnchanged(const char* kind, Read&& read)
    {
        try {
            read();
        } catch (const GenICam::GenericException&) {
            checkUnchanged(kind);
            throw;
        } catch (const std::bad_alloc&) {
            checkUnchanged(kind);
            ThrowBadAlloc("There is not enough memory to load the image '" + m_name + "'.");
        }
        checkUnchanged(kind);
    }

private:
    void checkUnchanged(const char* kind) const
    {
        const std::string cannot = std::string("Cannot read the ") + kind + " file '" + m_name + "': ";
        if (m_error != 0)
            ThrowRuntime(cannot + std::strerror(m_error) + ".");
        struct stat now
        {};
        if (m_cutShort || ::fstat(m_fd, &now) != 0 || now.st_size != m_opened.st_size
            || now.st_mtim.tv_sec != m_opened.st_mtim.tv_sec || now.st_mtim.tv_nsec != m_opened.st_mtim.tv_nsec)
            ThrowRuntime(cannot + "it changed while it was read.");
    }

    std::string m_name;
    int m_fd;
    struct stat m_opened
    {};
    bool m_cutShort = false;
    int m_error = 0;
};

[[noreturn]] void throwNoMemory(const std::string& name, uint64_t bytes)
{
    ThrowBadAlloc("There is not enough memory to load the image '" + name + "': " + std::to_string(bytes)
                  + " bytes were asked for.");
}

// What a loader allocates for a file: a failure is the library's
// out-of-memory exception, naming the file and the size asked.
template <typename Allocate>
auto allocating(const std::string& name, uint64_t bytes, Allocate&& allocate) -> decltype(allocate())
{
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        throwNoMemory(name, bytes);
    } catch (const GenICam::BadAllocException&) {
        throwNoMemory(name, bytes);
    }
}

std::vector<uint8_t> bytesFor(const std::string& name, uint64_t bytes)
{
    if (bytes > std::vector<uint8_t>().max_size())
        throwNoMemory(name, bytes);
    return allocating(name, bytes, [&] { return std::vector<uint8_t>(size_t(bytes)); });
}

uint64_t physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : UINT64_MAX;
}

// An image larger than the machine's memory is refused with its size
// before any of it is reserved.
void checkImageFits(const std::string& name, uint32_t width, uint32_t height, uint64_t bytes)
{
    const uint64_t memory = physicalMemory();
    if (bytes > memory)
        ThrowBadAlloc("The image in '" + name + "' of " + std::to_string(width) + " x " + std::to_string(height)
                      + " pixels takes " + std::to_string(bytes) + " bytes, more than the " + std::to_string(memory)
                      + " bytes of this computer's memory.");
}

void reserveImage(IReusableImage& image, const std::string& name, EPixelType type, uint32_t width, uint32_t height)
{
    const uint64_t bytes = ComputeLayout(type, width, height, 0).fullSize;
    checkImageFits(name, width, height, bytes);
    allocating(name, bytes, [&] { image.Reset(type, width, height, 0, ImageOrientation_TopDown); });
}

// The whole file, of at most `limit` bytes (a short read is told when the
// reading ends, see readUnchanged).
std::vector<uint8_t> readWholeFile(CSourceFile& file, uint64_t limit)
{
    if (file.size() > limit)
        ThrowRuntime("The file '" + file.name() + "' is too large.");
    std::vector<uint8_t> data = bytesFor(file.name(), file.size());
    file.read(data.data(), data.size(), 0);
    return data;
}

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
    reserveImage(image, name, type, static_cast<uint32_t>(width), height);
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
        reserveImage(image, name, type, header.width, header.height);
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

// A TIFF being loaded: libtiff reads it through the source file (its
// client procedures below), and its errors and warnings are kept here.
struct STiffSource
{
    CSourceFile& file;
    uint64_t position = 0;
    std::string error;      // libtiff's last error
    bool decoding = false;  // the pixels are being decoded
    bool discarded = false; // ... and a decoder dropped some of their data
};

tmsize_t tiffRead(thandle_t handle, void* buffer, tmsize_t bytes)
{
    auto* source = static_cast<STiffSource*>(handle);
    if (bytes < 0)
        return -1;
    const size_t got = source->file.read(buffer, size_t(bytes), source->position);
    source->position += got;
    return tmsize_t(got);
}

tmsize_t tiffWrite(thandle_t, void*, tmsize_t) { return -1; }

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* source = static_cast<STiffSource*>(handle);
    if (whence == SEEK_CUR)
        offset += source->position;
    else if (whence == SEEK_END)
        offset += source->file.size();
    source->position = offset;
    return offset;
}

int tiffClose(thandle_t) { return 0; }

toff_t tiffSize(thandle_t handle) { return static_cast<STiffSource*>(handle)->file.size(); }

int tiffMap(thandle_t, void**, toff_t*) { return 0; }

void tiffUnmap(thandle_t, void*, toff_t) {}

int tiffLoadError(TIFF*, void* user, const char* module, const char* format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    static_cast<STiffSource*>(user)->error = module ? std::string(module) + ": " + text : std::string(text);
    return 1;
}

// libtiff's decoders warn where they drop data (a PackBits run past the end
// of what is decoded): pixels that do so are damaged. Its one other warning
// while decoding, that it reads old-style LZW codes, is about a file it
// reads whole.
int tiffLoadWarning(TIFF*, void* user, const char* module, const char*, va_list)
{
    auto* source = static_cast<STiffSource*>(user);
    if (source->decoding && !(module && std::strcmp(module, "LZWPreDecode") == 0))
        source->discarded = true;
    return 1;
}

// The pieces (strips or tiles) of a TIFF's image and the bytes each decodes to.
struct STiffPieces
{
    bool tiled = false;
    uint32_t count = 0;
    uint64_t tileBytes = 0;
    uint32_t rowsPerStrip = 0;
    uint32_t height = 0;
    uint64_t rowBytes = 0;

    STiffPieces(TIFF* tiff, uint32_t imageHeight, uint64_t imageRowBytes)
        : tiled(TIFFIsTiled(tiff) != 0), height(imageHeight), rowBytes(imageRowBytes)
    {
        count = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
        tileBytes = tiled ? TIFFTileSize64(tiff) : 0;
        rowsPerStrip = imageHeight;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        rowsPerStrip = std::max<uint32_t>(1, std::min(rowsPerStrip, imageHeight));
    }
    uint64_t firstRow(uint32_t strip) const { return uint64_t(strip) * rowsPerStrip; }
    uint64_t rows(uint32_t strip) const
    {
        return firstRow(strip) >= height ? 0 : std::min<uint64_t>(rowsPerStrip, height - firstRow(strip));
    }
    uint64_t bytes(uint32_t i) const { return tiled ? tileBytes : rows(i) * rowBytes; }
};

// The header names the image's size, the strips (or tiles) hold its data:
// before anything is allocated for the image, its data must lie inside the
// file, and each strip's (tile's) bytes must be enough for what it decodes
// to, so that a small damaged file cannot ask for gigabytes. Bytes that
// several strips name count once: strips that all name the same bytes hold
// no more than those bytes do.
void checkTiffHoldsImage(TIFF* tiff, const std::string& name, uint64_t fileSize, const STiffPieces& pieces,
                         uint64_t imageBytes)
{
    const std::string damaged = "The TIFF file '" + name + "' is damaged: ";
    const std::string image = "an image of " + std::to_string(imageBytes) + " bytes.";
    if (pieces.count == 0 || pieces.count > fileSize) // every strip or tile holds a byte at least
        ThrowRuntime(damaged + "its " + std::to_string(fileSize) + " bytes cannot hold " + image);
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    const uint64_t ratio = tiffUnpackRatio(compression);
    const auto least = [&](uint64_t bytes) { return bytes / ratio + (bytes % ratio != 0); };
    std::vector<std::pair<uint64_t, uint64_t>> ranges; // [begin, end) of each strip's bytes
    allocating(name, uint64_t(pieces.count) * sizeof ranges[0], [&] { ranges.reserve(pieces.count); });
    for (uint32_t i = 0; i < pieces.count; ++i) {
        int failed = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, i, &failed);
        const uint64_t count = failed ? 0 : TIFFGetStrileByteCountWithErr(tiff, i, &failed);
        if (failed || offset > fileSize || count > fileSize - offset)
            ThrowRuntime(damaged + "its image data lie beyond the end of the file.");
        const uint64_t bytes = pieces.bytes(i);
        if (count < least(bytes))
            ThrowRuntime(damaged + "the " + std::to_string(count) + " bytes of its "
                         + (pieces.tiled ? "tile " : "strip ") + std::to_string(i + 1) + " cannot hold the "
                         + std::to_string(bytes) + " bytes it decodes to.");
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
    if (stored < least(imageBytes))
        ThrowRuntime(damaged + "its " + std::to_string(stored) + " bytes of image data cannot hold " + image);
}

// Whether PackBits data decode to `bytes` bytes in runs that each stay in
// one segment of `segmentBytes` (a row of a strip, a whole tile): libtiff's
// readers drop the rest of a run that reaches past the end of what they
// decode, and rows are packed apart.
bool packBitsDecodes(const uint8_t* in, size_t size, uint64_t bytes, uint64_t segmentBytes)
{
    uint64_t done = 0, left = segmentBytes; // left in the segment
    size_t at = 0;
    while (done < bytes) {
        if (at == size)
            return false;
        const int code = static_cast<int8_t>(in[at++]);
        if (code == -128)
            continue; // no operation
        const uint64_t run = code < 0 ? uint64_t(1 - code) : uint64_t(code) + 1;
        const size_t stored = code < 0 ? 1 : size_t(run);
        if (run > left || size - at < stored)
            return false;
        at += stored;
        done += run;
        left = left == run ? segmentBytes : left - run;
    }
    return true;
}

// Whether LZW data decode to at least `bytes` bytes, read as libtiff reads
// them: after a clear code, codes of 9 to 12 bits, most significant bit
// first (or, where the data start as old-style files do, least significant
// first, widening one code later). Only each code's length is kept: a code
// stands for the string of the code before it and one more byte.
bool lzwDecodes(const uint8_t* in, size_t size, uint64_t bytes)
{
    constexpr uint32_t Clear = 256, End = 257, First = 258, Entries = 4095 + 1024;
    const bool old = size >= 2 && in[0] == 0 && (in[1] & 1);
    std::vector<uint32_t> length(Entries, 1);
    const uint64_t bits = uint64_t(size) * 8;
    uint64_t at = 0;
    uint32_t width = 9;
    const auto next = [&](uint32_t& code) {
        if (bits - at < width)
            return false;
        code = 0;
        for (uint32_t i = 0; i < width; ++i, ++at) {
            const uint32_t bit = old ? (in[at / 8] >> (at % 8)) & 1 : (in[at / 8] >> (7 - at % 8)) & 1;
            code = old ? code | (bit << i) : (code << 1) | bit;
        }
        return true;
    };
    int64_t free = -1; // the next entry; none before a clear code and once the table is full
    uint32_t before = 1;
    uint64_t done = 0;
    while (done < bytes) {
        uint32_t code = 0;
        if (!next(code) || code == End)
            return false;
        if (code == Clear) {
            free = First;
            width = 9;
            do {
                if (!next(code))
                    return false;
            } while (code == Clear);
            if (code >= End)
                return false;
            before = 1;
            ++done;
            continue;
        }
        if (free < 0 || int64_t(code) > free)
            return false;
        length[size_t(free)] = before + 1;
        before = length[code];
        done += before;
        if (++free > (int64_t(1) << width) - (old ? 1 : 2))
            width = std::min<uint32_t>(width + 1, 12);
        if (free >= int64_t(Entries))
            free = -1;
    }
    return true;
}

// Whether zlib data decode to at least `bytes` bytes; where they hold just
// that many their stream must end there, as a reader of whole strips checks.
bool deflateDecodes(const uint8_t* in, size_t size, uint64_t bytes, std::vector<uint8_t>& scratch)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    scratch.resize(64 * 1024);
    uint64_t done = 0;
    bool decodes = false;
    for (;;) {
        const uInt offered = uInt(std::min<size_t>(size, 1u << 30));
        stream.next_in = const_cast<Bytef*>(in);
        stream.avail_in = offered;
        stream.next_out = scratch.data();
        stream.avail_out = uInt(scratch.size());
        const int state = inflate(&stream, Z_NO_FLUSH);
        const size_t used = offered - stream.avail_in, made = scratch.size() - stream.avail_out;
        in += used;
        size -= used;
        done += made;
        if (done > bytes || (state == Z_STREAM_END && done == bytes)) {
            decodes = true;
            break;
        }
        if ((state != Z_OK && state != Z_BUF_ERROR) || (used == 0 && made == 0))
            break;
    }
    inflateEnd(&stream);
    return decodes;
}

[[noreturn]] void throwTiffDataDamaged(const STiffSource& source, const std::string& name, uint32_t width,
                                       uint32_t height)
{
    // (libtiff's own words, which name its functions, go to standard error)
    if (!source.error.empty())
        std::fprintf(stderr, "Zelto: reading the TIFF file '%s': %s\n", name.c_str(), source.error.c_str());
    ThrowRuntime("The TIFF file '" + name + "' is damaged: its image data do not decode to the image of "
                 + std::to_string(width) + " x " + std::to_string(height) + " pixels that it names.");
}

// Compressed data unpack to what they hold only when decoded: before the
// image is allocated, each strip's (tile's) data are decoded far enough to
// tell that they give the whole strip (tile), keeping nothing but the data
// and a few tables, so that data that do not decode to the image cost no
// more than the file.
void checkTiffDecodes(TIFF* tiff, const STiffSource& source, const std::string& name, uint16_t compression,
                      const STiffPieces& pieces, uint32_t width, uint32_t height)
{
    const auto refuse = [&] { throwTiffDataDamaged(source, name, width, height); };
    std::vector<uint8_t> raw, scratch;
    for (uint32_t i = 0; i < pieces.count; ++i) {
        const uint64_t count = TIFFGetStrileByteCount(tiff, i), bytes = pieces.bytes(i);
        if (raw.size() < count)
            raw = bytesFor(name, count);
        const tmsize_t got = pieces.tiled ? TIFFReadRawTile(tiff, i, raw.data(), tmsize_t(count))
                                          : TIFFReadRawStrip(tiff, i, raw.data(), tmsize_t(count));
        if (got != tmsize_t(count))
            refuse();
        bool decodes = false;
        if (compression == COMPRESSION_PACKBITS)
            decodes = packBitsDecodes(raw.data(), size_t(count), bytes, pieces.tiled ? bytes : pieces.rowBytes);
        else if (compression == COMPRESSION_LZW)
            decodes = lzwDecodes(raw.data(), size_t(count), bytes);
        else
            decodes = deflateDecodes(raw.data(), size_t(count), bytes, scratch);
        if (!decodes)
            refuse();
    }
}

void loadTiff(CSourceFile& file, IReusableImage& image)
{
    const std::string& name = file.name();
    installTiffHandlers();
    STiffSource source{file, 0, {}, false, false};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        throwNoMemory(name, 0);
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffLoadError, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffLoadWarning, &source);
    // "m": read, never map (see CSourceFile); "c": keep a single strip whole
    // (libtiff would cut it into as many as the header names, up to a
    // million, before anything tells that the file holds so many rows)
    TIFF* tiff = TIFFClientOpenExt(name.c_str(), "rmc", &source, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                                   tiffMap, tiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tiff)
        ThrowRuntime("The file '" + name + "' is not a valid TIFF file: " + source.error + ".");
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
            || TIFFTileSize64(tiff) != uint64_t(tileWidth) * tileLength * pixelBytes)
            ThrowRuntime("The TIFF file '" + name + "' is damaged: its tiles of " + std::to_string(tileWidth) + " x "
                         + std::to_string(tileLength) + " pixels do not fit its image of " + std::to_string(width)
                         + " x " + std::to_string(height) + ".");
    } else if (TIFFScanlineSize64(tiff) != rowBytes) {
        ThrowRuntime("The TIFF file '" + name + "' is damaged.");
    }
    const STiffPieces pieces(tiff, height, rowBytes);
    const uint64_t imageBytes = uint64_t(rowBytes) * height;
    checkTiffHoldsImage(tiff, name, file.size(), pieces, imageBytes);
    checkImageFits(name, width, height, imageBytes);
    if (compression != COMPRESSION_NONE)
        checkTiffDecodes(tiff, source, name, compression, pieces, width, height);
    reserveImage(image, name, type, width, height);
    auto* pixels = static_cast<uint8_t*>(image.GetBuffer());
    // Each strip (tile) is decoded whole, as other readers do; a decoder
    // that drops data refuses the file.
    source.decoding = true;
    const auto decoded = [&](tmsize_t got, uint64_t wanted) {
        if (source.discarded)
            throwTiffDataDamaged(source, name, width, height);
        if (got < 0 || uint64_t(got) != wanted)
            ThrowRuntime("Cannot read the TIFF file '" + name + "': " + source.error + ".");
    };
    if (tiled) {
        std::vector<uint8_t> tile = bytesFor(name, pieces.tileBytes);
        // (in 64 bits: the last tile may reach past the largest 32-bit row or column)
        for (uint64_t ty = 0; ty < height; ty += tileLength) {
            for (uint64_t tx = 0; tx < width; tx += tileWidth) {
                decoded(TIFFReadTile(tiff, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0), pieces.tileBytes);
                const size_t bytes = size_t(std::min<uint64_t>(tileWidth, width - tx)) * pixelBytes;
                for (uint64_t y = ty; y < std::min<uint64_t>(height, ty + tileLength); ++y)
                    std::memcpy(pixels + size_t(y) * rowBytes + size_t(tx) * pixelBytes,
                                tile.data() + size_t(y - ty) * tileWidth * pixelBytes, bytes);
            }
        }
    } else {
        // Into the image's rows (which follow one another without padding)
        for (uint32_t strip = 0; strip < pieces.count && pieces.rows(strip) > 0; ++strip)
            decoded(TIFFReadEncodedStrip(tiff, strip, pixels + size_t(pieces.firstRow(strip)) * rowBytes,
                                         tmsize_t(pieces.bytes(strip))),
                    pieces.bytes(strip));
    }
    if (bottomUp)
        for (uint32_t y = 0; y < height / 2; ++y)
            std::swap_ranges(pixels + size_t(y) * rowBytes, pixels + size_t(y + 1) * rowBytes,
                             pixels + size_t(height - 1 - y) * rowBytes);
    if (type == PixelType_BGRA8packed)
        for (size_t i = 0; i < imageBytes; i += 4)
            std::swap(pixels[i], pixels[i + 2]);
}

// Decodes into an image of its own and hands the result over only when the
// whole file was read: a failed load leaves the caller's image as it was.
template <typename Decode>
void loadStaged(IReusableImage& image, const std::string& name, Decode&& decode)
{
    CZeltoImage staging;
    decode(staging);
    allocating(name, staging.GetImageSize(), [&] {
        image.Reset(staging.GetPixelType(), staging.GetWidth(), staging.GetHeight(), staging.GetPaddingX(),
                    staging.GetOrientation());
    });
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
    CSourceFile file(name);
    unsigned char magic[8] = {};
    file.read(magic, sizeof magic, 0);
    // Classic TIFF (42) and BigTIFF (43), in either byte order.
    if ((magic[0] == 'I' && magic[1] == 'I' && (magic[2] == 42 || magic[2] == 43) && magic[3] == 0)
        || (magic[0] == 'M' && magic[1] == 'M' && magic[2] == 0 && (magic[3] == 42 || magic[3] == 43))) {
        loadStaged(image, name,
                   [&](IReusableImage& staging) { file.readUnchanged("TIFF", [&] { loadTiff(file, staging); }); });
        return;
    }
    const uint64_t limit = uint64_t(1) << 31;
    std::vector<uint8_t> data;
    if (png_sig_cmp(magic, 0, 8) == 0) {
        file.readUnchanged("PNG", [&] { data = readWholeFile(file, limit); });
        loadStaged(image, name, [&](IReusableImage& staging) { loadPng(data, staging, name); });
        return;
    }
    if (magic[0] == 'B' && magic[1] == 'M') {
        file.readUnchanged("BMP", [&] { data = readWholeFile(file, limit); });
        loadBmp(data, image, name);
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
    CSourceFile file(fileName);
    std::vector<uint8_t> data;
    file.readUnchanged("raw", [&] { data = readWholeFile(file, layout.fullSize); });
    if (data.size() < layout.minSize)
        ThrowRuntime("The raw file '" + std::string(fileName) + "' holds " + std::to_string(data.size())
                     + " bytes; the image needs " + std::to_string(layout.minSize) + ".");
    allocating(fileName, layout.fullSize,
               [&] { image.Reset(pixelType, width, height, paddingX, ImageOrientation_TopDown); });
    std::memcpy(image.GetBuffer(), data.data(), std::min(data.size(), image.GetImageSize()));
}

} // namespace Zelto
