/*
 * Checks the pixel type codes, the name mapper and the size helpers against fixed expected values.
 * One table of known types drives the name lookup in both directions and the bit, class and filter
 * queries, so a row must agree with all of them at once. The remaining tests cover what the table
 * cannot: Bayer code ranges, alternative spellings, codes outside the known set, and stride
 * arithmetic. The tests share only constant data and can run in any order.
 */
#include <Zelto/PixelType.h>
#include <ZsTest/ScopedLocale.h>

#include <gtest/gtest.h>

using namespace Zelto;

namespace {

struct TypeCase
{
    // Must be the exact spelling the mapper gives back, because the table test also compares it
    // with the name found from the type; other accepted spellings belong in the mapper test.
    const char* name;
    EPixelType type;
    // Bits a pixel occupies in memory, which can exceed the significant bits in bitDepth: Mono10
    // stores 10 bits in 16, Mono10p stores them in 10.
    uint32_t bitPerPixel;
    uint32_t bitDepth;
    // packed follows the bit layout, not the enumerator's name: PixelType_RGB8packed has
    // whole-byte samples and expects false, while Mono12p expects true.
    bool mono, bayer, packed, color;
    EPixelColorFilter phase;
};

const TypeCase kTypes[] = {
    {"Mono8", PixelType_Mono8, 8, 8, true, false, false, false, PCF_Undefined},
    {"Mono10", PixelType_Mono10, 16, 10, true, false, false, false, PCF_Undefined},
    {"Mono10p", PixelType_Mono10p, 10, 10, true, false, true, false, PCF_Undefined},
    {"Mono12Packed", PixelType_Mono12packed, 12, 12, true, false, true, false, PCF_Undefined},
    {"Mono12p", PixelType_Mono12p, 12, 12, true, false, true, false, PCF_Undefined},
    {"Mono16", PixelType_Mono16, 16, 16, true, false, false, false, PCF_Undefined},
    {"Mono1packed", PixelType_Mono1packed, 1, 1, true, false, true, false, PCF_Undefined},
    {"Mono4packed", PixelType_Mono4packed, 4, 4, true, false, true, false, PCF_Undefined},
    {"BayerGR8", PixelType_BayerGR8, 8, 8, false, true, false, false, PCF_BayerGR},
    {"BayerRG8", PixelType_BayerRG8, 8, 8, false, true, false, false, PCF_BayerRG},
    {"BayerGB12", PixelType_BayerGB12, 16, 12, false, true, false, false, PCF_BayerGB},
    {"BayerBG12Packed", PixelType_BayerBG12packed, 12, 12, false, true, true, false, PCF_BayerBG},
    {"BayerRG10p", PixelType_BayerRG10p, 10, 10, false, true, true, false, PCF_BayerRG},
    {"BayerBG12p", PixelType_BayerBG12p, 12, 12, false, true, true, false, PCF_BayerBG},
    {"BayerGR16", PixelType_BayerGR16, 16, 16, false, true, false, false, PCF_BayerGR},
    {"RGB8", PixelType_RGB8packed, 24, 8, false, false, false, true, PCF_Undefined},
    {"BGRa8", PixelType_BGRA8packed, 32, 8, false, false, false, true, PCF_Undefined},
    {"RGB16", PixelType_RGB16, 48, 16, false, false, false, true, PCF_Undefined},
    {"YUV422_8_UYVY", PixelType_YUV422packed, 16, 8, false, false, false, true, PCF_Undefined},
    {"YCbCr422_8", PixelType_YCbCr422_8, 16, 8, false, false, false, true, PCF_Undefined},
};

} // namespace

TEST(PixelType, CodesFollowTheNamingConvention)
{
    EXPECT_EQ(PixelType_Undefined, -1);
    // The top byte holds the class flag (01 mono, 02 colour) and the next one the bits per pixel:
    // 0x02180014 is colour with 0x18 = 24 bits.
    EXPECT_EQ(PixelType_Mono8, 0x01080001);
    EXPECT_EQ(PixelType_RGB8packed, 0x02180014);
    EXPECT_EQ(PixelType_BGRA8packed, 0x02200017);
    EXPECT_EQ(PixelType_Mono16, 0x01100007);
    // Bit 31 is set in this code, so it is compared as unsigned; the literal does not fit a signed
    // 32-bit integer.
    EXPECT_EQ(static_cast<uint32_t>(PixelType_Mono2packed), 0x8102000Du);
}

TEST(PixelType, TableOfTypes)
{
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName(c.name), c.type);
        EXPECT_STREQ(CPixelTypeMapper::GetNameByPixelType(c.type), c.name);
        EXPECT_EQ(BitPerPixel(c.type), c.bitPerPixel);
        EXPECT_EQ(BitDepth(c.type), c.bitDepth);
        EXPECT_EQ(IsMono(c.type), c.mono);
        EXPECT_EQ(IsBayer(c.type), c.bayer);
        // Bayer data has one sample per pixel, so IsMonoImage accepts it although IsMono does not.
        EXPECT_EQ(IsMonoImage(c.type), c.mono || c.bayer);
        EXPECT_EQ(IsPacked(c.type), c.packed);
        EXPECT_EQ(IsColorImage(c.type), c.color);
        EXPECT_EQ(GetPixelColorFilter(c.type), c.phase);
        // Every mono and Bayer type carries the mono flag, every colour type does not.
        EXPECT_EQ((static_cast<uint32_t>(c.type) & PixelMonoFlag) != 0, c.mono || c.bayer);
    }
}

TEST(PixelType, EveryBayerCodeTheNodesListIsBayer)
{
    // Both ends are inclusive. The 10p and 12p codes alternate (0x52 is 10 bits, 0x53 is 12), so
    // each of them needs a range of its own.
    const uint32_t ranges[][2] = {{0x01080008, 0x0108000B}, {0x0110000C, 0x01100013}, {0x010C002A, 0x010C002D},
                                  {0x0110002E, 0x01100031}, {0x010A0052, 0x010A0052}, {0x010A0054, 0x010A0054},
                                  {0x010A0056, 0x010A0056}, {0x010A0058, 0x010A0058}, {0x010C0053, 0x010C0053},
                                  {0x010C0055, 0x010C0055}, {0x010C0057, 0x010C0057}, {0x010C0059, 0x010C0059}};
    for (const auto& range : ranges) {
        for (uint32_t code = range[0]; code <= range[1]; ++code) {
            const auto type = static_cast<EPixelType>(code);
            EXPECT_TRUE(IsBayer(type)) << std::hex << code;
            EXPECT_NE(GetPixelColorFilter(type), PCF_Undefined) << std::hex << code;
        }
    }
}

TEST(PixelType, MapperAcceptsOlderNamesAndRefusesUnknownOnes)
{
    // Several names may lead to one type, but the reverse lookup gives a single name: this type
    // comes back as "RGB8".
    EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName("RGB8Packed"), PixelType_RGB8packed);
    EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName("YUV422Packed"), PixelType_YUV422packed);
    EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName("mono8"), PixelType_Mono8);
    // Without a suffix the name means the YUYV order; "YUV422_8_UYVY" in the table is the other
    // one.
    EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName(std::string("YUV422_8")), PixelType_YUV422_YUYV_Packed);
    EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName("Mono9"), PixelType_Undefined);
    EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName(""), PixelType_Undefined);
    // The cast picks the C string overload, since a bare nullptr could also convert to
    // std::string.
    EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName(static_cast<const char*>(nullptr)), PixelType_Undefined);
    EXPECT_STREQ(CPixelTypeMapper::GetNameByPixelType(PixelType_Undefined), "");
}

// Names match whatever their case in any locale, a Turkish one included
// (whose C library case mapping leaves 'i' and 'I' apart).
TEST(PixelType, NamesMatchRegardlessOfCaseInATurkishLocale)
{
    ScopedLocale locale("tr_TR.UTF-8");
    // Under another locale the lookups could pass without exercising the Turkish case mapping.
    if (!locale.available())
        GTEST_SKIP() << locale.why();
    for (const char* name : {"Mono8signed", "MONO8SIGNED", "mono8signed"})
        EXPECT_EQ(CPixelTypeMapper::GetZeltoPixelTypeByName(name), PixelType_Mono8signed) << name;
}

TEST(PixelType, UnknownTypesAnswerNothing)
{
    // A PFNC code outside the table answers only what its code gives: the
    // bits a pixel occupies.
    const auto outside = static_cast<EPixelType>(0x01080099);
    EXPECT_FALSE(IsKnownPixelType(outside));
    EXPECT_TRUE(IsPfncPixelType(outside));
    EXPECT_EQ(BitPerPixel(outside), 8u);
    // The code has the mono flag set, yet IsMono stays false because the type is not a known one.
    EXPECT_FALSE(IsMono(outside));
    // 0x60 in the second byte is 96 bits, three 32-bit floats.
    EXPECT_EQ(BitPerPixel(static_cast<EPixelType>(0x026000C0)), 96u) << "Coord3D_ABC32f";
    // A code that is no PFNC code (no class flag, both, no bits) answers nothing.
    for (uint32_t code : {0x00080099u, 0x03080099u, 0x01000099u, 0xFFFFFFFFu, 0u}) {
        const auto unknown = static_cast<EPixelType>(code);
        SCOPED_TRACE(code);
        EXPECT_FALSE(IsKnownPixelType(unknown));
        EXPECT_FALSE(IsPfncPixelType(unknown));
        EXPECT_EQ(BitPerPixel(unknown), 0u);
        EXPECT_FALSE(IsMono(unknown));
        // An arbitrary start value shows that a failed ComputeStride leaves its output untouched.
        size_t stride = 77;
        EXPECT_FALSE(ComputeStride(stride, unknown, 10));
        EXPECT_EQ(stride, 77u);
        EXPECT_ANY_THROW(ComputeBufferSize(unknown, 10, 10));
    }
    EXPECT_FALSE(IsMono(PixelType_Undefined));
}

TEST(PixelType, StrideAndBufferSize)
{
    size_t stride = 0;
    // Padding is counted in bytes and added after the row: 13 pixels of 8 bits plus 3 give 16.
    ASSERT_TRUE(ComputeStride(stride, PixelType_Mono8, 13, 3));
    EXPECT_EQ(stride, 16u);
    ASSERT_TRUE(ComputeStride(stride, PixelType_Mono12p, 5));
    EXPECT_EQ(stride, 8u); // 60 bits round up to 8 bytes
    ASSERT_TRUE(ComputeStride(stride, PixelType_Mono1packed, 9));
    EXPECT_EQ(stride, 2u);
    EXPECT_EQ(ComputePaddingX(16, PixelType_Mono8, 13), 3u);
    EXPECT_EQ(ComputePaddingX(52, PixelType_BGRA8packed, 13), 0u);
    // A stride of 12 bytes cannot hold a 13-byte row, so there is no padding to return.
    EXPECT_ANY_THROW(ComputePaddingX(12, PixelType_Mono8, 13));
    // Each row is 4 * 3 = 12 bytes plus 4 of padding, hence 16 bytes for each of the 3 rows.
    EXPECT_EQ(ComputeBufferSize(PixelType_RGB8packed, 4, 3, 4), 3u * 16u);
    EXPECT_EQ(ComputeBufferSize(PixelType_YUV422packed, 4208, 3120), 4208u * 3120u * 2u);
    // The largest size_t plus the 10-byte row would wrap round to 9 and yield a plausible 90
    // bytes, so the overflow has to throw.
    EXPECT_ANY_THROW(ComputeBufferSize(PixelType_Mono8, 10, 10, static_cast<size_t>(-1)));
}
