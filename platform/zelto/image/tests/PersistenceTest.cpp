/*
 * Checks that images written and read through CImagePersistence come back with the same type, size
 * and pixels as BMP, PNG, TIFF and raw, and that refused calls leave the folder and the target
 * image as they were. The tests work on real files in a temporary folder: an image is filled with
 * repeatable bytes, saved, loaded, and compared row by row without padding. Files that Save would
 * not produce are made here, either byte by byte or with libpng and libtiff directly, so that the
 * reader meets strips, tiles, chunks and sizes of the test's choosing. A replacement for fsync
 * feeds a process-wide counter, which tests read as a difference before and after a save.
 */
#include <Zelto/ImagePersistence.h>
#include <Zelto/ZeltoImage.h>

#include "TempDir.h"

#include <GenICam/GCException.h>
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Zelto;

// The flushes of whole files to the disk that the saves ask the system
// for, counted.
std::atomic<int> g_fileFlushes{0};

// Having the C library's name and signature, this definition takes the place of the library's
// fsync for calls that are bound to it. It makes the real system call itself, since calling fsync
// here would recurse without end, and so the data are still flushed and the result and errno reach
// the caller.
extern "C" int fsync(int fd)
{
    // Counted before the call, so a flush that fails counts as well.
    ++g_fileFlushes;
    return int(::syscall(SYS_fsync, fd));
}

namespace {

// The size alone seeds the bytes, so a failing test fails the same way on the next run. Two images
// of one size get the same byte sequence whatever their type; tests that must tell two images
// apart use different sizes.
CZeltoImage randomImage(EPixelType type, uint32_t width, uint32_t height, size_t paddingX = 0)
{
    CZeltoImage image(type, width, height, paddingX);
    // For 13 x 7 the seed is 13 * 31 + 7 = 410. Sizes can share a seed, as 1 x 32 and 2 x 1 both
    // give 63.
    std::mt19937 random(width * 31 + height);
    auto* p = static_cast<uint8_t*>(image.GetBuffer());
    for (size_t i = 0; i < image.GetImageSize(); ++i)
        p[i] = static_cast<uint8_t>(random());
    return image;
}

// Pixels row by row, without padding.
std::vector<uint8_t> pixels(const CZeltoImage& image)
{
    // Images with different row padding can be compared through this, as the padding is cut from
    // each row before the rows are joined. It needs rows of whole bytes: 10 pixels of Mono12p take
    // 15.
    std::vector<uint8_t> out;
    size_t stride = 0;
    image.GetStride(stride);
    const size_t rowBytes = stride - image.GetPaddingX();
    for (uint32_t y = 0; y < image.GetHeight(); ++y)
        out.insert(out.end(), image.GetRow(y), image.GetRow(y) + rowBytes);
    return out;
}

// A file that cannot be opened gives an empty vector and no error, so a caller that must tell the
// two apart has to check the size.
std::vector<uint8_t> fileBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A little-endian TIFF of 8-bit grey strips: its header names the size and
// the rows of each strip, the strips' offsets and lengths say where their
// data lie (tables after the header when there are several strips).
std::vector<uint8_t> tiffFile(uint32_t width, uint32_t height, uint16_t compression, uint32_t rowsPerStrip,
                              const std::vector<std::pair<uint32_t, uint32_t>>& strips, size_t fileSize)
{
    // The tables start at byte 122: 8 bytes of header and 2 of entry count, nine entries of 12
    // bytes, and 4 bytes for the offset of the next directory.
    const size_t tables = 10 + 12 * 9 + 4;
    const uint32_t n = uint32_t(strips.size());
    // The file grows to hold the two tables even if fileSize is smaller; the rest is zero until
    // the caller fills it. Callers must start their strips behind the tables: 4096 strips need 122
    // + 32768 = 32890 bytes, and that test puts its first strip at 40000.
    std::vector<uint8_t> f(std::max<size_t>(fileSize, tables + (n > 1 ? 8 * size_t(n) : 0)), 0);
    // Writes the lowest byte first, to match the "II" byte order mark: 42 in two bytes becomes 42,
    // 0. There is no bounds check, so the vector must have its final size before the first call.
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            f[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    f[0] = 'I', f[1] = 'I';
    put(2, 42, 2);
    put(4, 8, 4);
    // Each row is the tag, its field type (3 for 16 bits, 4 for 32 bits) and a fixed value. The
    // zeros are replaced by the arguments further down. TIFF wants the entries in ascending order
    // of tag, so a new one has to go in its place, and the entry count and the size of the
    // directory above must follow.
    const uint16_t tags[][3] = {{256, 4, 0}, {257, 4, 0}, {258, 3, 8}, {259, 3, 0}, {262, 3, 1},
                                {273, 4, 0}, {277, 3, 1}, {278, 4, 0}, {279, 4, 0}};
    put(8, 9, 2);
    for (int i = 0; i < 9; ++i) {
        const size_t e = 10 + 12 * size_t(i);
        // The strip offsets (273) and lengths (279) have one value for each strip; the other tags
        // have a single value.
        const bool table = tags[i][0] == 273 || tags[i][0] == 279;
        put(e, tags[i][0], 2);
        put(e + 2, tags[i][1], 2);
        put(e + 4, table ? n : 1, 4);
        // An entry has room for 4 bytes of value, so a single strip's offset and length stand in
        // the entry itself. With several strips it holds the place of a table instead: for 256
        // strips the offsets start at 122 and the lengths at 122 + 4 * 256 = 1146. The list of
        // strips must not be empty, as strips[0] is read when there is no table.
        const uint32_t value = tags[i][0] == 256 ? width
            : tags[i][0] == 257                  ? height
            : tags[i][0] == 259                  ? compression
            : tags[i][0] == 278                  ? rowsPerStrip
            : table && n > 1                     ? uint32_t(tables + (tags[i][0] == 279 ? 4 * size_t(n) : 0))
            : tags[i][0] == 273                  ? strips[0].first
            : tags[i][0] == 279                  ? strips[0].second
                                                 : tags[i][2];
        put(e + 8, value, tags[i][1] == 3 ? 2 : 4);
    }
    put(10 + 12 * 9, 0, 4); // no next directory
    // With one strip the entries already hold its numbers and no room was made for tables, so the
    // loop must not run.
    for (uint32_t i = 0; n > 1 && i < n; ++i) {
        put(tables + 4 * size_t(i), strips[i].first, 4);
        put(tables + 4 * (size_t(n) + i), strips[i].second, 4);
    }
    return f;
}

// The same with one strip of the whole image.
std::vector<uint8_t> tiffFile(uint32_t width, uint32_t height, uint16_t compression, uint32_t stripOffset,
                              uint32_t stripBytes, size_t fileSize)
{
    // As many rows per strip as the image is high makes the one strip cover the whole image.
    return tiffFile(width, height, compression, height, {{stripOffset, stripBytes}}, fileSize);
}

// A load of a damaged file is refused, saying so and why, and leaves the
// image as it was (3 x 2 of Mono16).
void expectRefusedAsDamaged(const std::string& path, CZeltoImage& image, const std::string& why)
{
    // A plain EXPECT_THROW would not let the text be checked. Another type of exception is not
    // caught here and fails the test by itself.
    try {
        CImagePersistence::Load(path.c_str(), image);
        ADD_FAILURE() << "loaded";
    } catch (const GenICam::RuntimeException& e) {
        const std::string text = e.GetDescription();
        EXPECT_NE(text.find("is damaged"), std::string::npos) << text;
        EXPECT_NE(text.find(why), std::string::npos) << text;
    }
    // Callers must pass a Mono16 image 3 pixels wide. The files refused here are 8-bit grey and of
    // other widths, so a load that had begun to change the image would show in either check.
    EXPECT_EQ(image.GetWidth(), 3u);
    EXPECT_EQ(image.GetPixelType(), PixelType_Mono16);
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are written out before the caller loads the file.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

// Each name is saved to once for every pixel type, so the later rounds also write over an existing
// file of another type. The five files at the end are a.bmp, a.png, a.tiff, b.png and b.tif.
TEST(Persistence, RoundTripsKeepEveryPixel)
{
    TempDir dir;
    const struct
    {
        EImageFileFormat format;
        const char* name;
    } formats[] = {{ImageFileFormat_Bmp, "a.bmp"}, {ImageFileFormat_Png, "a.png"}, {ImageFileFormat_Tiff, "a.tiff"}};
    // Odd widths and row padding exercise the row handling of each format.
    for (EPixelType type : {PixelType_Mono8, PixelType_BGRa8}) {
        const CZeltoImage image = randomImage(type, 13, 7, 3);
        for (const auto& f : formats) {
            SCOPED_TRACE(std::string(f.name) + " " + CPixelTypeMapper::GetNameByPixelType(type));
            CImagePersistence::Save(f.format, dir.file(f.name).c_str(), image);
            CZeltoImage loaded;
            CImagePersistence::Load(dir.file(f.name).c_str(), loaded);
            EXPECT_EQ(loaded.GetPixelType(), type);
            EXPECT_EQ(loaded.GetWidth(), 13u);
            EXPECT_EQ(loaded.GetHeight(), 7u);
            // Compared through pixels() and not as buffers, because the saved image has 3 bytes of
            // padding in each row and the loaded one need not have them.
            EXPECT_EQ(pixels(loaded), pixels(image));
        }
    }
    // Deep grey and colour survive PNG and TIFF.
    for (EPixelType type : {PixelType_Mono16, PixelType_RGB16, PixelType_RGB8}) {
        const CZeltoImage image = randomImage(type, 5, 3);
        for (const char* name : {"b.png", "b.tif"}) {
            SCOPED_TRACE(name);
            // The third character tells the two names apart: 'p' in b.png, 't' in b.tif.
            CImagePersistence::Save(name[2] == 'p' ? ImageFileFormat_Png : ImageFileFormat_Tiff, dir.file(name).c_str(),
                                    image);
            CZeltoImage loaded;
            CImagePersistence::Load(dir.file(name).c_str(), loaded);
            EXPECT_EQ(loaded.GetPixelType(), type);
            EXPECT_EQ(pixels(loaded), pixels(image));
        }
    }
    // Only the chosen names are left: no temporary files.
    EXPECT_EQ(dir.files().size(), 5u);
}

// A save that writes a temporary file first cannot simply append to the chosen name: where a
// folder allows names of 255 bytes, one more character would make the longest of these fail. The
// second save repeats this with the target already there.
TEST(Persistence, NamesAsLongAsTheFolderAllowsAreSavedAndReplaced)
{
    TempDir dir;
    const CZeltoImage image = randomImage(PixelType_Mono8, 6, 4);
    const CZeltoImage other = randomImage(PixelType_Mono8, 3, 2);
    for (size_t length : {248, 251, 255}) {
        // The extension counts towards the length, so 255 means 251 letters and ".png".
        const std::string name = dir.file(std::string(length - 4, 'n') + ".png");
        SCOPED_TRACE(length);
        CImagePersistence::Save(ImageFileFormat_Png, name.c_str(), image);
        CImagePersistence::Save(ImageFileFormat_Png, name.c_str(), other); // over the existing file
        CZeltoImage loaded;
        CImagePersistence::Load(name.c_str(), loaded);
        EXPECT_EQ(pixels(loaded), pixels(other));
    }
    EXPECT_EQ(dir.files().size(), 3u) << "no temporary files left";
}

TEST(Persistence, ConvertsWhatAFormatCannotHold)
{
    TempDir dir;
    // A 12-bit grey image becomes 16-bit MSB-aligned grey; Bayer becomes RGB.
    CZeltoImage mono12(PixelType_Mono12, 2, 1);
    // The largest and the smallest non-zero 12-bit value. Moved up by 4 bits they become 0xFFF0
    // and 0x0010, which shows that the low bits are filled with zeros and that the values are not
    // scaled to reach 0xFFFF.
    const uint16_t values[2] = {0x0FFF, 0x0001};
    std::memcpy(mono12.GetBuffer(), values, 4);
    CImagePersistence::Save(ImageFileFormat_Png, dir.file("m.png").c_str(), mono12);
    CZeltoImage loaded;
    CImagePersistence::Load(dir.file("m.png").c_str(), loaded);
    ASSERT_EQ(loaded.GetPixelType(), PixelType_Mono16);
    EXPECT_EQ(loaded.GetPixelData(0, 0).Data[0], 0xFFF0);
    EXPECT_EQ(loaded.GetPixelData(1, 0).Data[0], 0x0010);

    // For the Bayer image the type of the result is what counts; its colours are not compared.
    CZeltoImage bayer(PixelType_BayerRG8, 4, 4);
    std::memset(bayer.GetBuffer(), 100, bayer.GetImageSize());
    CImagePersistence::Save(ImageFileFormat_Tiff, dir.file("c.tiff").c_str(), bayer);
    CImagePersistence::Load(dir.file("c.tiff").c_str(), loaded);
    EXPECT_EQ(loaded.GetPixelType(), PixelType_RGB8);
    // The question and the save must agree: the Bayer image was converted just above, while BGRa8
    // came back from a BMP as BGRa8 in the round trip test.
    EXPECT_FALSE(CImagePersistence::CanSaveWithoutConversion(ImageFileFormat_Tiff, bayer));
    EXPECT_TRUE(CImagePersistence::CanSaveWithoutConversion(ImageFileFormat_Bmp, PixelType_BGRa8, 1, 1, 0,
                                                            ImageOrientation_TopDown));
}

namespace {

// The significant bits a PNG states (sBIT), 0 where it states none.
int pngSignificantBits(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return -1;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Stays -1 if libpng fails while reading the header. libpng reports errors by jumping back to
    // setjmp, which then returns non-zero: the block is skipped, and the clean-up below runs on
    // both paths.
    int bits = -1;
    if (!setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_read_info(png, info);
        png_color_8p significant = nullptr;
        bits = 0;
        // A colour image states its bits for each channel. Green stands for all three here, so a
        // difference in red or blue would not be noticed.
        if (png_get_sBIT(png, info, &significant) && significant)
            bits = png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR ? significant->green : significant->gray;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return bits;
}

} // namespace

// Image viewers, Python and the like read what the files say: a deep image
// kept in 16 bits says how many of them the camera filled, and a TIFF has
// the resolution baseline readers require.
TEST(Persistence, FilesSayTheirDepthAndResolution)
{
    TempDir dir;
    // Types with 10 or 12 bits must state that number, and types that fill their 8 or 16 bits must
    // state none. The Bayer types cover images that are converted to colour on the way.
    const struct
    {
        EPixelType type;
        int pngBits; // 0: no sBIT needed, every bit is the camera's
    } cases[] = {{PixelType_Mono8, 0},      {PixelType_Mono10, 10},  {PixelType_Mono12p, 12}, {PixelType_Mono16, 0},
                 {PixelType_BayerRG12, 12}, {PixelType_BayerGB8, 0}, {PixelType_RGB8, 0},     {PixelType_YUV422_8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CPixelTypeMapper::GetNameByPixelType(c.type));
        // A width of 8 gives YUV422 whole pairs of pixels and Mono12p rows of 12 whole bytes.
        const CZeltoImage image = randomImage(c.type, 8, 5);
        CImagePersistence::Save(ImageFileFormat_Png, dir.file("d.png").c_str(), image);
        // A PNG that cannot be opened or read gives -1, which matches no case, so it is not
        // mistaken for a file without the chunk.
        EXPECT_EQ(pngSignificantBits(dir.file("d.png")), c.pngBits);

        CImagePersistence::Save(ImageFileFormat_Tiff, dir.file("d.tiff").c_str(), image);
        TIFF* tiff = TIFFOpen(dir.file("d.tiff").c_str(), "r");
        ASSERT_NE(tiff, nullptr);
        // TIFFGetField writes through untyped arguments, so these must have the exact types
        // libtiff uses: float for the resolutions and 16 bits for the unit. It returns 1 just for
        // a tag the file itself holds, whereas TIFFGetFieldDefaulted would fill in a default and
        // hide a missing tag.
        float x = 0, y = 0;
        uint16_t unit = 0;
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_RESOLUTIONUNIT, &unit), 1);
        EXPECT_EQ(x, 72.0f);
        EXPECT_EQ(y, 72.0f);
        EXPECT_EQ(unit, RESUNIT_INCH);
        TIFFClose(tiff);
    }
}

// A saved image is on the disk when Save returns; a writer of many files
// that flushes them together (an image sequence) asks Save not to, and
// gets the same file.
TEST(Persistence, ASaveFlushesItsFileUnlessTheOptionsLeaveThatToTheCaller)
{
    TempDir dir;
    CZeltoImage image(PixelType_Mono8, 64, 48);
    for (size_t i = 0; i < image.GetImageSize(); ++i)
        static_cast<uint8_t*>(image.GetBuffer())[i] = uint8_t(i * 7);
    // Three formats, saved with and without the flush, make the six files counted at the end.
    for (const EImageFileFormat format : {ImageFileFormat_Tiff, ImageFileFormat_Png, ImageFileFormat_Raw}) {
        SCOPED_TRACE(int(format));
        const std::string flushed = dir.file("flushed-" + std::to_string(int(format)));
        const std::string unflushed = dir.file("unflushed-" + std::to_string(int(format)));
        // The counter runs on through the whole process, including the saves of other tests, so
        // only the difference across one call has a meaning.
        int before = g_fileFlushes;
        CImagePersistence::Save(format, flushed.c_str(), image);
        // Exactly one call is expected. A save that also called fsync on the folder would count 2
        // and fail here.
        EXPECT_EQ(g_fileFlushes - before, 1);
        CImagePersistenceOptions options;
        options.SetFlushEachFile(false);
        before = g_fileFlushes;
        CImagePersistence::Save(format, unflushed.c_str(), image, &options);
        EXPECT_EQ(g_fileFlushes - before, 0);
        EXPECT_STREQ(options.GetLeftoverFile(), "");
        std::ifstream a(flushed, std::ios::binary), b(unflushed, std::ios::binary);
        const std::string first((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
        const std::string second((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
        // Two files that could not be read would both give empty strings and compare as equal.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, second);
    }
    EXPECT_EQ(dir.files().size(), 6u) << "no temporary file is left";
}

// The whole buffer is compared with the file, not just the pixels, so the padding bytes have to be
// written as they stand too.
TEST(Persistence, RawWritesTheExactBytes)
{
    TempDir dir;
    const CZeltoImage image = randomImage(PixelType_Mono12p, 10, 3, 2);
    CImagePersistence::Save(ImageFileFormat_Raw, dir.file("r.raw").c_str(), image);
    const auto bytes = fileBytes(dir.file("r.raw"));
    ASSERT_EQ(bytes.size(), image.GetImageSize());
    EXPECT_EQ(0, std::memcmp(bytes.data(), image.GetBuffer(), bytes.size()));
    CZeltoImage loaded;
    // A raw file has no header, so type, size and padding must be given again exactly as they were
    // saved.
    CImagePersistence::LoadRaw(dir.file("r.raw").c_str(), loaded, PixelType_Mono12p, 10, 3, 2);
    EXPECT_EQ(pixels(loaded), pixels(image));
    // Mono16 at 10 x 3 needs 60 bytes, while the file has three rows of 15 bytes with 2 of
    // padding, at most 51. The target keeps its earlier contents out of this check.
    EXPECT_THROW(CImagePersistence::LoadRaw(dir.file("r.raw").c_str(), loaded, PixelType_Mono16, 10, 3),
                 GenICam::RuntimeException);

    // No pixels: refused, and no empty file left behind.
    const uint8_t none = 0;
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Raw, dir.file("empty.raw").c_str(), &none, 0, PixelType_Mono8,
                                         0, 0, 0, ImageOrientation_TopDown),
                 GenICam::InvalidArgumentException);
    struct stat info
    {};
    EXPECT_NE(stat(dir.file("empty.raw").c_str(), &info), 0);
}

// The arguments are wrong by as little as possible: 8 x 8 pixels of Mono8 need 64 bytes, and the
// first call offers 63. The refused saves share one name, so a single look at the folder
// afterwards covers them.
TEST(Persistence, BadInputsWriteNothing)
{
    TempDir dir;
    const CZeltoImage image = randomImage(PixelType_Mono8, 8, 8);
    const std::string name = dir.file("x.png");
    // Buffer smaller than the image.
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Png, name.c_str(), image.GetBuffer(), 63, PixelType_Mono8, 8,
                                         8, 0, ImageOrientation_TopDown),
                 GenICam::InvalidArgumentException);
    // Unknown pixel type, unsupported file format, empty name.
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Tiff, name.c_str(), image.GetBuffer(), 64,
                                         static_cast<EPixelType>(0x01080099), 8, 8, 0, ImageOrientation_TopDown),
                 GenICam::InvalidArgumentException);
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Jpeg, name.c_str(), image), GenICam::InvalidArgumentException);
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Png, "", image), GenICam::InvalidArgumentException);
    // Checked before the folder below is made, while the list must still be empty.
    EXPECT_TRUE(dir.files().empty());
    // An unwritable place: a folder that does not exist.
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Png, dir.file("missing/x.png").c_str(), image),
                 GenICam::RuntimeException);
    // A name that is a folder: the write fails at the rename and leaves the folder alone.
    ASSERT_EQ(0, mkdir(dir.file("folder.png").c_str(), 0700));
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Png, dir.file("folder.png").c_str(), image),
                 GenICam::RuntimeException);
    // The folder is still there and nothing lies beside it, so a temporary file made for the
    // failed save must have been removed.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"folder.png"});
    rmdir(dir.file("folder.png").c_str());

    // An existing file is replaced only by a complete one.
    CImagePersistence::Save(ImageFileFormat_Bmp, name.c_str(), image);
    // The name ends in .png but the file is a BMP: the format comes from the argument. The bytes
    // are kept because a comparison of the whole file also notices a partial overwrite.
    const auto before = fileBytes(name);
    EXPECT_THROW(CImagePersistence::Save(ImageFileFormat_Bmp, name.c_str(), image.GetBuffer(), 10, PixelType_Mono8, 8,
                                         8, 0, ImageOrientation_TopDown),
                 GenICam::InvalidArgumentException);
    EXPECT_EQ(fileBytes(name), before);
}

TEST(Persistence, DamagedFilesGiveClearErrors)
{
    TempDir dir;
    const CZeltoImage image = randomImage(PixelType_BGRa8, 16, 16);
    // A failed load leaves the target as it was: size and pixels.
    const CZeltoImage before = randomImage(PixelType_Mono8, 5, 3);
    CZeltoImage loaded = before;
    // Looks at type and size before the pixels. It works on the shared target, which is never
    // reset between the formats, so a change made by one failed load would also show in the rounds
    // after it.
    auto unchanged = [&] {
        EXPECT_EQ(loaded.GetPixelType(), PixelType_Mono8);
        EXPECT_EQ(loaded.GetWidth(), 5u);
        EXPECT_EQ(loaded.GetHeight(), 3u);
        EXPECT_EQ(std::memcmp(loaded.GetBuffer(), before.GetBuffer(), before.GetImageSize()), 0);
    };
    for (const char* name : {"d.bmp", "d.png", "d.tiff"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        const EImageFileFormat format = name[2] == 'b' ? ImageFileFormat_Bmp
            : name[2] == 'p'                           ? ImageFileFormat_Png
                                                       : ImageFileFormat_Tiff;
        CImagePersistence::Save(format, path.c_str(), image);
        auto bytes = fileBytes(path);
        // Half of the BMP is still more than 512 bytes, as its pixels alone take 16 * 16 * 4 =
        // 1024. Its header is therefore whole, and the loader has to notice that pixels are
        // missing.
        bytes.resize(bytes.size() / 2); // truncated
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        EXPECT_THROW(CImagePersistence::Load(path.c_str(), loaded), GenICam::RuntimeException);
        unchanged();
    }
    std::ofstream(dir.file("t.txt")) << "not an image";
    EXPECT_THROW(CImagePersistence::Load(dir.file("t.txt").c_str(), loaded), GenICam::RuntimeException);
    EXPECT_THROW(CImagePersistence::Load(dir.file("none.png").c_str(), loaded), GenICam::RuntimeException);
}

// Opening a pipe that nobody writes to blocks, and /dev/zero never ends, so a loader that did not
// look at the kind of file first could hang here instead of failing.
TEST(Persistence, OnlyRegularFilesAreLoaded)
{
    TempDir dir;
    const std::string fifo = dir.file("frame.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    CZeltoImage image(PixelType_Mono8, 3, 2);
    for (const std::string& name : {fifo, std::string("/dev/zero"), dir.file("")}) {
        EXPECT_THROW(CImagePersistence::Load(name.c_str(), image), GenICam::RuntimeException) << name;
        EXPECT_EQ(image.GetWidth(), 3u) << name;
    }
}

namespace {

// A PNG with a transparency chunk, written with libpng directly.
void writePngWithTransparency(const std::string& path, int colourType, int depth, uint32_t w, uint32_t h)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    // In a helper this leaves just the helper. The calling test goes on and then fails at the
    // load.
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, w, h, depth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Grey images use the gray field and RGB images the other three, so setting all of them serves
    // both colour types. No pixel written below has this value: bytes of 7 occur only in the first
    // row, and never as a whole sample or colour equal to the key. The files have the chunk but no
    // transparent pixel.
    png_color_16 key{};
    key.gray = key.red = key.green = key.blue = 7;
    png_set_tRNS(png, info, nullptr, 0, &key);
    // Writes the chunks that stand before the image data, so the header and the transparency must
    // be set by now.
    png_write_info(png, info);
    const size_t channels = colourType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    // For 6 pixels of 16-bit RGB this is 6 * 3 * 2 = 36 bytes. The depth must be a multiple of 8,
    // as smaller depths would give a row of 0 bytes.
    std::vector<uint8_t> row(w * channels * (depth / 8));
    for (uint32_t y = 0; y < h; ++y) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<uint8_t>(y * 16 + i);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // libpng does not close a file handed to it by png_init_io, so it is closed here, after the
    // last write.
    std::fclose(file);
}

} // namespace

TEST(Persistence, PngsWithATransparencyChunkAreRead)
{
    TempDir dir;
    // Only 8-bit RGB is expected to gain an alpha channel from the chunk; the other three keep the
    // type they would have without it. Type and size are checked, not the pixel values.
    const struct
    {
        int colourType, depth;
        EPixelType expected;
    } cases[] = {{PNG_COLOR_TYPE_GRAY, 8, PixelType_Mono8},
                 {PNG_COLOR_TYPE_GRAY, 16, PixelType_Mono16},
                 {PNG_COLOR_TYPE_RGB, 16, PixelType_RGB16packed},
                 {PNG_COLOR_TYPE_RGB, 8, PixelType_BGRA8packed}};
    for (const auto& c : cases) {
        const std::string path = dir.file("t" + std::to_string(c.colourType) + "_" + std::to_string(c.depth) + ".png");
        writePngWithTransparency(path, c.colourType, c.depth, 6, 4);
        CZeltoImage loaded;
        ASSERT_NO_THROW(CImagePersistence::Load(path.c_str(), loaded)) << path;
        EXPECT_EQ(loaded.GetPixelType(), c.expected) << path;
        EXPECT_EQ(loaded.GetWidth(), 6u);
        EXPECT_EQ(loaded.GetHeight(), 4u);
    }
}

// Replacing a file by renaming a new one over it would turn a link into a plain file. The save has
// to find the end of the chain and put the new file there, also when that file does not exist yet.
TEST(Persistence, ALinkIsWrittenThroughAndStaysALink)
{
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("targets").c_str(), 0755), 0);
    const CZeltoImage old = randomImage(PixelType_Mono8, 3, 2);
    const CZeltoImage image = randomImage(PixelType_Mono8, 6, 4);
    const struct
    {
        EImageFileFormat format;
        const char* suffix;
    } formats[] = {{ImageFileFormat_Bmp, "bmp"}, {ImageFileFormat_Png, "png"}, {ImageFileFormat_Tiff, "tiff"}};
    std::vector<std::string> made;
    for (const auto& f : formats) {
        SCOPED_TRACE(f.suffix);
        // A link to an existing file (relative, through a second link) and
        // one to a file still to be made.
        const std::string real = std::string("targets/real.") + f.suffix;
        const std::string fresh = std::string("targets/fresh.") + f.suffix;
        const std::string link = std::string("link.") + f.suffix;
        const std::string chained = std::string("chained.") + f.suffix;
        const std::string dangling = std::string("dangling.") + f.suffix;
        // The old image is 3 x 2 and the new one 6 x 4, so the final comparison fails if the save
        // did not reach this file.
        CImagePersistence::Save(f.format, dir.file(real).c_str(), old);
        // The system resolves a relative link from the folder the link lies in, so this works from
        // any working directory.
        ASSERT_EQ(symlink(real.c_str(), dir.file(link).c_str()), 0);
        ASSERT_EQ(symlink(link.c_str(), dir.file(chained).c_str()), 0);
        ASSERT_EQ(symlink(fresh.c_str(), dir.file(dangling).c_str()), 0);
        made.insert(made.end(), {real, fresh});
        CImagePersistence::Save(f.format, dir.file(chained).c_str(), image);
        CImagePersistence::Save(f.format, dir.file(dangling).c_str(), image);
        for (const std::string& name : {link, chained, dangling}) {
            struct stat info;
            // lstat looks at the link itself; stat would follow it and report the file behind it.
            ASSERT_EQ(lstat(dir.file(name).c_str(), &info), 0);
            EXPECT_TRUE(S_ISLNK(info.st_mode)) << name << " was replaced by a file";
        }
        for (const std::string& name : {real, fresh}) {
            CZeltoImage loaded;
            CImagePersistence::Load(dir.file(name).c_str(), loaded);
            EXPECT_EQ(pixels(loaded), pixels(image)) << name;
        }
    }
    std::vector<std::string> targets;
    // Temporary files of a save through a link could be left beside the real file, so this folder
    // is listed as well. If it cannot be opened the list stays empty and the count below fails.
    if (DIR* folder = opendir(dir.file("targets").c_str())) {
        while (dirent* entry = readdir(folder))
            if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, ".."))
                targets.push_back(entry->d_name);
        closedir(folder);
    }
    // Two files for each of the three formats, so six are expected.
    EXPECT_EQ(targets.size(), made.size()) << "no temporary files left";
    // rmdir removes only an empty folder, so the files have to go first.
    for (const std::string& name : made)
        unlink(dir.file(name).c_str());
    rmdir(dir.file("targets").c_str());
}

// A small TIFF whose header names a huge image is refused as damaged before
// the image is allocated: its strip cannot hold the image (uncompressed or
// packed as tightly as its compression can), or lies beyond the end of the
// file. A file that holds its image still loads.
TEST(Persistence, ATiffThatCannotHoldItsImageIsRefusedBeforeAllocating)
{
    TempDir dir;
    const std::string path = dir.file("t.tiff");
    // The large image has 58373 * 58371 = 3407290383 pixels, which still fits in the 32-bit length
    // used by two of the cases. Deflate packs at most about 1032 to 1, so 1848 bytes can give some
    // 1.9 million at best. The last two cases mark the border: 40 x 30 needs 1200 bytes, of which
    // one is missing in the first, and in the second the strip ends exactly at 200 + 1200 = 1400,
    // the size of the file.
    const struct
    {
        uint32_t width, height;
        uint16_t compression;
        uint32_t offset, bytes;
        size_t fileSize;
        const char* text; // of the refusal, or empty
    } cases[] = {
        // (libtiff takes an uncompressed single strip too short for its rows
        // as one of the rows' size, which lies beyond the end)
        {58373, 58371, COMPRESSION_NONE, 200, 1848, 2048, "its image data lie beyond the end of the file"},
        {58373, 58371, COMPRESSION_ADOBE_DEFLATE, 200, 1848, 2048, "cannot hold"},
        {58373, 58371, COMPRESSION_LZW, 200, 1848, 2048, "cannot hold"},
        {58373, 58371, COMPRESSION_NONE, 200, 3407290383u, 2048, "its image data lie beyond the end of the file"},
        {58373, 58371, COMPRESSION_ADOBE_DEFLATE, 200, 3407290383u, 2048, "beyond the end of the file"},
        {58373, 58371, COMPRESSION_ADOBE_DEFLATE, 4000, 10, 2048, "beyond the end of the file"},
        {40, 30, COMPRESSION_NONE, 200, 1199, 1399, "damaged"},
        {40, 30, COMPRESSION_NONE, 200, 1200, 1400, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", compression "
                     + std::to_string(c.compression) + ", strip of " + std::to_string(c.bytes) + " bytes at "
                     + std::to_string(c.offset));
        std::vector<uint8_t> bytes = tiffFile(c.width, c.height, c.compression, c.offset, c.bytes, c.fileSize);
        // Starts behind the header and directory, so that these stay intact. With the strip at
        // 4000 in a file of 2048 bytes the loop does not run at all.
        for (size_t i = c.offset; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i);
        writeBytes(path, bytes);
        // Made anew for each case, with the type and width that expectRefusedAsDamaged looks for.
        CZeltoImage loaded(PixelType_Mono16, 3, 2);
        if (!*c.text) {
            CImagePersistence::Load(path.c_str(), loaded);
            EXPECT_EQ(loaded.GetWidth(), c.width);
            // Compares the pixels in one piece, which relies on the loaded rows of 40 bytes
            // following each other without padding.
            EXPECT_EQ(std::memcmp(loaded.GetBuffer(), bytes.data() + c.offset, c.bytes), 0);
            continue;
        }
        expectRefusedAsDamaged(path, loaded, c.text);
    }
}

// Strips that name the same bytes hold those bytes once: a small file
// whose strips all name one place (or overlap) cannot ask for an image many
// times its size; strips of their own, in any order, are read.
TEST(Persistence, ATiffWhoseStripsShareTheirBytesIsRefusedBeforeAllocating)
{
    TempDir dir;
    const std::string path = dir.file("t.tiff");
    using Strips = std::vector<std::pair<uint32_t, uint32_t>>;
    // Strip i starts at first + i * apart. With apart 0 all strips name one place, with less than
    // bytes they overlap, and with more they leave gaps.
    auto strips = [](uint32_t n, uint32_t first, uint32_t apart, uint32_t bytes) {
        Strips s;
        for (uint32_t i = 0; i < n; ++i)
            s.emplace_back(first + i * apart, bytes);
        return s;
    };
    // Row 0 now lies at the end, at 4096 + 255 * 256 = 69376, and the last row at 4096. A check
    // that took strips to be in ascending order would go wrong on this file.
    Strips backwards = strips(256, 4096, 256, 256);
    std::reverse(backwards.begin(), backwards.end());
    // The expected numbers count shared bytes once. Rows of 256 bytes that start 128 apart cover
    // 255 * 128 + 256 = 32896 bytes, although their lengths add up to 65536. The 1024 compressed
    // strips name the same 64 bytes, far too few for an image of 67107840 bytes.
    const struct
    {
        const char* what;
        uint32_t width, height;
        uint16_t compression;
        uint32_t rowsPerStrip;
        Strips strips;
        const char* text; // of the refusal, or empty
    } cases[] = {
        {"one row's bytes for every row", 4096, 4096, COMPRESSION_NONE, 1, strips(4096, 40000, 0, 4096),
         "its 4096 bytes of image data cannot hold an image of 16777216 bytes"},
        {"rows that overlap by half", 256, 256, COMPRESSION_NONE, 1, strips(256, 4096, 128, 256),
         "its 32896 bytes of image data cannot hold an image of 65536 bytes"},
        {"compressed rows that name the same bytes", 65535, 1024, COMPRESSION_ADOBE_DEFLATE, 1,
         strips(1024, 9000, 0, 64), "its 64 bytes of image data cannot hold"},
        {"two strips of 128 rows, one place", 256, 256, COMPRESSION_NONE, 128, strips(2, 4096, 0, 32768),
         "cannot hold"},
        {"rows of their own", 256, 256, COMPRESSION_NONE, 1, strips(256, 4096, 256, 256), ""},
        {"rows of their own, the last first", 256, 256, COMPRESSION_NONE, 1, backwards, ""},
        {"rows of their own and a gap", 256, 256, COMPRESSION_NONE, 1, strips(256, 4096, 300, 256), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height));
        // The file must reach the furthest end of any strip, which is not that of the last strip
        // when they run backwards.
        size_t begin = SIZE_MAX, end = 0;
        for (const auto& strip : c.strips) {
            begin = std::min<size_t>(begin, strip.first);
            end = std::max<size_t>(end, size_t(strip.first) + strip.second);
        }
        std::vector<uint8_t> bytes = tiffFile(c.width, c.height, c.compression, c.rowsPerStrip, c.strips, end);
        // The second term makes neighbouring rows differ. With i * 7 alone, bytes 256 apart would
        // be equal, and rows read in the wrong order would pass unnoticed.
        for (size_t i = begin; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
        writeBytes(path, bytes);
        CZeltoImage loaded(PixelType_Mono16, 3, 2);
        if (!*c.text) {
            CImagePersistence::Load(path.c_str(), loaded);
            ASSERT_EQ(loaded.GetWidth(), c.width);
            ASSERT_EQ(loaded.GetHeight(), c.height);
            // Strip y is row y because the cases that load have one row in each strip. A case with
            // more rows per strip would need another comparison.
            for (uint32_t y = 0; y < c.height; ++y)
                ASSERT_EQ(std::memcmp(loaded.GetRow(y), bytes.data() + c.strips[y].first, c.width), 0) << "row " << y;
            continue;
        }
        expectRefusedAsDamaged(path, loaded, c.text);
    }
}

// TIFFs as other programs write them: strips and tiles, plain and
// compressed, are read pixel for pixel.
TEST(Persistence, TiffsInStripsAndTilesPlainAndCompressedAreRead)
{
    TempDir dir;
    const std::string path = dir.file("w.tiff");
    const uint32_t width = 300, height = 200;
    std::vector<uint8_t> pixels(size_t(width) * height);
    // The largest value is 299 / 3 + 199 / 2 = 99 + 99 = 198, so nothing wraps around in a byte.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>((i % width) / 3 + (i / width) / 2); // smooth, so that it compresses
    for (const uint16_t compression :
         {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE, COMPRESSION_PACKBITS}) {
        // 0 stands for strips; any other value is the side of the square tiles, which TIFF wants
        // as a multiple of 16.
        for (const uint32_t tile : {0u, 64u}) {
            SCOPED_TRACE("compression " + std::to_string(compression) + (tile ? ", tiles" : ", strips"));
            TIFF* tiff = TIFFOpen(path.c_str(), "w");
            ASSERT_NE(tiff, nullptr);
            TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
            TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
            bool written = true;
            if (tile) {
                TIFFSetField(tiff, TIFFTAG_TILEWIDTH, tile);
                TIFFSetField(tiff, TIFFTAG_TILELENGTH, tile);
                // Tiles are written at full size even where the image ends. 300 x 200 pixels take
                // 5 x 4 tiles, of which the last column holds 44 pixels of image in each row and
                // the last row of tiles holds 8 lines.
                std::vector<uint8_t> piece(size_t(tile) * tile);
                for (uint32_t ty = 0; ty < height; ty += tile) {
                    for (uint32_t tx = 0; tx < width; tx += tile) {
                        // Clears what the tile before left behind, so that the part outside the
                        // image is zero.
                        std::fill(piece.begin(), piece.end(), 0);
                        for (uint32_t y = ty; y < std::min(height, ty + tile); ++y)
                            for (uint32_t x = tx; x < std::min(width, tx + tile); ++x)
                                piece[size_t(y - ty) * tile + (x - tx)] = pixels[size_t(y) * width + x];
                        // TIFFWriteTile returns the bytes written, or -1 on failure. After a
                        // failure the remaining tiles are skipped and written stays false.
                        written = written && TIFFWriteTile(tiff, piece.data(), tx, ty, 0, 0) > 0;
                    }
                }
            } else {
                // 200 rows make 13 strips, the last with 8 rows, so a short final strip is read
                // too.
                TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
                for (uint32_t y = 0; y < height; ++y)
                    written = written && TIFFWriteScanline(tiff, pixels.data() + size_t(y) * width, y, 0) == 1;
            }
            // Closing writes the directory, without which the file cannot be read. It comes before
            // the check so that the file is closed after a failed write as well.
            TIFFClose(tiff);
            ASSERT_TRUE(written);
            CZeltoImage loaded;
            CImagePersistence::Load(path.c_str(), loaded);
            ASSERT_EQ(loaded.GetPixelType(), PixelType_Mono8);
            ASSERT_EQ(loaded.GetWidth(), width);
            ASSERT_EQ(loaded.GetHeight(), height);
            EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(loaded.GetBuffer()),
                                           static_cast<const uint8_t*>(loaded.GetBuffer()) + pixels.size()),
                      pixels);
        }
    }
}

// A raw image without pixels is refused before anything is read or copied.
TEST(Persistence, ARawImageWithoutPixelsIsRefused)
{
    TempDir dir;
    // The file exists and has 0 bytes, just what an image without pixels would need. A comparison
    // of sizes would therefore accept it, and the refusal has to come from the width and height.
    std::ofstream(dir.file("empty.raw"), std::ios::binary);
    CZeltoImage loaded(PixelType_Mono8, 4, 4);
    for (const auto& size : {std::pair<uint32_t, uint32_t>{0, 4}, {4, 0}, {0, 0}}) {
        SCOPED_TRACE(std::to_string(size.first) + " x " + std::to_string(size.second));
        // The expected type differs from that for a file of the wrong size, which is a
        // RuntimeException: here the arguments are at fault, not the file.
        EXPECT_THROW(
            CImagePersistence::LoadRaw(dir.file("empty.raw").c_str(), loaded, PixelType_Mono8, size.first, size.second),
            GenICam::InvalidArgumentException);
        EXPECT_EQ(loaded.GetWidth(), 4u);
    }
}
