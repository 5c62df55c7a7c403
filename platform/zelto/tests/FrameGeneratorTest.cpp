/*
 * Renders small frames and checks their size, byte layout, colour order, motion, offsets and gain.
 * Settings describes a static diagonal, Frame renders it, and V asks the pattern function directly
 * for a pixel's value. Most expectations compare rendered bytes with V, so they pin where samples
 * land and how they are packed, not what the pattern looks like.
 */
#include "mirrox/FrameGenerator.h"

#include <gtest/gtest.h>

using namespace Zelto::Internal::Mirrox;

namespace {

SFrameSettings Settings(uint32_t format, uint32_t width = 16, uint32_t height = 4)
{
    SFrameSettings s;
    s.width = width;
    s.height = height;
    s.pixelFormat = format;
    s.pattern = EPattern::StaticDiagonal;
    return s;
}

// Each call uses a new generator, so two frames differ only through their settings and frame
// number. Configure comes before FrameBytes because the buffer's size follows from the settings.
std::vector<uint8_t> Frame(const SFrameSettings& s, uint64_t frame = 0)
{
    CFrameGenerator generator;
    generator.Configure(s);
    std::vector<uint8_t> data(generator.FrameBytes());
    generator.Fill(data.data(), frame);
    return data;
}

uint8_t V(uint32_t x, uint32_t y, int channel = 0)
{
    return CFrameGenerator::PatternValue(EPattern::StaticDiagonal, x, y, 0, channel);
}

} // namespace

TEST(FrameGenerator, EveryFormatHasTheSizeOfItsLayout)
{
    struct Case
    {
        uint32_t format;
        size_t rowBytes; // for width 16
    };
    // Row sizes are width times bits per pixel over 8: Mono10p gives 16 * 10 / 8 = 20, while
    // Mono10Packed spends three bytes on two pixels, hence 24.
    const Case cases[] = {{Mono8, 16},        {Mono10, 32},       {Mono12p, 24},    {Mono10p, 20},
                          {Mono12Packed, 24}, {Mono10Packed, 24}, {BayerBG12p, 24}, {BayerGB16, 32},
                          {RGB8, 48},         {BGR8, 48},         {YUV422_8, 32},   {YUV422_8_UYVY, 32}};
    for (const Case& c : cases) {
        EXPECT_EQ(RowBytes(c.format, 16), c.rowBytes) << std::hex << c.format;
        EXPECT_EQ(Frame(Settings(c.format)).size(), c.rowBytes * 4) << std::hex << c.format;
    }
    for (const auto& entry : PixelFormats()) {
        EXPECT_TRUE(IsKnownPixelFormat(entry.code)) << entry.name;
        EXPECT_GT(Frame(Settings(entry.code, 24, 6)).size(), 0u) << entry.name;
    }
}

TEST(FrameGenerator, SamplesLandWhereTheFormatPutsThem)
{
    const auto mono8 = Frame(Settings(Mono8));
    EXPECT_EQ(mono8[0], V(0, 0));
    EXPECT_EQ(mono8[16 * 2 + 5], V(5, 2));

    // 16-bit containers hold the value at the format's depth, little-endian.
    const auto mono12 = Frame(Settings(Mono12));
    const uint32_t s = mono12[2 * 3] | (mono12[2 * 3 + 1] << 8);
    // Multiplying by 257 repeats the byte to fill 16 bits, and the shift keeps the top 12: 0xAB
    // becomes 0xABAB, then 0xABA.
    EXPECT_EQ(s, (V(3, 0) * 257u) >> 4);

    // Mono12p: LSB-first bit stream.
    const auto p = Frame(Settings(Mono12p));
    const uint32_t p0 = p[0] | ((p[1] & 0x0F) << 8);
    const uint32_t p1 = (p[1] >> 4) | (p[2] << 4);
    EXPECT_EQ(p0, (V(0, 0) * 257u) >> 4);
    EXPECT_EQ(p1, (V(1, 0) * 257u) >> 4);

    // Mono12Packed: two pixels in three bytes, high bits in the outer bytes.
    const auto packed = Frame(Settings(Mono12Packed));
    EXPECT_EQ(uint32_t(packed[0] << 4 | (packed[1] & 0x0F)), (V(0, 0) * 257u) >> 4);
    EXPECT_EQ(uint32_t(packed[2] << 4 | (packed[1] >> 4)), (V(1, 0) * 257u) >> 4);

    const auto rgb = Frame(Settings(RGB8));
    const auto bgr = Frame(Settings(BGR8));
    EXPECT_EQ(rgb[3 * 2 + 0], V(2, 0, 0));
    EXPECT_EQ(rgb[3 * 2 + 2], V(2, 0, 2));
    EXPECT_EQ(bgr[3 * 2 + 0], V(2, 0, 2));
}

TEST(FrameGenerator, BayerPhasesPutTheColoursOfTheirCell)
{
    struct Case
    {
        uint32_t format;
        const char* cell;
    };
    const Case cases[] = {{BayerRG8, "RGGB"}, {BayerGR8, "GRBG"}, {BayerGB8, "GBRG"}, {BayerBG8, "BGGR"}};
    for (const Case& c : cases) {
        const auto frame = Frame(Settings(c.format));
        for (uint32_t y = 0; y < 2; ++y)
            for (uint32_t x = 0; x < 2; ++x) {
                // The cell string runs row by row: in GRBG, x=0, y=1 is index 2, 'B', channel 2.
                const char colour = c.cell[y * 2 + x];
                const int channel = colour == 'R' ? 0 : colour == 'G' ? 1 : 2;
                EXPECT_EQ(frame[y * 16 + x], V(x, y, channel)) << std::hex << c.format << " " << x << "," << y;
            }
    }
}

TEST(FrameGenerator, MovingPatternsMoveAndRegionsFollowTheOffsets)
{
    SFrameSettings s = Settings(Mono8, 32, 8);
    s.pattern = EPattern::MovingDiagonal;
    EXPECT_NE(Frame(s, 0), Frame(s, 1));
    // The motion repeats after 256 frames, so frames 3 and 259 are identical.
    EXPECT_EQ(Frame(s, 3), Frame(s, 3 + 256));
    s.pattern = EPattern::StaticDiagonal;
    EXPECT_EQ(Frame(s, 0), Frame(s, 7));
    s.offsetX = 8;
    s.offsetY = 2;
    // The pattern is anchored to the full image, so the region's first pixel shows position (8,
    // 2).
    EXPECT_EQ(Frame(s)[0], V(8, 2));

    // Gain brightens, but never past full scale.
    SFrameSettings bright = Settings(Mono8);
    bright.gainDb = 6.0;
    const auto plain = Frame(Settings(Mono8));
    const auto gained = Frame(bright);
    // A sum that wrapped would show up as darker: 200 doubled is 400, which is 144 in a byte.
    // Equality is allowed for black and for pixels already at full scale.
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_GE(gained[i], plain[i]);
}
