// The frame road from a grab result to the display image: once it has run a
// few frames, it allocates no frame-sized memory per frame (pass-through,
// conversion and decompression all reuse their buffers).

#include "TestSupport.h"

#include <Flowbase/ZeltoGrabResultData.h>
#include <Flowworks/Image.h>
#include <Flowworks/ImageConverterDataModel.h>
#include <Flowworks/ImageDecompressorDataModel.h>
#include <ZsTest/AllocationCounter.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

ZS_DEFINE_ALLOCATION_COUNTER()

using namespace FlowworksTest;
using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CImageConverterDataModel;
using Plugin::Flowworks::CImageData;
using Plugin::Flowworks::CImageDecompressorDataModel;
using ZsTest::CAllocationCounter;

namespace {
// Decompressor into converter, as the viewer connects them; the last
// display image is held as the image window holds it.
struct Road
{
    explicit Road(const char* pixelFormat, bool compressed)
        : camera(openCamera(pixelFormat, 640, 480))
        , roster(new CFakeRosterServices(&camera->GetNodeMap()))
        , decompressorService(new CFakeDecompressorService)
    {
        GenApi::INodeMap& map = camera->GetNodeMap();
        if (compressed)
            decompressorService->decompressor = compressLossless(map);
        decompressor.setInfo(QSharedPointer<CFakeCameraInfo>::create());
        decompressor.injectImageDecompressorService(decompressorService);
        decompressor.injectParameterService(roster);
        QObject::connect(&decompressor, &CImageDecompressorDataModel::dataUpdated,
                         [this] { converter.setInData(decompressor.outData(0), 0); });
        QObject::connect(&converter, &CImageConverterDataModel::dataUpdated, [this] {
            if (auto data = converter.outData(0).dynamicCast<CImageData>())
                shown = data->image();
            ++shownCount;
        });
        // The frames are grabbed ahead and held, so the emulated camera
        // (which compresses in this process) is idle while the road runs.
        camera->MaxNumBuffer.SetValue(Frames); // all held: the camera stops
        camera->StartGrabbing();
        for (Zelto::CGrabResultPtr& result : grabbed)
            if (!camera->RetrieveResult(5000, result) || !result->GrabSucceeded())
                throw std::runtime_error("no frame");
    }
    ~Road()
    {
        camera->StopGrabbing();
        camera->Close();
    }

    // Frame i from the camera to the display image.
    bool frame(int i)
    {
        const int before = shownCount;
        decompressor.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(grabbed[size_t(i)])), 0);
        return waitFor([&] { return shownCount > before; });
    }

    static constexpr int Frames = 26;
    std::vector<Zelto::CGrabResultPtr> grabbed = std::vector<Zelto::CGrabResultPtr>(Frames);

    std::unique_ptr<Zelto::CInstantCamera> camera;
    QSharedPointer<CFakeRosterServices> roster;
    QSharedPointer<CFakeDecompressorService> decompressorService;
    CImageDecompressorDataModel decompressor;
    CImageConverterDataModel converter;
    CImage shown;
    int shownCount = 0;
};
} // namespace

TEST(FrameRoad, AllocatesNoFrameBuffersPerFrame)
{
    if (!CAllocationCounter::available())
        GTEST_SKIP() << "the allocator cannot be counted in this build";
    struct Case
    {
        const char* format;
        bool compressed;
    };
    for (const Case& c : {Case{"Mono8", false}, Case{"Mono8", true}, Case{"BayerRG8", false}, Case{"RGB8", false},
                          Case{"Mono12p", false}}) {
        SCOPED_TRACE(std::string(c.format) + (c.compressed ? " compressed" : ""));
        Road road(c.format, c.compressed);
        constexpr int Warm = 6;
        for (int i = 0; i < Warm; ++i)
            ASSERT_TRUE(road.frame(i));
        constexpr int Frames = Road::Frames - Warm;
        CAllocationCounter::start(16 * 1024); // a 640 x 480 frame is 300 KiB or more
        for (int i = Warm; i < Road::Frames; ++i)
            ASSERT_TRUE(road.frame(i));
        const ZsTest::SAllocationCount count = CAllocationCounter::stop();
        EXPECT_EQ(count.large, 0u) << "largest request " << count.largest << " bytes";
        // What remains is bookkeeping: node data, shared image parts, events.
        EXPECT_LT(count.bytes / Frames, 8u * 1024u);
        ASSERT_TRUE(road.shown.isValid());
    }
}
