// The decompressor node: pass-through, compressed frames and failed grabs.

#include "TestSupport.h"

#include <Flowbase/ZeltoGrabResultData.h>
#include <Flowworks/Image.h>
#include <Flowworks/ImageDecompressorDataModel.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace FlowworksTest;
using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;
using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CImageData;
using Plugin::Flowworks::CImageDecompressorDataModel;

namespace {
// Drives a decompressor model with frames of an emulated camera and looks at the image on its
// output port. A Fixture opens the camera, gives the model fake services and feeds it through
// feed(), which puts a grab result on input port 0, waits for dataUpdated and reads output port 0.
// The model works on its own thread, so a missing image shows only as a wait that runs out. Camera
// settings apply to frames grabbed afterwards, so the tests make them before calling grabOne().
struct Fixture
{
    explicit Fixture(const char* pixelFormat)
        : camera(openCamera(pixelFormat))
        , roster(new CFakeRosterServices(&camera->GetNodeMap()))
        , decompressorService(new CFakeDecompressorService)
    {
        // The log tests look for this name in the prefix "@{Cam <1>};", so the angle brackets must
        // come through unescaped.
        model.setInfo(QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("Cam <1>")));
        model.injectImageDecompressorService(decompressorService);
        model.injectParameterService(roster);
    }
    ~Fixture() { camera->Close(); }

    // Feeds one grab result; the image that comes out, or an invalid one.
    CImage feed(const Zelto::CGrabResultPtr& result, int waitMs = 5000)
    {
        // Connected before the frame goes in, so an update that comes at once is counted too.
        QSignalSpy updated(&model, &CImageDecompressorDataModel::dataUpdated);
        model.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(result)), 0);
        // Tests that expect no image pass a short wait, as they would otherwise sit out the full 5
        // seconds.
        if (!waitFor([&] { return updated.count() > 0; }, waitMs))
            return CImage();
        // The cast gives null when the port holds no CImageData; the caller then gets an invalid
        // image, just as after a timeout.
        auto data = model.outData(0).dynamicCast<CImageData>();
        return data ? data->image() : CImage();
    }

    // The camera compresses without loss, the model decompresses its frames.
    void compressLossless()
    {
        // The namespace is spelled out because this method has the same name and would hide the
        // helper.
        decompressorService->decompressor = FlowworksTest::compressLossless(camera->GetNodeMap());
    }

    void setInt(const char* name, int64_t value)
    {
        node<GenApi::IInteger>(camera->GetNodeMap(), name)->SetValue(value);
    }

    // Declared first because the roster is built from the camera's node map; members go in reverse
    // order, so the model is gone before the services and the camera.
    std::unique_ptr<Zelto::CInstantCamera> camera;
    QSharedPointer<CFakeRosterServices> roster;
    QSharedPointer<CFakeDecompressorService> decompressorService;
    CImageDecompressorDataModel model;
};
} // namespace

TEST(ImageDecompressor, ModelDescribesItsPorts)
{
    CImageDecompressorDataModel model;
    EXPECT_EQ(model.name(), "ImageDecompressor");
    EXPECT_EQ(model.caption(), "Image Decompressor");
    EXPECT_TRUE(model.isUnique());
    EXPECT_EQ(model.dataType(ENodePortType::In, 0).name, "ZGR");
    EXPECT_EQ(model.dataType(ENodePortType::Out, 0).name, "CI");
    EXPECT_EQ(model.nPorts(ENodePortType::Out), 1u);
    EXPECT_EQ(model.nPorts(ENodePortType::None), 0u);
    // On by default; FailedGrabsAreShownOnlyWithTheOption relies on this for its first frame.
    EXPECT_TRUE(model.property("showFailedBuffers").toBool());
    EXPECT_TRUE(model.save().value("is_unique").toBool());
}

TEST(ImageDecompressor, UncompressedFramesPassWithoutCopying)
{
    struct Case
    {
        const char* format;
        // The display format only. With None the image itself counts as invalid, so the loop tests
        // the SDK image inside it instead.
        CImage::EImageFormat expected;
    };
    for (const Case& c : {Case{"Mono8", CImage::Mono8}, Case{"RGB8", CImage::Bgra32}, Case{"BayerRG8", CImage::None},
                          Case{"Mono12", CImage::None}}) {
        SCOPED_TRACE(c.format);
        Fixture f(c.format);
        const Zelto::CGrabResultPtr result = grabOne(*f.camera);
        const CImage image = f.feed(result);
        EXPECT_EQ(image.format(), c.expected);
        const Zelto::CZeltoImage sdk = image.zeltoImage();
        ASSERT_TRUE(sdk.IsValid());
        // The same address proves that nothing was copied; result is still held here, so its
        // buffer cannot have been reused for another frame.
        EXPECT_EQ(sdk.GetBuffer(), result->GetBuffer());
        EXPECT_EQ(sdk.GetWidth(), 64u);
        // The SDK image keeps the camera's pixel type even where the display format differs, as
        // with RGB8 shown as Bgra32.
        EXPECT_EQ(sdk.GetPixelType(), result->GetPixelType());
    }
}

TEST(ImageDecompressor, FailedGrabsAreShownOnlyWithTheOption)
{
    Fixture f("Mono8");
    f.setInt("EmulatedFrameLossRate", 1000); // every frame lost half-way
    const Zelto::CGrabResultPtr lost = grabOne(*f.camera);
    ASSERT_FALSE(lost->GrabSucceeded());

    const CImage partial = f.feed(lost);
    ASSERT_TRUE(partial.isValid());
    const Zelto::CZeltoImage sdk = partial.zeltoImage();
    EXPECT_NE(sdk.GetBuffer(), lost->GetBuffer()); // a copy: the buffer goes back to the camera
    const auto* first = static_cast<const uint8_t*>(sdk.GetBuffer());
    EXPECT_EQ(first[0], pattern(0, 0, 0));
    // Mono8 rows of 64 bytes: 64 * 10 + 5 = 645 is column 5 of row 10.
    EXPECT_EQ(first[64 * 10 + 5], pattern(5, 10, 0)); // received rows
    // Row 40 lies past the point where the frame broke off; it must read as zeros and not as
    // leftovers of another image.
    EXPECT_EQ(first[64 * 40 + 5], 0);                 // lost rows

    f.model.setProperty("showFailedBuffers", false);
    // The loss rate is still 1000, so this new grab fails as well. feed() returns an invalid image
    // whether no update comes within 300 ms or one comes without an image.
    EXPECT_FALSE(f.feed(grabOne(*f.camera), 300).isValid());
}

TEST(ImageDecompressor, CompressedFramesAreDecompressedOrReportedWhenTooLarge)
{
    Fixture f("Mono8");
    GenApi::INodeMap& map = f.camera->GetNodeMap();
    // Comes before the first grab, so that the frame is already compressed when it reaches the
    // model.
    f.compressLossless();

    const CImage image = f.feed(grabOne(*f.camera));
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.format(), CImage::Mono8);
    const auto* pixels = static_cast<const uint8_t*>(image.zeltoImage().GetBuffer());
    // Byte 64 * 7 + 9 = 457, column 9 of row 7, has its original value again, as lossless
    // compression demands.
    EXPECT_EQ(pixels[64 * 7 + 9], pattern(9, 7, 0));

    // A camera that cannot meet its ratio sends no image; the log names the camera.
    const QStringList& criticals = CCriticalsCaught::texts();
    CImage none;
    {
        CCriticalsCaught caught;
        node<GenApi::IFloat>(map, "ImageCompressionRatio")->SetValue(1.0);
        none = f.feed(grabOne(*f.camera), 500);
    }
    EXPECT_FALSE(none.isValid());
    ASSERT_EQ(criticals.size(), 1);
    EXPECT_TRUE(criticals[0].startsWith(QStringLiteral("@{Cam <1>};The current image wasn't compressed")));
}

// A camera that cannot compress any frame within its ratio (an image of a
// few pixels) gives the notice at every frame: it is written once, not once
// a frame.
TEST(ImageDecompressor, ARunOfFramesWithoutImageIsNotedOnce)
{
    Fixture f("Mono8");
    GenApi::INodeMap& map = f.camera->GetNodeMap();
    f.compressLossless();
    node<GenApi::IFloat>(map, "ImageCompressionRatio")->SetValue(1.0);
    // All six are grabbed before the first is fed, so no grab comes between them when they go in.
    std::vector<Zelto::CGrabResultPtr> overflows;
    for (int i = 0; i < 6; ++i)
        overflows.push_back(grabOne(*f.camera));

    const QStringList& criticals = CCriticalsCaught::texts();
    CImage image;
    {
        CCriticalsCaught caught;
        f.model.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(overflows[0])), 0);
        // Waits until the first frame has been noted, so the other five arrive when the notice is
        // already written.
        EXPECT_TRUE(waitFor([&criticals] { return criticals.size() == 1; }));
        for (size_t i = 1; i < overflows.size(); ++i)
            f.model.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(overflows[i])), 0);
        // A frame with its image ends the run.
        node<GenApi::IFloat>(map, "ImageCompressionRatio")->SetValue(100.0);
        // Goes in last, and its image shows that the model has got past the run before the log is
        // counted.
        image = f.feed(grabOne(*f.camera));
    }
    EXPECT_TRUE(image.isValid());
    // Counts only the notice itself, since other critical lines may stand beside it; those that
    // speak of the last second must name the camera too.
    EXPECT_EQ(criticals.filter(QStringLiteral("The current image wasn't compressed")).size(), 1)
        << criticals.join('\n').toStdString();
    for (const QString& line : criticals.filter(QStringLiteral("in the last second")))
        EXPECT_TRUE(line.startsWith(QStringLiteral("@{Cam <1>};"))) << line.toStdString();
}

TEST(ImageDecompressor, StopsCleanlyWithAFramePending)
{
    Fixture f("Mono8");
    // A model of its own, because it has to be destroyed inside the test; the fixture only
    // supplies the camera.
    auto model = std::make_unique<CImageDecompressorDataModel>();
    // Returns without waiting for the image, so the model can be destroyed while the frame is
    // still queued or in work.
    model->setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(grabOne(*f.camera))), 0);
    model.reset(); // joins the worker
    // Getting here is the check: a worker that never ended would hang the line above.
    SUCCEED();
}
