// The image value type: sizes, strides, sharing and the QImage view.

#include <Flowworks/Image.h>

#include <gtest/gtest.h>

using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CImageData;

namespace {
// Checks CImage, which joins an SDK image with a pixel buffer of its own in a display format.
// Width and height come from the SDK image, while the line offset and validity also depend on the
// format. Copies share the buffer until one asks for writable pixels, and the SDK image stays
// shared even then. The helper makes the Mono8 SDK images that most cases start from.
Zelto::CZeltoImage sdkImage(uint32_t width, uint32_t height)
{
    return Zelto::CZeltoImage(Zelto::PixelType_Mono8, width, height);
}
} // namespace

TEST(Image, EmptyAndInvalidImagesOfferNothing)
{
    // The second image asks for Mono8 over an empty SDK image; the format is dropped and None
    // comes back.
    for (const CImage& image : {CImage(), CImage::ImageFromZeltoImage(CImage::Mono8, Zelto::CZeltoImage())}) {
        EXPECT_FALSE(image.isValid());
        EXPECT_EQ(image.width(), 0u);
        EXPECT_EQ(image.height(), 0u);
        EXPECT_EQ(image.lineOffset(), 0);
        EXPECT_EQ(image.sizeBytes(), 0u);
        EXPECT_EQ(image.pixelData(), nullptr);
        EXPECT_TRUE(image.qImage().isNull());
        EXPECT_EQ(image.format(), CImage::None);
    }
}

TEST(Image, StridesArePaddedToFourBytes)
{
    struct Case
    {
        CImage::EImageFormat format;
        uint32_t width;
        int stride;
        QImage::Format qtFormat;
    };
    // A Mono8 row of 13 bytes is padded to 16, and 640 is already a multiple of four. In Bgra32,
    // 13 * 4 = 52 needs no padding either.
    for (const Case& c : {Case{CImage::Mono8, 13, 16, QImage::Format_Grayscale8},
                          Case{CImage::Mono8, 640, 640, QImage::Format_Grayscale8},
                          Case{CImage::Bgra32, 13, 52, QImage::Format_RGB32}}) {
        const CImage image = CImage::ImageFromZeltoImage(c.format, sdkImage(c.width, 10));
        ASSERT_TRUE(image.isValid());
        EXPECT_EQ(image.lineOffset(), c.stride);
        EXPECT_EQ(image.sizeBytes(), 10u * unsigned(c.stride));
        const uint8_t* pixels = image.pixelData();
        ASSERT_NE(pixels, nullptr);
        // A new buffer holds zeros throughout, padding bytes included.
        EXPECT_EQ(std::count(pixels, pixels + image.sizeBytes(), 0), long(image.sizeBytes()));
        const QImage q = image.qImage();
        EXPECT_EQ(q.format(), c.qtFormat);
        EXPECT_EQ(q.size(), QSize(int(c.width), 10));
        // Read through constBits(), because bits() may make the QImage detach and return the
        // address of a copy.
        EXPECT_EQ(q.constBits(), pixels); // a view, no copy
    }
}

TEST(Image, WithoutOwnFormatOnlyTheSdkImageCounts)
{
    const CImage image = CImage::ImageFromZeltoImage(CImage::None, sdkImage(13, 10));
    EXPECT_FALSE(image.isValid());
    EXPECT_EQ(image.lineOffset(), 0);
    EXPECT_TRUE(image.zeltoImage().IsValid());
    EXPECT_EQ(image.width(), 13u);
    EXPECT_EQ(image.height(), 10u);
    // Another format over the same SDK image shares it.
    const CImage colour(image, CImage::Bgra32);
    EXPECT_TRUE(colour.isValid());
    // The stride follows the new format: 13 pixels of 4 bytes make 52, where None gave 0.
    EXPECT_EQ(colour.lineOffset(), 52);
    EXPECT_EQ(colour.zeltoImage().GetBuffer(), image.zeltoImage().GetBuffer());
    const CImage none(image, CImage::None);
    EXPECT_EQ(none.width(), 13u);
    EXPECT_FALSE(none.isValid());
}

TEST(Image, CopiesShareUntilOneWrites)
{
    CImage first = CImage::ImageFromZeltoImage(CImage::Mono8, sdkImage(8, 2));
    // The non-const pixelData() counts as a write; first is the only owner here, so nothing has to
    // be split off.
    first.pixelData()[0] = 7;
    EXPECT_EQ(first.qImage().pixel(0, 0), qRgb(7, 7, 7));
    CImage second = first;
    EXPECT_TRUE(second.sharesPixelsWith(first));
    // The casts choose the const overload. The writable one would separate the copies and the
    // addresses would differ.
    EXPECT_EQ(static_cast<const CImage&>(second).pixelData(), static_cast<const CImage&>(first).pixelData());
    // Asking for writable pixels gives second its own buffer before the 9 is stored, so first
    // keeps its 7.
    second.pixelData()[0] = 9;
    EXPECT_FALSE(second.sharesPixelsWith(first));
    EXPECT_EQ(static_cast<const CImage&>(first).pixelData()[0], 7);
    EXPECT_EQ(static_cast<const CImage&>(second).pixelData()[0], 9);
    // The SDK image stays shared.
    EXPECT_EQ(second.zeltoImage().GetBuffer(), first.zeltoImage().GetBuffer());

    const CImageData data(first);
    EXPECT_EQ(data.type().id, "CImage");
    EXPECT_EQ(data.type().name, "CI");
    // The node data holds the image by sharing, so wrapping it copies no pixels.
    EXPECT_TRUE(data.image().sharesPixelsWith(first));
}
