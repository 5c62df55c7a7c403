// The converter node: display formats, the newest input, the parameter map.

#include "TestSupport.h"

#include <Flowworks/Image.h>
#include <Flowworks/ImageConverter.h>
#include <Flowworks/ImageConverterDataModel.h>

#include <Flowbase/ZeltoGrabResultData.h>

#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

using namespace FlowworksTest;
using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;
using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CImageConverter;
using Plugin::Flowworks::CImageConverterDataModel;
using Plugin::Flowworks::CImageData;

namespace {
CNodeDataPtr imageData(const Zelto::CZeltoImage& image)
{
    return CNodeDataPtr(new CImageData(CImage::ImageFromZeltoImage(CImage::None, image)));
}

// Converts one input and answers the output image.
CImage convertOne(CImageConverterDataModel& model, const CNodeDataPtr& input)
{
    QSignalSpy updated(&model, &CImageConverterDataModel::dataUpdated);
    model.setInData(input, 0);
    if (!waitFor([&] { return updated.count() > 0; }))
        return CImage();
    return model.outData(0).dynamicCast<CImageData>()->image();
}

// A grey image of the given type filled with a horizontal ramp.
Zelto::CZeltoImage rampImage(Zelto::EPixelType type, uint32_t width, uint32_t height)
{
    Zelto::CZeltoImage image(type, width, height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            if (Zelto::BitPerPixel(type) == 16)
                reinterpret_cast<uint16_t*>(image.GetRow(y))[x] = uint16_t((x * 16) << 4); // Mono12 in 16 bits
            else
                image.GetRow(y)[x] = uint8_t(x * 16);
        }
    return image;
}
} // namespace

TEST(ImageConverter, ModelDescribesItsPorts)
{
    CImageConverterDataModel model;
    EXPECT_EQ(model.name(), "ImageConverter");
    EXPECT_EQ(model.caption(), "Image Converter");
    EXPECT_EQ(model.portCaption(ENodePortType::In, 0), "Image");
    EXPECT_EQ(model.nPorts(ENodePortType::In), 1u);
    EXPECT_EQ(model.nPorts(ENodePortType::Out), 1u);
    EXPECT_EQ(model.nPorts(ENodePortType::None), 0u);
    EXPECT_EQ(model.dataType(ENodePortType::Out, 0).id, "CImage");
    EXPECT_FALSE(model.isUnique());
    EXPECT_EQ(model.nodeKind(), Plugin::Flowbase::ENodeKind::Processor);
    EXPECT_FALSE(model.outData(0));
    EXPECT_EQ(model.save().value("is_unique").toBool(), false);
    EXPECT_FALSE(model.save().contains("unique_name"));
}

TEST(ImageConverter, GreySourcesBecomeMono8AndEverythingElseColour)
{
    struct Case
    {
        Zelto::EPixelType type;
        CImage::EImageFormat expected;
    };
    CImageConverterDataModel model;
    for (const Case& c :
         {Case{Zelto::PixelType_Mono8, CImage::Mono8}, Case{Zelto::PixelType_Mono12, CImage::Mono8},
          Case{Zelto::PixelType_BayerRG8, CImage::Bgra32}, Case{Zelto::PixelType_RGB8packed, CImage::Bgra32},
          Case{Zelto::PixelType_YUV422packed, CImage::Bgra32}}) {
        SCOPED_TRACE(c.type);
        const CImage out = convertOne(model, imageData(rampImage(c.type, 12, 4)));
        ASSERT_TRUE(out.isValid());
        EXPECT_EQ(out.format(), c.expected);
        EXPECT_EQ(out.width(), 12u);
        if (c.type == Zelto::PixelType_Mono8 || c.type == Zelto::PixelType_Mono12) {
            EXPECT_EQ(out.pixelData()[5 + out.lineOffset()], 5 * 16);
        }
    }
    // Width 13: grey rows are padded from 13 to 16 bytes.
    const Zelto::CZeltoImage odd = rampImage(Zelto::PixelType_Mono8, 13, 3);
    const CImage out = convertOne(model, imageData(odd));
    ASSERT_TRUE(out.isValid());
    EXPECT_EQ(out.lineOffset(), 16);
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 13; ++x)
            ASSERT_EQ(out.pixelData()[y * 16 + x], odd.GetRow(y)[x]);
    // Colour output: blue, green, red, alpha in memory, as QImage::Format_RGB32 reads it.
    Zelto::CZeltoImage rgb(Zelto::PixelType_RGB8packed, 2, 1);
    const uint8_t px[] = {10, 20, 30, 40, 50, 60};
    std::memcpy(rgb.GetBuffer(), px, sizeof px);
    const CImage colour = convertOne(model, imageData(rgb));
    ASSERT_TRUE(colour.isValid());
    EXPECT_EQ(colour.qImage().pixel(1, 0), qRgb(40, 50, 60));
}

TEST(ImageConverter, ReusesOnlyBuffersThatNobodyHolds)
{
    CImageConverterDataModel model;
    CImage first = convertOne(model, imageData(rampImage(Zelto::PixelType_Mono12, 64, 4)));
    const uint8_t* firstPixels = static_cast<const CImage&>(first).pixelData();
    const CImage second = convertOne(model, imageData(rampImage(Zelto::PixelType_Mono12, 64, 4)));
    EXPECT_NE(static_cast<const CImage&>(second).pixelData(), firstPixels); // the first is still held
    EXPECT_EQ(firstPixels[3], 3 * 16);
    first = CImage();
    const CImage third = convertOne(model, imageData(rampImage(Zelto::PixelType_RGB8packed, 16, 4)));
    EXPECT_EQ(third.format(), CImage::Bgra32);
    const CImage fourth = convertOne(model, imageData(rampImage(Zelto::PixelType_Mono12, 64, 4)));
    EXPECT_EQ(static_cast<const CImage&>(fourth).pixelData(), firstPixels); // free again: taken
    EXPECT_EQ(fourth.zeltoImage().GetWidth(), 64u);
}

// Grey rows that are display rows already are shown from the source's own
// pixels (rows that need padding are converted, see above).
TEST(ImageConverter, DisplayReadyGreyPixelsAreShownWithoutACopy)
{
    CImageConverterDataModel model;
    const Zelto::CZeltoImage source = rampImage(Zelto::PixelType_Mono8, 64, 4);
    const CImage shown = convertOne(model, imageData(source));
    ASSERT_TRUE(shown.isValid());
    EXPECT_EQ(shown.format(), CImage::Mono8);
    EXPECT_EQ(static_cast<const CImage&>(shown).pixelData(), source.GetBuffer());
    EXPECT_EQ(shown.qImage().pixel(5, 2), qRgb(80, 80, 80));
    // Writing into the image copies the pixels first: the source stays.
    CImage written = shown;
    written.pixelData()[5] = 1;
    EXPECT_NE(static_cast<const CImage&>(written).pixelData(), source.GetBuffer());
    EXPECT_EQ(static_cast<const uint8_t*>(source.GetBuffer())[5], 80);
    EXPECT_EQ(static_cast<const CImage&>(written).pixelData()[6], 96);
}

TEST(ImageConverter, OnlyTheNewestPendingInputIsConverted)
{
    // The converter's thread hands its results on directly. It is held in
    // handing on the first until the next two inputs are in, so both come
    // while it is busy, however the two threads are scheduled.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<uint32_t> widths;
    bool held = true;
    const auto waitUntil = [&](const std::function<bool()>& condition) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), condition);
    };
    const auto release = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            held = false;
        }
        changed.notify_all();
    };
    CImageConverter converter;
    QObject::connect(&converter, &CImageConverter::nodeDataAvailable, [&](const CNodeDataPtr& data) {
        std::unique_lock<std::mutex> lock(mutex);
        widths.push_back(data.dynamicCast<CImageData>()->image().width());
        changed.notify_all();
        changed.wait(lock, [&] { return !held; });
    });
    converter.setNodeData(imageData(rampImage(Zelto::PixelType_Mono8, 8, 2)));
    const bool busy = waitUntil([&] { return !widths.empty(); });
    // The second is replaced by the third before the thread is free again.
    converter.setNodeData(imageData(rampImage(Zelto::PixelType_Mono8, 16, 2)));
    converter.setNodeData(imageData(rampImage(Zelto::PixelType_Mono8, 24, 2)));
    release();
    ASSERT_TRUE(busy);
    ASSERT_TRUE(waitUntil([&] { return widths.size() >= 2; }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(widths, (std::vector<uint32_t>{8, 24}));
    }

    // Inputs after the stop are ignored and do not restart the thread.
    converter.shutDown();
    EXPECT_FALSE(converter.isRunning());
    const size_t before = widths.size();
    converter.setNodeData(imageData(rampImage(Zelto::PixelType_Mono8, 32, 2)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(converter.isRunning());
    EXPECT_EQ(widths.size(), before);
    // Input that is not an image, and input on another port, give nothing.
    CImageConverterDataModel model;
    QSignalSpy updated(&model, &CImageConverterDataModel::dataUpdated);
    model.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData()), 0);
    model.setInData(imageData(rampImage(Zelto::PixelType_Mono8, 8, 2)), 1);
    model.setInData(CNodeDataPtr(new CImageData()), 0);
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(updated.count(), 0);
}

TEST(ImageConverter, ShowsItsParametersInTheCamerasCollection)
{
    auto camera = openCamera("Mono8");
    CFakeRosterServices roster(&camera->GetNodeMap());
    auto rosterService = QSharedPointer<CFakeRosterServices>(&roster, [](CFakeRosterServices*) {});
    const QString gamma = QStringLiteral("@ImageFormatConverter/Gamma");
    {
        CImageConverterDataModel model;
        // Without a device description nothing is attached; conversion still works.
        model.injectParameterService(rosterService);
        EXPECT_FALSE(roster.tunables->contains(gamma));
        EXPECT_TRUE(convertOne(model, imageData(rampImage(Zelto::PixelType_Mono8, 8, 2))).isValid());
    }
    {
        CImageConverterDataModel model;
        model.setInfo(QSharedPointer<CFakeCameraInfo>::create());
        model.injectParameterService(rosterService);
        EXPECT_TRUE(model.converter()->isAttached());
        EXPECT_TRUE(roster.tunables->contains(gamma));
        EXPECT_FALSE(roster.tunables->get(QStringLiteral("@ImageFormatConverter/OutputPaddingX"))->isEmpty());
    }
    EXPECT_FALSE(roster.tunables->contains(gamma));
    camera->Close();
}

// A picture the converter turns upside down (its output orientation) reads
// the camera pixel the screen shows: the value, its Bayer colour and the
// shown colour belong to one pixel.
TEST(ImageConverter, AFlippedPictureReadsThePixelItShows)
{
    auto camera = openCamera("Mono8");
    CFakeRosterServices roster(&camera->GetNodeMap());
    auto rosterService = QSharedPointer<CFakeRosterServices>(&roster, [](CFakeRosterServices*) {});
    {
        CImageConverterDataModel model;
        model.setInfo(QSharedPointer<CFakeCameraInfo>::create());
        model.injectParameterService(rosterService);
        auto orientation = roster.tunables->get(QStringLiteral("@ImageFormatConverter/OutputOrientation"))
                               .dynamicCast<Tunables::IEnumParameter>();
        ASSERT_TRUE(orientation);
        ASSERT_TRUE(orientation->trySetValue(QStringLiteral("BottomUp")));

        // Grey: camera row y holds 40 y + x.
        Zelto::CZeltoImage mono(Zelto::PixelType_Mono8, 4, 3);
        for (uint32_t y = 0; y < 3; ++y)
            for (uint32_t x = 0; x < 4; ++x)
                mono.GetRow(y)[x] = uint8_t(40 * y + x);
        const CImage grey = convertOne(model, imageData(mono));
        ASSERT_TRUE(grey.isValid());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                const int shown = qGray(grey.qImage().pixel(x, y));
                EXPECT_EQ(shown, 40 * (2 - y) + x);
                EXPECT_EQ(grey.zeltoImage().GetPixelData(uint32_t(x), uint32_t(y)).Data[0], shown);
            }

        // Bayer RG: the colour of the site is the camera row's.
        Zelto::CZeltoImage bayer(Zelto::PixelType_BayerRG8, 4, 4);
        for (uint32_t y = 0; y < 4; ++y)
            for (uint32_t x = 0; x < 4; ++x)
                bayer.GetRow(y)[x] = uint8_t(10 * y + x);
        const CImage colour = convertOne(model, imageData(bayer));
        ASSERT_TRUE(colour.isValid());
        for (uint32_t y = 0; y < 4; ++y)
            for (uint32_t x = 0; x < 4; ++x) {
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                const uint32_t row = 3 - y;
                const Zelto::SPixelData p = colour.zeltoImage().GetPixelData(x, y);
                EXPECT_EQ(p.Data[0], int32_t(10 * row + x));
                const int32_t site = (row & 1) == 0
                    ? ((x & 1) == 0 ? Zelto::SPixelData::PixelDataType_BayerR : Zelto::SPixelData::PixelDataType_BayerG)
                    : ((x & 1) == 0 ? Zelto::SPixelData::PixelDataType_BayerG
                                    : Zelto::SPixelData::PixelDataType_BayerB);
                EXPECT_EQ(p.PixelDataType, site);
            }
    }
    camera->Close();
}
