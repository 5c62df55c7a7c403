/*
 * Exercises CZeltoImage on its own memory, on user buffers and on fake grab results, with no
 * camera. The tests follow who owns the pixels: plain copies and areas of interest share them,
 * CopyImage duplicates them, and an attached grab result lives until the last image using it lets
 * go. Others check how single pixels are decoded per format. The last two cover formats outside
 * the library's table and tie ComputeImageSize to what an attach accepts.
 */
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ImageSize.h>
#include <Zelto/ZeltoImage.h>

#include "FakeGrabResult.h"

#include <GenICam/GCException.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Zelto;

TEST(Image, CopiesShareCopyImageDoesNot)
{
    CZeltoImage empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetPixelType(), PixelType_Undefined);

    CZeltoImage image(PixelType_Mono8, 4, 2);
    ASSERT_TRUE(image.IsValid());
    EXPECT_TRUE(image.IsUnique());
    const CZeltoImage shared = image;
    EXPECT_FALSE(image.IsUnique());
    EXPECT_EQ(shared.GetBuffer(), image.GetBuffer());
    // Written through one image and read through the other, which shows that they use the same
    // memory.
    static_cast<uint8_t*>(image.GetBuffer())[0] = 9;
    EXPECT_EQ(static_cast<const uint8_t*>(shared.GetBuffer())[0], 9);

    CZeltoImage deep;
    deep.CopyImage(image);
    EXPECT_NE(deep.GetBuffer(), image.GetBuffer());
    EXPECT_EQ(static_cast<const uint8_t*>(deep.GetBuffer())[0], 9);
    EXPECT_TRUE(deep.IsUnique());

    // Reset of a shared image gives it new pixels; the copy keeps the old ones.
    image.Reset(PixelType_Mono8, 4, 2);
    EXPECT_NE(shared.GetBuffer(), image.GetBuffer());
}

TEST(Image, GrabResultStaysAliveWhileAnImageUsesIt)
{
    // Declared before the images so that it is destroyed after them; the result's destructor
    // writes to it.
    bool alive = true;
    CZeltoImage image;
    {
        const FakeGrabResultPtr result =
            FakeGrabResultPtr::Make(std::vector<uint8_t>(16 * 2, 5), PixelType_Mono8, 16, 2, &alive);
        image.AttachGrabResultBuffer(result);
        EXPECT_EQ(image.GetBuffer(), result->GetBuffer()); // no copy
    }
    // The handle is gone by now, so the attached image alone keeps the result alive.
    EXPECT_TRUE(alive);
    CZeltoImage copy = image;
    // Releases one of two users; the flag may change only after the second one lets go.
    image.Release();
    EXPECT_TRUE(alive);
    // Index 31 is the last of the 16 x 2 bytes, so the whole buffer must still be there.
    EXPECT_EQ(static_cast<const uint8_t*>(copy.GetBuffer())[31], 5);
    copy.Release();
    EXPECT_FALSE(alive);

    // A payload smaller than the image is refused.
    EXPECT_THROW(
        image.AttachGrabResultBuffer(FakeGrabResultPtr::Make(std::vector<uint8_t>(10), PixelType_Mono8, 16, 2)),
        GenICam::InvalidArgumentException);
    EXPECT_THROW(image.AttachGrabResultBuffer(FakeGrabResultPtr()), GenICam::InvalidArgumentException);
}

TEST(Image, UserBuffersAndTheirChecks)
{
    // RGB8 takes 3 bytes per pixel: 2 pixels make a row of 6 bytes, and 4 rows need exactly 24.
    // The check with one byte fewer below is therefore the tightest one.
    std::vector<uint8_t> buffer(6 * 4);
    CZeltoImage image;
    image.AttachUserBuffer(buffer.data(), buffer.size(), PixelType_RGB8, 2, 4);
    EXPECT_EQ(image.GetBuffer(), buffer.data());
    EXPECT_THROW(image.AttachUserBuffer(buffer.data(), buffer.size() - 1, PixelType_RGB8, 2, 4),
                 GenICam::InvalidArgumentException);
    EXPECT_THROW(image.AttachUserBuffer(buffer.data(), buffer.size(), static_cast<EPixelType>(7), 2, 4),
                 GenICam::InvalidArgumentException);
    EXPECT_THROW(image.AttachUserBuffer(nullptr, 24, PixelType_RGB8, 2, 4), GenICam::InvalidArgumentException);
}

TEST(Image, AreaOfInterestSharesPixelsAndKeepsTheStride)
{
    CZeltoImage image(PixelType_Mono8, 8, 6, 2); // stride 10
    auto* p = static_cast<uint8_t*>(image.GetBuffer());
    for (int i = 0; i < 60; ++i)
        p[i] = static_cast<uint8_t>(i);
    // The view starts at row 3, column 2: 3 * 10 + 2 = 32. Its rows keep the stride of 10, so 4
    // pixels leave a padding of 6, and pixel (0, 1) is byte 32 + 10 = 42, which holds 42.
    const CZeltoImage aoi = image.GetAoi(2, 3, 4, 2);
    EXPECT_EQ(aoi.GetWidth(), 4u);
    EXPECT_EQ(aoi.GetPaddingX(), 6u);
    EXPECT_EQ(aoi.GetBuffer(), p + 32);
    EXPECT_EQ(aoi.GetPixelData(0, 1).Data[0], 42);
    // The view spans only memory of the image.
    EXPECT_LE(static_cast<const uint8_t*>(aoi.GetBuffer()) + aoi.GetImageSize(), p + image.GetImageSize());
    // Columns 6 to 9 would fit into the stride of 10 but pass the width of 8: the limit is the
    // pixels, not the padding.
    EXPECT_THROW(image.GetAoi(6, 0, 4, 1), GenICam::InvalidArgumentException);

    // Bayer views starting on odd positions change phase.
    const CZeltoImage bayer(PixelType_BayerRG8, 8, 8);
    // BayerRG rows alternate R G and G B. One column to the right the pattern starts with G R, one
    // row down with G B, and with both offsets with B G.
    EXPECT_EQ(bayer.GetAoi(1, 0, 2, 2).GetPixelType(), PixelType_BayerGR8);
    EXPECT_EQ(bayer.GetAoi(0, 1, 2, 2).GetPixelType(), PixelType_BayerGB8);
    EXPECT_EQ(bayer.GetAoi(1, 1, 2, 2).GetPixelType(), PixelType_BayerBG8);
    // Packed pixels must start on a byte.
    const CZeltoImage packed(PixelType_Mono12p, 8, 2);
    // Pixels take 12 bits, so column 2 starts at bit 24, the beginning of byte 3. Column 1 starts
    // at bit 12, in the middle of a byte.
    EXPECT_NO_THROW(packed.GetAoi(2, 0, 2, 1));
    EXPECT_THROW(packed.GetAoi(1, 0, 2, 1), GenICam::InvalidArgumentException);
}

TEST(Image, PixelDataOfEachKind)
{
    CZeltoImage mono(PixelType_Mono12, 2, 1);
    // 4095 is the largest 12-bit value, stored in 16 bits; the reported depth is 12, not 16.
    const uint16_t v[2] = {4095, 7};
    std::memcpy(mono.GetBuffer(), v, 4);
    SPixelData d = mono.GetPixelData(0, 0);
    EXPECT_EQ(d.PixelDataType, SPixelData::PixelDataType_Mono);
    EXPECT_EQ(d.BitDepth, 12);
    EXPECT_EQ(d.Data[0], 4095);

    CZeltoImage bgra(PixelType_BGRa8, 1, 1);
    const uint8_t px[4] = {1, 2, 3, 4};
    std::memcpy(bgra.GetBuffer(), px, 4);
    d = bgra.GetPixelData(0, 0);
    EXPECT_EQ(d.PixelDataType, SPixelData::PixelDataType_RGBA);
    // Data is ordered R, G, B, A whatever the memory order is. In BGRa8 red is the third byte,
    // hence 3, and blue the first.
    EXPECT_EQ(d.Data[0], 3);
    EXPECT_EQ(d.Data[2], 1);
    EXPECT_EQ(d.Data[3], 4);

    CZeltoImage uyvy(PixelType_YUV422_8_UYVY, 2, 1);
    const uint8_t yuv[4] = {10, 20, 30, 40};
    std::memcpy(uyvy.GetBuffer(), yuv, 4);
    // UYVY stores two pixels as U, Y0, V, Y1. Pixel 1 has its own Y of 40 and shares U 10 and V 30
    // with pixel 0; Data holds them as Y, U, V.
    d = uyvy.GetPixelData(1, 0);
    EXPECT_EQ(d.PixelDataType, SPixelData::PixelDataType_YUV);
    EXPECT_EQ(d.Data[0], 40);
    EXPECT_EQ(d.Data[1], 10);
    EXPECT_EQ(d.Data[2], 30);

    const CZeltoImage bayer(PixelType_BayerGB8, 2, 2);
    // The rows of this pattern are G B and R G, so the colour reported depends on both
    // coordinates.
    EXPECT_EQ(bayer.GetPixelData(0, 0).PixelDataType, SPixelData::PixelDataType_BayerG);
    EXPECT_EQ(bayer.GetPixelData(1, 0).PixelDataType, SPixelData::PixelDataType_BayerB);
    EXPECT_EQ(bayer.GetPixelData(0, 1).PixelDataType, SPixelData::PixelDataType_BayerR);
    EXPECT_THROW(bayer.GetPixelData(2, 0), GenICam::InvalidArgumentException);
}

// An image of a PFNC format outside the table holds its bytes, but is not
// converted or read pixel by pixel: each refusal names the format.
TEST(Image, AnImageOfAFormatOutsideTheTableIsHeldButNotRead)
{
    // PFNC codes carry the bits per pixel in bits 16 to 23: 0x10 means 16 bits here, so 8 pixels
    // give a stride of 16 bytes although the table does not know the format.
    const auto coord3d = EPixelType(0x011000B8); // Coord3D_C16
    std::vector<uint8_t> bytes(8 * 4 * 2, 0x5A);
    CZeltoImage image;
    ASSERT_NO_THROW(image.AttachGrabResultBuffer(FakeGrabResultPtr::Make(bytes, coord3d, 8, 4, nullptr, 0)));
    size_t stride = 0;
    ASSERT_TRUE(image.GetStride(stride));
    EXPECT_EQ(stride, 16u);
    ASSERT_NE(image.GetRow(3), nullptr);
    // Last byte of the last row: 3 * 16 + 15 = 63, the end of the 64 bytes.
    EXPECT_EQ(image.GetRow(3)[15], 0x5A);
    // Turns the outcome of a call into text. A call that does not throw gives "no refusal", which
    // fails the comparison like a wrong message would.
    const auto refusal = [](auto&& call) {
        try {
            call();
        } catch (const GenICam::GenericException& e) {
            return std::string(e.GetDescription());
        }
        return std::string("no refusal");
    };
    EXPECT_EQ(refusal([&] { image.GetPixelData(0, 0); }),
              "Pixel values of the pixel format 0x011000B8 are not supported.");
    EXPECT_EQ(refusal([&] { image.GetAoi(0, 0, 4, 2); }),
              "Areas of interest of the pixel format 0x011000B8 are not supported.");
    CImageFormatConverter converter;
    CZeltoImage converted;
    EXPECT_EQ(refusal([&] { converter.Convert(converted, image); }),
              "The pixel format 0x011000B8 cannot be converted.");
}

// The size the streams hold a frame to is the size an image attaches with:
// a result of exactly those bytes attaches, one byte fewer does not. Where
// there is no such size (no pixels, an unknown type, a width the chroma
// groups do not divide) it is 0 with the reason.
TEST(Image, TheImageSizeIsWhatAnAttachedGrabResultNeeds)
{
    const struct
    {
        EPixelType type;
        uint32_t width, height;
        // Bytes added after each line but the last: 61 x 96 Mono8 with 3 takes 95 * 64 + 61, not
        // 96 * 64.
        size_t padding;
        // Lines are rounded up to whole bytes before they are multiplied: 61 pixels of Mono10p are
        // 610 bits, so 77 bytes. In the overflow row, about 2^64 pixels of 2 bytes do not fit a
        // 64-bit size.
        size_t bytes;       // 0: no image of that form
        const char* reason; // when there is none
    } cases[] = {
        {PixelType_Mono8, 61, 96, 0, 5856, ""},
        {PixelType_Mono8, 61, 96, 3, 95 * 64 + 61, ""},
        {PixelType_Mono16, 5, 3, 1, 2 * 11 + 10, ""},
        // Packed lines of odd width take a byte more than their bits.
        {PixelType_Mono10p, 61, 76, 0, 77 * 76, ""},
        {PixelType_Mono12p, 61, 63, 0, 92 * 63, ""},
        {PixelType_Mono12packed, 61, 8, 0, 92 * 8, ""},
        {PixelType_Mono1p, 9, 3, 0, 2 * 3, ""},
        {PixelType_RGB8packed, 7, 2, 2, 23 + 21, ""},
        {PixelType_YUV422packed, 4, 2, 0, 16, ""},
        {PixelType_Mono8, 0, 96, 0, 0, "an image of 0 x 96 pixels has no pixels"},
        {PixelType_Mono8, 61, 0, 0, 0, "an image of 61 x 0 pixels has no pixels"},
        {EPixelType(0), 61, 96, 0, 0, "the unknown pixel type 0x00000000 is not supported"},
        {EPixelType(0x0023ABCD), 61, 96, 0, 0, "the unknown pixel type 0x0023ABCD is not supported"},
        // PFNC formats outside the table take the bits their code gives:
        // Coord3D_C16, Coord3D_ABC32f.
        {EPixelType(0x011000B8), 61, 96, 0, 61 * 2 * 96, ""},
        {EPixelType(0x026000C0), 7, 3, 2, 2 * 86 + 84, ""},
        {PixelType_YUV422packed, 3, 2, 0, 0, "needs a width that is a multiple of 2"},
        {PixelType_Mono16, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0, "the image size overflows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(uint32_t(c.type)) + " " + std::to_string(c.width) + " x "
                     + std::to_string(c.height));
        std::string why;
        EXPECT_EQ(ComputeImageSize(c.type, c.width, c.height, c.padding, &why), c.bytes);
        // Rows without a size have nothing to attach, so the reason is the result to check.
        // Skipping them also keeps bytes - 1 below from wrapping around.
        if (!c.bytes) {
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
            continue;
        }
        CZeltoImage image;
        EXPECT_NO_THROW(image.AttachGrabResultBuffer(
            FakeGrabResultPtr::Make(std::vector<uint8_t>(c.bytes), c.type, c.width, c.height, nullptr, c.padding)));
        EXPECT_THROW(image.AttachGrabResultBuffer(FakeGrabResultPtr::Make(std::vector<uint8_t>(c.bytes - 1), c.type,
                                                                          c.width, c.height, nullptr, c.padding)),
                     GenICam::InvalidArgumentException);
    }
}
