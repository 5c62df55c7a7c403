/*
 * Checks the image format converter by feeding it small hand-made or seeded random pixel buffers
 * and comparing the output with values written out by hand or with slow, plain reference code kept
 * here. Most tests set the output parameters on a converter, call the convert helper, and compare
 * bytes or, through asWords, 16-bit values. The converter keeps its settings between calls, so
 * inside a test the order of the setters matters and a setting lasts until it is changed. YUV and
 * Bayer results are judged against referenceYuv and referenceDemosaic, which share siteColour and
 * mosaic8 as the description of a colour mosaic. The last tests cover padding, orientation,
 * images, banded conversion of large inputs, refused arguments and the node map that mirrors the
 * typed setters.
 */
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include <GenApi/GenApi.h>
#include <GenICam/GCException.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace Zelto;

namespace {

// Converts a top-down buffer with whatever output settings the converter holds at that moment, so
// the output format must be set before this call. The paddingX argument is the source's row
// padding in bytes; the output's padding comes from the converter.
std::vector<uint8_t> convert(CImageFormatConverter& converter, const std::vector<uint8_t>& src, EPixelType type,
                             uint32_t width, uint32_t height, size_t paddingX = 0)
{
    // The converter itself says how large the output is. Filling it with 0xEE makes a byte the
    // conversion fails to write show up as a wrong value, which a zero fill would hide where zero
    // is expected.
    std::vector<uint8_t> out(converter.GetBufferSizeForConversion(type, width, height), 0xEE);
    converter.Convert(out.data(), out.size(), src.data(), src.size(), type, width, height, paddingX,
                      ImageOrientation_TopDown);
    return out;
}

// Builds a raw source from 16-bit values, low byte first whatever the host's byte order: 0x0FFF
// becomes FF 0F.
std::vector<uint8_t> words(std::initializer_list<uint16_t> values)
{
    std::vector<uint8_t> bytes;
    for (uint16_t v : values) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    return bytes;
}

// The inverse of words for reading 16-bit output: bytes FF 0F become 0x0FFF. An odd last byte
// would be dropped by the division.
std::vector<uint16_t> asWords(const std::vector<uint8_t>& bytes)
{
    std::vector<uint16_t> w(bytes.size() / 2);
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return w;
}

// One source format with the same four pixels given as raw bytes and as the expected output in
// both grey depths.
struct MonoCase
{
    // Goes into the failure trace, since the comparison itself would not tell which format failed.
    const char* what;
    EPixelType type;
    std::vector<uint8_t> source; // four pixels
    std::vector<uint8_t> mono8;
    std::vector<uint16_t> mono16; // MSB aligned
};

} // namespace

TEST(Converter, MonoSourcesToMono8AndMono16)
{
    // The mono16 column is the source value shifted up until its top bit is bit 15, with zeros
    // below: 1023 in 10 bits gives 1023 << 6 = 0xFFC0. This holds for the 1, 2 and 4-bit formats
    // too, so a set single bit is 255 in Mono8 but 0x8000 in Mono16. Small formats put the first
    // pixel in the lowest bits: 0xE4 is 11 10 01 00 in binary and reads as 0, 1, 2, 3, which times
    // 85 gives 0, 85, 170, 255.
    const MonoCase cases[] = {
        {"Mono8", PixelType_Mono8, {0, 1, 128, 255}, {0, 1, 128, 255}, {0, 0x100, 0x8000, 0xFF00}},
        {"Mono10", PixelType_Mono10, words({0, 4, 512, 1023}), {0, 1, 128, 255}, {0, 0x100, 0x8000, 0xFFC0}},
        {"Mono12", PixelType_Mono12, words({0, 16, 2048, 4095}), {0, 1, 128, 255}, {0, 0x100, 0x8000, 0xFFF0}},
        {"Mono16", PixelType_Mono16, words({0, 256, 32768, 65535}), {0, 1, 128, 255}, {0, 0x100, 0x8000, 0xFFFF}},
        // Bits above the depth are no part of the value.
        {"Mono12 with junk above",
         PixelType_Mono12,
         words({0xF000, 16, 2048, 4095}),
         {0, 1, 128, 255},
         {0, 0x100, 0x8000, 0xFFF0}},
        // 0x000, 0x010, 0x800, 0xFFF as two LSB-first 12-bit pairs.
        {"Mono12p",
         PixelType_Mono12p,
         {0x00, 0x00, 0x01, 0x00, 0xF8, 0xFF},
         {0, 1, 128, 255},
         {0, 0x100, 0x8000, 0xFFF0}},
        // Two pixels in three bytes: high bits in bytes 0 and 2, low nibbles in byte 1.
        {"Mono12Packed",
         PixelType_Mono12packed,
         {0x00, 0x00, 0x01, 0x80, 0xF0, 0xFF},
         {0, 1, 128, 255},
         {0, 0x100, 0x8000, 0xFFF0}},
        // 0, 4, 512, 1023 as a 40-bit LSB-first stream.
        {"Mono10p", PixelType_Mono10p, {0x00, 0x10, 0x00, 0xE0, 0xFF}, {0, 1, 128, 255}, {0, 0x100, 0x8000, 0xFFC0}},
        {"Mono10Packed",
         PixelType_Mono10packed,
         {0x00, 0x00, 0x01, 0x80, 0x30, 0xFF},
         {0, 1, 128, 255},
         {0, 0x100, 0x8000, 0xFFC0}},
        // 1, 2 and 4 bits stretch to the full 8-bit range.
        {"Mono1packed", PixelType_Mono1packed, {0x0A}, {0, 255, 0, 255}, {0, 0x8000, 0, 0x8000}},
        {"Mono2packed", PixelType_Mono2packed, {0xE4}, {0, 85, 170, 255}, {0, 0x4000, 0x8000, 0xC000}},
        {"Mono4packed", PixelType_Mono4packed, {0x10, 0xF8}, {0, 17, 136, 255}, {0, 0x1000, 0x8000, 0xF000}},
    };
    // A single converter serves all cases, so switching source and output formats back and forth
    // must leave nothing behind from the conversion before.
    CImageFormatConverter converter;
    for (const MonoCase& c : cases) {
        SCOPED_TRACE(c.what);
        converter.SetOutputPixelFormat(PixelType_Mono8);
        EXPECT_EQ(convert(converter, c.source, c.type, 4, 1), c.mono8);
        converter.SetOutputPixelFormat(PixelType_Mono16);
        EXPECT_EQ(asWords(convert(converter, c.source, c.type, 4, 1)), c.mono16);
    }
}

TEST(Converter, LsbAlignmentKeepsValuesAndShiftsByRequest)
{
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_Mono16);
    // With LSB alignment a 12-bit value keeps its number in the 16-bit word, where the default
    // would give 4095 << 4.
    converter.SetOutputBitAlignment(OutputBitAlignment_LsbAligned);
    EXPECT_EQ(asWords(convert(converter, words({1, 4095}), PixelType_Mono12, 2, 1)), (std::vector<uint16_t>{1, 4095}));
    // The shift comes on top of the alignment set above, which is still in force: 4095 << 2 =
    // 16380, still within 16 bits.
    converter.SetAdditionalLeftShift(2);
    EXPECT_EQ(asWords(convert(converter, words({1, 4095}), PixelType_Mono12, 2, 1)), (std::vector<uint16_t>{4, 16380}));
    // A shift of 16 would push the whole value out of a 16-bit word, so it is refused.
    EXPECT_ANY_THROW(converter.SetAdditionalLeftShift(16));
}

TEST(Converter, GammaMethodMapsThroughTheCurve)
{
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_Mono8);
    converter.SetMonoConversionMethod(MonoConversionMethod_Gamma);
    // The curve is out = 255 * (in / 1023) ^ (1 / gamma), so a gamma of 2 means a square root.
    converter.SetGamma(2.0);
    const auto out = convert(converter, words({0, 1023, 256}), PixelType_Mono10, 3, 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 255);
    // 256 of 1023 is about a quarter, whose root is about a half: 127.56, rounded to 128. A linear
    // mapping would give 64, so this pixel tells the two methods apart; the end points 0 and 1023
    // do not move under either.
    EXPECT_EQ(out[2], static_cast<uint8_t>(std::lround(255 * std::sqrt(256.0 / 1023))));
    // Zero has no reciprocal to use as the exponent, so the setter refuses it.
    EXPECT_ANY_THROW(converter.SetGamma(0.0));
}

TEST(Converter, ColourSourcesToEveryOutput)
{
    // Two pixels: (R, G, B) = (10, 20, 30) and (200, 100, 0).
    struct Case
    {
        const char* what;
        EPixelType type;
        std::vector<uint8_t> source;
    };
    // The deeper sources hold the 8-bit values shifted up to their depth: red 10 is 10 << 8 = 2560
    // in 16 bits, 10 << 4 = 160 in 12 bits and 10 << 2 = 40 in 10 bits. The planar source lists
    // both reds, then both greens, then both blues. The alpha of 9 differs from 255, so a copied
    // alpha can be told from a generated one.
    const Case cases[] = {
        {"RGB8", PixelType_RGB8, {10, 20, 30, 200, 100, 0}},
        {"BGR8", PixelType_BGR8, {30, 20, 10, 0, 100, 200}},
        {"RGBa8", PixelType_RGBa8, {10, 20, 30, 9, 200, 100, 0, 9}},
        {"BGRa8", PixelType_BGRa8, {30, 20, 10, 9, 0, 100, 200, 9}},
        {"RGB16", PixelType_RGB16, words({2560, 5120, 7680, 51200, 25600, 0})},
        {"RGB12", PixelType_RGB12, words({160, 320, 480, 3200, 1600, 0})},
        {"BGR10", PixelType_BGR10, words({120, 80, 40, 0, 400, 800})},
        {"RGB8_Planar", PixelType_RGB8planar, {10, 200, 20, 100, 30, 0}},
    };
    CImageFormatConverter converter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        converter.SetOutputPixelFormat(PixelType_RGB8);
        EXPECT_EQ(convert(converter, c.source, c.type, 2, 1), (std::vector<uint8_t>{10, 20, 30, 200, 100, 0}));
        converter.SetOutputPixelFormat(PixelType_BGR8);
        EXPECT_EQ(convert(converter, c.source, c.type, 2, 1), (std::vector<uint8_t>{30, 20, 10, 0, 100, 200}));
        // Alpha is opaque, except that an unchanged format is copied as it is.
        const uint8_t alpha = SamplesPerPixel(c.type) == 4 ? 9 : 255;
        converter.SetOutputPixelFormat(PixelType_BGRa8);
        // Only the source whose format equals the output keeps its 9. An RGBa8 source has alpha as
        // well, but going to BGRa8 it still comes out as 255.
        const uint8_t bgraAlpha = c.type == PixelType_BGRa8 ? alpha : 255;
        EXPECT_EQ(convert(converter, c.source, c.type, 2, 1),
                  (std::vector<uint8_t>{30, 20, 10, bgraAlpha, 0, 100, 200, bgraAlpha}));
        converter.SetOutputPixelFormat(PixelType_RGBa8);
        const uint8_t rgbaAlpha = c.type == PixelType_RGBa8 ? alpha : 255;
        EXPECT_EQ(convert(converter, c.source, c.type, 2, 1),
                  (std::vector<uint8_t>{10, 20, 30, rgbaAlpha, 200, 100, 0, rgbaAlpha}));
        converter.SetOutputPixelFormat(PixelType_Mono8);
        // BT.601 luma: (77 R + 150 G + 29 B + 128) >> 8
        EXPECT_EQ(convert(converter, c.source, c.type, 2, 1), (std::vector<uint8_t>{18, 119}));
        converter.SetOutputPixelFormat(PixelType_RGB16);
        // Widening shifts and does not repeat the byte: 200 becomes 51200, which is 0xC800 and not
        // 0xC8C8.
        EXPECT_EQ(asWords(convert(converter, c.source, c.type, 2, 1)),
                  (std::vector<uint16_t>{2560, 5120, 7680, 51200, 25600, 0}));
    }
}

TEST(Converter, GreySourcesGiveGreyColour)
{
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    // The grey value goes into all three colour bytes, and the missing alpha is filled in as
    // opaque.
    EXPECT_EQ(convert(converter, {7, 250}, PixelType_Mono8, 2, 1),
              (std::vector<uint8_t>{7, 7, 7, 255, 250, 250, 250, 255}));
    converter.SetOutputPixelFormat(PixelType_RGB16);
    // 12-bit white is MSB aligned like the grey output, 4095 << 4 = 0xFFF0, and then repeated for
    // each channel.
    EXPECT_EQ(asWords(convert(converter, words({4095}), PixelType_Mono12, 1, 1)),
              (std::vector<uint16_t>{0xFFF0, 0xFFF0, 0xFFF0}));
}

namespace {

// BT.601 full range in doubles.
void referenceYuv(int y, int u, int v, double rgb[3])
{
    // U and V are stored with an offset of 128, so 128 means no colour and leaves R = G = B = y.
    // The result is clamped to 0..255 but not rounded, which is why the test allows a tolerance.
    rgb[0] = y + 1.402 * (v - 128);
    rgb[1] = y - 0.344136 * (u - 128) - 0.714136 * (v - 128);
    rgb[2] = y + 1.772 * (u - 128);
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::min(255.0, std::max(0.0, rgb[i]));
}

} // namespace

TEST(Converter, Yuv422FollowsBt601InEveryOutputPath)
{
    // Wide enough for the vector loops and with a tail they leave over.
    const uint32_t width = 42, height = 3;
    // The fixed seed yields the same bytes on each run, so a failing pixel can be reproduced.
    std::mt19937 random(1);
    std::vector<uint8_t> uyvy(width * height * 2);
    for (auto& b : uyvy)
        b = static_cast<uint8_t>(random());
    // YUYV holding the same pixels.
    std::vector<uint8_t> yuyv(uyvy.size());
    // Four bytes hold two pixels: U Y0 V Y1 here, Y0 U Y1 V in the other order. Swapping the bytes
    // of each 16-bit half turns one into the other.
    for (size_t i = 0; i < uyvy.size(); i += 4) {
        yuyv[i] = uyvy[i + 1];
        yuyv[i + 1] = uyvy[i];
        yuyv[i + 2] = uyvy[i + 3];
        yuyv[i + 3] = uyvy[i + 2];
    }
    CImageFormatConverter converter;
    for (EPixelType type : {PixelType_YUV422_8_UYVY, PixelType_YUV422_8, PixelType_YCbCr422_8}) {
        // Both sources describe the same pixels, so the expected values below are always read from
        // uyvy, whichever type is converted.
        const auto& source = type == PixelType_YUV422_8_UYVY ? uyvy : yuyv;
        converter.SetOutputPixelFormat(PixelType_BGRa8);
        const auto bgra = convert(converter, source, type, width, height);
        converter.SetOutputPixelFormat(PixelType_RGB8);
        const auto rgb = convert(converter, source, type, width, height);
        for (uint32_t p = 0; p < width * height; ++p) {
            // Neighbouring pixels share one U and V, so pixels 6 and 7 both use the four bytes
            // from offset 12; the odd one takes its Y from byte 3. Counting pixels straight
            // through the image works because the width is even and the rows have no padding.
            const uint8_t* pair = uyvy.data() + (p / 2) * 4;
            double expected[3];
            referenceYuv(pair[(p & 1) ? 3 : 1], pair[0], pair[2], expected);
            for (int c = 0; c < 3; ++c) {
                // Index 2 - c turns channel order R, G, B into the B, G, R byte order of the
                // output. One step of difference is accepted, because the reference is unrounded
                // and fixed-point arithmetic may round otherwise.
                ASSERT_NEAR(bgra[4 * p + 2 - c], expected[c], 1.0) << "pixel " << p << " channel " << c;
                // The two output formats must agree to the bit, with no tolerance between them.
                ASSERT_EQ(rgb[3 * p + c], bgra[4 * p + 2 - c]) << "pixel " << p << " channel " << c;
            }
            ASSERT_EQ(bgra[4 * p + 3], 255);
        }
    }
    // Grey stays grey exactly.
    converter.SetOutputPixelFormat(PixelType_RGB8);
    // With U = V = 128 the tolerance is dropped. Y of 0 and 255 must map to 0 and 255, which also
    // rules out a stretch from a limited 16..235 range.
    EXPECT_EQ(convert(converter, {128, 0, 128, 255}, PixelType_YUV422_8_UYVY, 2, 1),
              (std::vector<uint8_t>{0, 0, 0, 255, 255, 255}));
}

namespace {

// Value of colour channel c (0 R, 1 G, 2 B) at a site of the given phase.
int siteColour(EPixelColorFilter phase, uint32_t x, uint32_t y)
{
    // Each row lists one 2 x 2 cell as top-left, top-right, bottom-left, bottom-right. The phase
    // is used directly as the row index, so the enumerators must have the values 0 to 3 in the
    // order RG, GB, GR, BG. In the second row, site (1, 0) has index 1 and colour 2, blue.
    static const int kSites[4][4] = {{0, 1, 1, 2}, {1, 2, 0, 1}, {1, 0, 2, 1}, {2, 1, 1, 0}};
    return kSites[phase][(y & 1) * 2 + (x & 1)];
}

// A mosaic of the given chart: chart(x, y, channel).
template <class Chart>
std::vector<uint8_t> mosaic8(EPixelColorFilter phase, uint32_t w, uint32_t h, Chart chart)
{
    // Each site stores only the one channel its filter lets through, so the chart is asked for
    // that channel alone.
    std::vector<uint8_t> raw(w * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            raw[y * w + x] = static_cast<uint8_t>(chart(x, y, siteColour(phase, x, y)));
    return raw;
}

// Plain bilinear demosaicing with the mosaic mirrored by two pixels at the edges.
template <class T>
std::vector<T> referenceDemosaic(const std::vector<T>& raw, EPixelColorFilter phase, uint32_t w, uint32_t h)
{
    // A coordinate one step outside goes to the one two pixels back inside: -1 becomes 1 and w
    // becomes w - 2. That keeps it odd or even as before, so the borrowed site has the colour the
    // missing one would have had; repeating the edge pixel would mix colours. Width and height
    // must be at least 2.
    auto at = [&](int x, int y) {
        x = x < 0 ? 1 : (x >= int(w) ? int(w) - 2 : x);
        y = y < 0 ? 1 : (y >= int(h) ? int(h) - 2 : y);
        return int(raw[y * w + x]);
    };
    std::vector<T> rgb(w * h * 3);
    for (int y = 0; y < int(h); ++y) {
        for (int x = 0; x < int(w); ++x) {
            const int own = siteColour(phase, x, y);
            int v[3];
            // The site's own channel is taken unchanged. The two branches fill the other two, so v
            // is complete before it is copied out.
            v[own] = at(x, y);
            if (own == 1) {
                // Green site: the row's colour left and right, the other above and below.
                const int rowColour = siteColour(phase, x + 1, y);
                // Adding half the divisor rounds halves up: neighbours 10 and 11 give (21 + 1) >>
                // 1 = 11. The tests compare exactly, so this rounding is part of what the
                // converter must match.
                v[rowColour] = (at(x - 1, y) + at(x + 1, y) + 1) >> 1;
                // Red is 0 and blue is 2, so 2 minus one of them is the other.
                v[2 - rowColour] = (at(x, y - 1) + at(x, y + 1) + 1) >> 1;
            } else {
                // At a red or blue site green lies on the four direct neighbours and the opposite
                // colour on the four diagonal ones.
                v[1] = (at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1) + 2) >> 2;
                v[2 - own] = (at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1) + 2) >> 2;
            }
            for (int c = 0; c < 3; ++c)
                rgb[(y * w + x) * 3 + c] = static_cast<T>(v[c]);
        }
    }
    return rgb;
}

// Ties each 8-bit Bayer pixel type to the phase that siteColour needs to describe the same mosaic.
const std::pair<EPixelType, EPixelColorFilter> kBayer8[] = {{PixelType_BayerRG8, PCF_BayerRG},
                                                            {PixelType_BayerGB8, PCF_BayerGB},
                                                            {PixelType_BayerGR8, PCF_BayerGR},
                                                            {PixelType_BayerBG8, PCF_BayerBG}};

} // namespace

TEST(Converter, BayerPhasesGiveTheChartColours)
{
    // Chart: four flat colour fields, each 8 x 6 pixels (even, so every
    // field starts on a whole mosaic cell). Inside the fields and at the
    // image edges every pixel must come out exactly in its field's colour.
    const uint32_t w = 48, h = 12;
    const int colours[4][3] = {{200, 30, 20}, {20, 180, 40}, {10, 40, 220}, {128, 128, 128}};
    // Integer division makes two columns of 24 pixels and two rows of 6. Pixel (30, 7) gives 1 * 2
    // + 1 = 3, the grey field.
    auto field = [&](uint32_t x, uint32_t y) { return ((y / 6) * 2 + (x / 24)) % 4; };
    auto chart = [&](uint32_t x, uint32_t y, int c) { return colours[field(x, y)][c]; };
    CImageFormatConverter converter;
    for (const auto& [type, phase] : kBayer8) {
        const auto raw = mosaic8(phase, w, h, chart);
        for (EPixelType out : {PixelType_BGRa8, PixelType_RGB8}) {
            SCOPED_TRACE(std::string(CPixelTypeMapper::GetNameByPixelType(type)) + " -> "
                         + CPixelTypeMapper::GetNameByPixelType(out));
            converter.SetOutputPixelFormat(out);
            const auto result = convert(converter, raw, type, w, h);
            const int bytes = out == PixelType_BGRa8 ? 4 : 3;
            for (uint32_t y = 0; y < h; ++y) {
                for (uint32_t x = 0; x < w; ++x) {
                    // Skip the pixels next to a field border: bilinear mixes there.
                    if ((x % 24 == 0 || x % 24 == 23) && x != 0 && x != w - 1)
                        continue;
                    if ((y % 6 == 0 || y % 6 == 5) && y != 0 && y != h - 1)
                        continue;
                    const uint8_t* p = result.data() + (y * w + x) * bytes;
                    const int* expected = colours[field(x, y)];
                    // Red and blue change places between the two outputs, while green is byte 1 in
                    // both.
                    const int r = out == PixelType_BGRa8 ? p[2] : p[0];
                    const int b = out == PixelType_BGRa8 ? p[0] : p[2];
                    ASSERT_EQ(r, expected[0]) << x << "," << y;
                    ASSERT_EQ(p[1], expected[1]) << x << "," << y;
                    ASSERT_EQ(b, expected[2]) << x << "," << y;
                }
            }
        }
    }
}

TEST(Converter, BayerFastPathsMatchPlainBilinear)
{
    std::mt19937 random(3);
    CImageFormatConverter converter;
    // Width 2 has no column with neighbours on both sides, so it rests on the mirrored edge alone.
    // The odd widths, like the odd height, end in the middle of a mosaic cell.
    for (uint32_t w : {2u, 5u, 21u, 37u, 64u}) {
        const uint32_t h = 7;
        for (const auto& [type, phase] : kBayer8) {
            std::vector<uint8_t> raw(w * h);
            for (auto& b : raw)
                b = static_cast<uint8_t>(random());
            // Noise is compared exactly here, so rounding errors and misplaced neighbours show
            // that flat colours would hide.
            const auto expected = referenceDemosaic(raw, phase, w, h);
            converter.SetOutputPixelFormat(PixelType_BGRa8);
            const auto bgra = convert(converter, raw, type, w, h);
            converter.SetOutputPixelFormat(PixelType_RGB8);
            const auto rgb = convert(converter, raw, type, w, h);
            for (uint32_t p = 0; p < w * h; ++p) {
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(bgra[4 * p + 2 - c], expected[3 * p + c]) << "width " << w << " pixel " << p;
                    ASSERT_EQ(rgb[3 * p + c], expected[3 * p + c]) << "width " << w << " pixel " << p;
                }
            }
        }
    }
}

TEST(Converter, DeepAndPackedBayerAreDemosaicedAtFullDepth)
{
    const uint32_t w = 24, h = 6;
    std::mt19937 random(5);
    std::vector<uint16_t> values(w * h);
    for (auto& v : values)
        v = static_cast<uint16_t>(random() & 0xFFF);
    // The same 12-bit mosaic as 16-bit words, as 12p and as 12Packed.
    std::vector<uint8_t> raw12, raw12p, raw12packed;
    for (uint16_t v : values) {
        raw12.push_back(static_cast<uint8_t>(v));
        raw12.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Two values fill three bytes. For a = 0x123 and b = 0x456, 12p gives 23 61 45 and 12Packed
    // gives 12 63 45. A row of 24 pixels takes 36 whole bytes, so pairing through the whole image
    // never joins pixels of two rows.
    for (uint32_t i = 0; i < w * h; i += 2) {
        const uint16_t a = values[i], b = values[i + 1];
        raw12p.push_back(static_cast<uint8_t>(a));
        raw12p.push_back(static_cast<uint8_t>((a >> 8) | ((b & 0xF) << 4)));
        raw12p.push_back(static_cast<uint8_t>(b >> 4));
        raw12packed.push_back(static_cast<uint8_t>(a >> 4));
        raw12packed.push_back(static_cast<uint8_t>((a & 0xF) | ((b & 0xF) << 4)));
        raw12packed.push_back(static_cast<uint8_t>(b >> 4));
    }
    const auto expected = referenceDemosaic(values, PCF_BayerGB, w, h);
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_RGB16);
    // LSB alignment keeps the 12-bit numbers as they are, so the output can be compared with the
    // reference without shifting.
    converter.SetOutputBitAlignment(OutputBitAlignment_LsbAligned);
    EXPECT_EQ(asWords(convert(converter, raw12, PixelType_BayerGB12, w, h)), expected);
    EXPECT_EQ(asWords(convert(converter, raw12p, PixelType_BayerGB12p, w, h)), expected);
    EXPECT_EQ(asWords(convert(converter, raw12packed, PixelType_BayerGB12packed, w, h)), expected);
    // 8-bit output keeps the top 8 of the 12 bits.
    converter.SetOutputPixelFormat(PixelType_RGB8);
    const auto rgb8 = convert(converter, raw12p, PixelType_BayerGB12p, w, h);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(rgb8[i], expected[i] >> 4) << i;
}

TEST(Converter, SetZeroBlackensTheEdges)
{
    const uint32_t w = 24, h = 4;
    // A flat mosaic interpolates to 100 everywhere, so a zero in the output can only come from the
    // edge handling.
    const auto raw = mosaic8(PCF_BayerRG, w, h, [](uint32_t, uint32_t, int) { return 100; });
    CImageFormatConverter converter;
    converter.SetInconvertibleEdgeHandling(InconvertibleEdgeHandling_SetZero);
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    const auto out = convert(converter, raw, PixelType_BayerRG8, w, h);
    EXPECT_EQ(out[0], 0);                     // top-left
    EXPECT_EQ(out[3], 255);                   // alpha stays opaque
    EXPECT_EQ(out[(1 * w + 0) * 4 + 1], 0);   // left column
    // Pixel (1, 1) is the first with all eight neighbours, so it keeps its value. The index is
    // (row * w + column) * 4 plus the channel byte.
    EXPECT_EQ(out[(1 * w + 1) * 4 + 1], 100); // inside
    EXPECT_EQ(out[(3 * w + 5) * 4 + 2], 0);   // bottom row
}

TEST(Converter, PaddingOrientationAndImages)
{
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_Mono8);
    converter.SetOutputPaddingX(3);
    // 13 x 2 grey image with its own 1-byte padding; rows become 16 bytes with zero padding.
    std::vector<uint8_t> src(14 * 2, 9);
    src[13] = 0xAB; // source padding must not leak
    const auto out = convert(converter, src, PixelType_Mono8, 13, 2, 1);
    // Two rows of 13 pixels and 3 padding bytes each: 2 * 16 = 32.
    ASSERT_EQ(out.size(), 32u);
    for (int i = 13; i < 16; ++i)
        EXPECT_EQ(out[i], 0);
    // First pixel of the second row. If the source padding were not skipped, the row would be read
    // one byte early and start with 0xAB.
    EXPECT_EQ(out[16], 9);
    // Rows without pixels are padding only, zero as well, in a buffer as in an image.
    std::vector<uint8_t> none(9, 0xEE);
    const uint8_t source[3] = {5, 5, 5};
    // Three rows of width 0 still have their padding: 3 source bytes in and 3 * 3 = 9 bytes out.
    converter.Convert(none.data(), none.size(), source, 3, PixelType_Mono8, 0, 3, 1, ImageOrientation_TopDown);
    EXPECT_EQ(none, std::vector<uint8_t>(9, 0));

    // Bottom-up source to top-down output flips the rows.
    converter.SetOutputPaddingX(0);
    converter.SetOutputOrientation(OutputOrientation_TopDown);
    const std::vector<uint8_t> twoRows{1, 2};
    CZeltoImage target;
    converter.Convert(target, twoRows.data(), twoRows.size(), PixelType_Mono8, 1, 2, 0, ImageOrientation_BottomUp);
    EXPECT_EQ(target.GetOrientation(), ImageOrientation_TopDown);
    // In a bottom-up source the first stored row is the bottom one, so the top row is the second,
    // with value 2.
    EXPECT_EQ(static_cast<const uint8_t*>(target.GetBuffer())[0], 2);

    // Image to image resizes the target; converting an image into itself works.
    CZeltoImage image(PixelType_Mono8, 5, 4);
    static_cast<uint8_t*>(image.GetBuffer())[0] = 77;
    converter.SetOutputOrientation(OutputOrientation_Unchanged);
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    // The image grows from 20 to 80 bytes here, so its old pixels must stay readable until they
    // have been converted. The 77 written above has to appear in the first output pixel.
    converter.Convert(image, image);
    EXPECT_EQ(image.GetPixelType(), PixelType_BGRa8);
    EXPECT_EQ(image.GetWidth(), 5u);
    EXPECT_EQ(static_cast<const uint8_t*>(image.GetBuffer())[2], 77);
    EXPECT_TRUE(converter.ImageHasDestinationFormat(image));
}

// Large images are converted in bands of rows on several threads: every
// row, those at the bands' edges included, comes out as it does when its
// neighbourhood is converted on its own (a window of six rows that starts
// on the same Bayer phase), for the fast paths and the general one, flipped
// or not.
TEST(Converter, LargeImagesConvertedInBandsMatchRowByRow)
{
    struct Case
    {
        EPixelType source;
        EPixelType output;
        EOutputOrientation orientation;
    };
    const uint32_t width = 2048, height = 1024; // several megabytes: split into bands
    std::mt19937 random(11);
    for (const Case& c : {Case{PixelType_Mono12p, PixelType_Mono8, OutputOrientation_Unchanged},
                          Case{PixelType_BayerRG8, PixelType_BGRA8packed, OutputOrientation_Unchanged},
                          Case{PixelType_BayerGB8, PixelType_RGB8packed, OutputOrientation_BottomUp},
                          Case{PixelType_RGB8packed, PixelType_BGRA8packed, OutputOrientation_Unchanged},
                          Case{PixelType_YUV422packed, PixelType_BGRA8packed, OutputOrientation_BottomUp},
                          Case{PixelType_Mono8, PixelType_Mono8, OutputOrientation_Unchanged}}) {
        SCOPED_TRACE(testing::Message() << std::hex << uint32_t(c.source) << " to " << uint32_t(c.output));
        // Two pixels of Mono12p share a byte, but 2048 * 12 / 8 = 3072 comes out whole, so rows
        // start on byte boundaries and can be cut out separately.
        const size_t rowBytes = size_t(width) * BitPerPixel(c.source) / 8;
        std::vector<uint8_t> src(rowBytes * height);
        for (uint8_t& b : src)
            b = uint8_t(random());
        CImageFormatConverter converter;
        converter.SetOutputPixelFormat(c.output);
        converter.SetOutputOrientation(c.orientation);
        const std::vector<uint8_t> whole = convert(converter, src, c.source, width, height);
        const size_t outRow = whole.size() / height;
        const bool flipped = c.orientation == OutputOrientation_BottomUp;
        // The first and last rows, plus rows on both sides of 256, 512 and 768.
        for (uint32_t r : {0u, 1u, 255u, 256u, 257u, 511u, 512u, 513u, 767u, 768u, 1022u, 1023u}) {
            // The start is even, so the window begins on the same Bayer phase, and lies two or
            // three rows above r unless the image ends there. Row 257 gives 256 - 2 = 254 and is
            // row 3 of its window. Row 1023 is held at 1018 and is row 5, so the window's edge is
            // met only where the whole image has its edge too.
            const uint32_t start = std::min(height - 6, uint32_t(std::max(0, int(r & ~1u) - 2)));
            const std::vector<uint8_t> window(src.begin() + std::ptrdiff_t(start * rowBytes),
                                              src.begin() + std::ptrdiff_t((start + 6) * rowBytes));
            const std::vector<uint8_t> part = convert(converter, window, c.source, width, 6);
            // A flipped output stores source row r at the mirrored position, in the window as
            // well: row 257 is found at 766 in the whole image and at 5 - 3 = 2 in the part.
            const uint32_t inWhole = flipped ? height - 1 - r : r;
            const uint32_t inPart = flipped ? 5 - (r - start) : r - start;
            ASSERT_TRUE(std::equal(whole.begin() + std::ptrdiff_t(inWhole * outRow),
                                   whole.begin() + std::ptrdiff_t((inWhole + 1) * outRow),
                                   part.begin() + std::ptrdiff_t(inPart * outRow)))
                << "row " << r;
        }
    }
}

TEST(Converter, BadInputsAreRefusedAndTouchNothing)
{
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    // The buffers fit a 16 x 4 Mono8 source and its BGRa8 output exactly, so one byte less on
    // either side is already too small.
    std::vector<uint8_t> src(16 * 4, 1);
    std::vector<uint8_t> dst(16 * 4 * 4, 0x5A);
    const auto untouched = dst;
    // Only the stated sizes vary; the vectors keep their full length. Each call below differs from
    // a valid one in a single respect.
    auto call = [&](size_t dstSize, size_t srcSize, EPixelType type, uint32_t w, uint32_t h) {
        converter.Convert(dst.data(), dstSize, src.data(), srcSize, type, w, h, 0, ImageOrientation_TopDown);
    };
    using GenICam::InvalidArgumentException;
    const auto unknown = static_cast<EPixelType>(0x01080077);
    EXPECT_THROW(call(dst.size(), src.size() - 1, PixelType_Mono8, 16, 4), InvalidArgumentException); // source short
    EXPECT_THROW(call(dst.size() - 1, src.size(), PixelType_Mono8, 16, 4), InvalidArgumentException); // target short
    EXPECT_THROW(call(dst.size(), src.size(), unknown, 16, 4), InvalidArgumentException);
    EXPECT_THROW(call(dst.size(), src.size(), PixelType_Undefined, 16, 4), InvalidArgumentException);
    // 15 x 2 pixels would fit into both buffers, so the odd width is the reason for the refusal:
    // two pixels share one U and V.
    EXPECT_THROW(call(dst.size(), src.size(), PixelType_YUV422_8_UYVY, 15, 2), InvalidArgumentException); // odd 4:2:2
    EXPECT_THROW(converter.Convert(nullptr, dst.size(), src.data(), src.size(), PixelType_Mono8, 16, 4, 0,
                                   ImageOrientation_TopDown),
                 InvalidArgumentException);
    EXPECT_THROW(converter.Convert(dst.data(), dst.size(), nullptr, src.size(), PixelType_Mono8, 16, 4, 0,
                                   ImageOrientation_TopDown),
                 InvalidArgumentException);
    // The 0x5A fill must survive all the refused calls, so the arguments have to be checked before
    // the first byte is written.
    EXPECT_EQ(dst, untouched);
    EXPECT_THROW(converter.SetOutputPixelFormat(PixelType_YUV422_8_UYVY), InvalidArgumentException);
    EXPECT_THROW(converter.SetOutputPixelFormat(PixelType_Undefined), InvalidArgumentException);
    // A refused format leaves the previous one in force.
    EXPECT_EQ(converter.GetOutputPixelFormat(), PixelType_BGRa8);
    CZeltoImage target;
    EXPECT_THROW(converter.Convert(target, CZeltoImage()), InvalidArgumentException);
}

TEST(Converter, NodeMapAndTypedParametersAreOneState)
{
    CImageFormatConverter converter;
    GenApi::INodeMap& map = converter.GetNodeMap();
    for (const char* name : {"OutputPixelFormat", "OutputPaddingX", "OutputBitAlignment", "InconvertibleEdgeHandling",
                             "MonoConversionMethod", "Gamma"})
        EXPECT_NE(map.GetNode(name), nullptr) << name;

    GenApi::CEnumerationPtr format(map.GetNode("OutputPixelFormat"));
    // The pointer is null if the node is not an enumeration, so the test stops here instead of
    // using it below.
    ASSERT_TRUE(format);
    EXPECT_EQ(format->ToString(), "BGRa8");
    converter.SetOutputPixelFormat(PixelType_Mono16);
    EXPECT_EQ(format->ToString(), "Mono16");
    // The checks run in both directions: the setter's change was read from the node above, and
    // this change through the node is read back by the getter. Mono8 then stays the output format
    // for the conversion below.
    format->FromString("Mono8");
    EXPECT_EQ(converter.GetOutputPixelFormat(), PixelType_Mono8);
    EXPECT_ANY_THROW(format->FromString("YUV422_8"));

    GenApi::CIntegerPtr padding(map.GetNode("OutputPaddingX"));
    padding->SetValue(3);
    EXPECT_EQ(converter.GetOutputPaddingX(), 3u);
    // The conversion follows what the nodes say.
    const std::vector<uint8_t> src(13, 7);
    // 13 pixels plus the padding of 3 that was set through the node.
    EXPECT_EQ(converter.GetBufferSizeForConversion(PixelType_Mono8, 13, 1), 16u);
    const auto out = convert(converter, src, PixelType_Mono8, 13, 1);
    EXPECT_EQ(out[12], 7);
    // The last padding byte must be written as zero; the helper had filled it with 0xEE.
    EXPECT_EQ(out[15], 0);

    GenApi::CFloatPtr gamma(map.GetNode("Gamma"));
    gamma->SetValue(2.5);
    EXPECT_DOUBLE_EQ(converter.GetGamma(), 2.5);
    // A value outside the node's range is refused, and the 2.5 set before must remain.
    EXPECT_ANY_THROW(gamma->SetValue(20.0));
    EXPECT_DOUBLE_EQ(converter.GetGamma(), 2.5);

    GenApi::CEnumerationPtr edges(map.GetNode("InconvertibleEdgeHandling"));
    edges->FromString("SetZero");
    EXPECT_EQ(converter.GetInconvertibleEdgeHandling(), InconvertibleEdgeHandling_SetZero);
    map.GetNode("OutputPaddingX")->ImposeVisibility(GenApi::Invisible);
    EXPECT_EQ(map.GetNode("OutputPaddingX")->GetVisibility(), GenApi::Invisible);
}
