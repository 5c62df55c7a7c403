// Images of the emulated cameras: attached without copying, kept alive by
// the image, and convertible in every pixel format the cameras send.

#include <Zelto/ImageDecompressor.h>
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Zelto;

// Starts the library with one emulated camera for each test and shuts it down afterwards. Images
// and results local to a test body are destroyed before TearDown runs, so they are gone when the
// library terminates.
class GrabbedImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before ZeltoInitialize so that the count is in place when the library starts.
        ZeltoTest::SetCameraCount("1");
        ZeltoInitialize();
        camera = ZeltoTest::OpenSmallCamera(0, 64, 48);
    }
    void TearDown() override
    {
        // The camera has to go before the library is terminated. Resetting is harmless when a test
        // has already released it.
        camera.reset();
        ZeltoTerminate();
        ZeltoTest::SetCameraCount(nullptr);
    }
    std::unique_ptr<CInstantCamera> camera;
};

TEST_F(GrabbedImage, AttachedImageKeepsTheResultAlive)
{
    CZeltoImage image;
    {
        // The inner scope ends the test's own handle, which leaves the image as the holder of the
        // result.
        CGrabResultPtr result;
        ASSERT_TRUE(camera->GrabOne(2000, result));
        ASSERT_TRUE(result->GrabSucceeded());
        image.AttachGrabResultBuffer(result);
        EXPECT_EQ(image.GetBuffer(), result->GetBuffer());
        EXPECT_FALSE(result.IsUnique()); // the image holds a reference
    }
    // From here on the image has to stand without both the result handle and the camera.
    camera->Close();
    camera.reset();
    // The camera is gone; the pixels are still there (a sanitizer build
    // would flag a freed buffer here).
    ASSERT_TRUE(image.IsValid());
    CZeltoImage copy;
    copy.CopyImage(image);
    EXPECT_EQ(copy.GetImageSize(), image.GetImageSize());
    EXPECT_EQ(0, std::memcmp(copy.GetBuffer(), image.GetBuffer(), image.GetImageSize()));
}

TEST_F(GrabbedImage, EveryPixelFormatOfTheCameraConverts)
{
    GenApi::INodeMap& map = camera->GetNodeMap();
    GenApi::StringList_t formats;
    // The list comes from the camera itself, so a format added to the emulation is tested without
    // a change here.
    ZeltoTest::Node<GenApi::IEnumeration>(map, "PixelFormat")->GetSymbolics(formats);
    ASSERT_FALSE(formats.empty());
    CImageFormatConverter converter;
    for (const auto& name : formats) {
        SCOPED_TRACE(name);
        ZeltoTest::SetEnum(map, "PixelFormat", name.c_str());
        CGrabResultPtr result;
        ASSERT_TRUE(camera->GrabOne(2000, result));
        ASSERT_TRUE(result->GrabSucceeded());
        EXPECT_EQ(result->GetPixelType(), CPixelTypeMapper::GetZeltoPixelTypeByName(name));
        CompressionInfo_t info;
        // Plain frames give false here and go on to the conversion below.
        if (CImageDecompressor::GetCompressionInfo(info, result))
            continue; // compressed frames go through the decompressor first
        CZeltoImage image;
        image.AttachGrabResultBuffer(result);
        // Covers colour and mono outputs at 8 and 16 bits; the width check shows that the target
        // was really filled in.
        for (EPixelType out : {PixelType_BGRa8, PixelType_Mono8, PixelType_Mono16, PixelType_RGB16}) {
            converter.SetOutputPixelFormat(out);
            CZeltoImage converted;
            EXPECT_NO_THROW(converter.Convert(converted, image));
            EXPECT_EQ(converted.GetWidth(), 64u);
        }
    }
}

TEST_F(GrabbedImage, CompressedFramesOfTheCameraDecompress)
{
    GenApi::INodeMap& map = camera->GetNodeMap();
    // The two grabs below are compared byte for byte, which works only if the picture does not
    // change between frames.
    ZeltoTest::SetEnum(map, "TestImageSelector", "Testimage1"); // a still image
    CGrabResultPtr plain;
    ASSERT_TRUE(camera->GrabOne(2000, plain));
    EXPECT_EQ(CImageDecompressor::GetCompressionMode(map), 0);

    ZeltoTest::SetEnum(map, "ImageCompressionMode", "Lossless");
    EXPECT_EQ(CImageDecompressor::GetCompressionMode(map), 1);
    size_t size = 0;
    // Fetched after the mode was switched, so that the descriptor belongs to the frames grabbed
    // next.
    CImageDecompressor::GetCompressionDescriptor(nullptr, &size, map);
    ASSERT_GT(size, 0u);
    std::vector<uint8_t> descriptor(size);
    CImageDecompressor::GetCompressionDescriptor(descriptor.data(), &size, map);
    const CImageDecompressor decompressor(descriptor.data(), descriptor.size());
    // The largest image the descriptor allows must have room for the uncompressed frame.
    EXPECT_GE(CImageDecompressor::GetImageSizeForDecompression(map), plain->GetPayloadSize());

    CGrabResultPtr compressed;
    ASSERT_TRUE(camera->GrabOne(2000, compressed));
    CompressionInfo_t info;
    ASSERT_TRUE(CImageDecompressor::GetCompressionInfo(info, compressed, Endianness_Auto));
    EXPECT_TRUE(info.hasCompressedImage);
    CZeltoImage image;
    decompressor.DecompressImage(image, compressed);
    EXPECT_EQ(image.GetPixelType(), plain->GetPixelType());
    // Sizes must agree before the comparison below, which reads that many bytes from both buffers.
    ASSERT_EQ(image.GetImageSize(), plain->GetPayloadSize());
    EXPECT_EQ(0, std::memcmp(image.GetBuffer(), plain->GetBuffer(), image.GetImageSize()));
}
