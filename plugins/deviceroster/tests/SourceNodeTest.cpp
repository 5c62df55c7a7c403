// The camera source node feeding a scene, and the JSON node data.

#include "TestSupport.h"

#include "DeviceRoster.h"
#include "DeviceRoster/CameraNodeDataModel.h"

#include <Flowbase/NodeBase.h>
#include <Flowbase/NodeScene.h>
#include <Utils/FpsStatistic.h>
#include <Zelto/ZeltoBase.h>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;
using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;

namespace {
// Records what arrives at its two inputs.
class CRecordingSink : public Plugin::Flowbase::ANodeDataModel
{
public:
    CRecordingSink() { setNodeKind(Plugin::Flowbase::ENodeKind::Sink); }
    QString caption() const override { return QStringLiteral("Sink"); }
    QString name() const override { return QStringLiteral("RecordingSink"); }
    unsigned int nPorts(ENodePortType side) const override { return side == ENodePortType::In ? 2 : 0; }
    Plugin::Flowbase::SNodeDataType dataType(ENodePortType, int index) const override
    {
        // Input 0 takes grab results and input 1 takes JSON statistics, matching the source's
        // output order. The types come from temporary data objects, so they agree with what the
        // real data reports.
        return index == 0 ? Plugin::Flowbase::CZeltoGrabResultData().type() : Plugin::Flowworks::CJsonData().type();
    }
    void setInData(CNodeDataPtr data, int index) override
    {
        // Null data is dropped, so the sizes of the lists count real deliveries and last() gives
        // an object that was set.
        if (data)
            received[index].append(data);
    }
    CNodeDataPtr outData(int) override { return {}; }
    bool isUnique() override { return false; }

    QVector<CNodeDataPtr> received[2];
};
} // namespace

// Frames run from the pool through the source node's slots and the scene's connections into the
// sink, where the test inspects them.
TEST(CameraSourceNode, DeliversGrabResultsAndStatisticsIntoAScene)
{
    qputenv("ZELTO_MIRROX", "2");
    Zelto::ZeltoInitialize();
    Zelto::Mirrox::ResetEmulation();
    const auto info = emulatedCamera(0);
    const auto other = emulatedCamera(1);
    ASSERT_TRUE(info && other);
    {
        CDeviceRoster pool;
        Plugin::Flowbase::CNodeScene scene(info);
        // The scene takes ownership through the unique_ptr below. The raw pointers kept here are
        // valid only while the scene holds the nodes.
        auto* source = new CCameraNodeDataModel();
        source->setCaption(QStringLiteral("Camera"));
        auto* sink = new CRecordingSink();
        auto* sourceNode = scene.createNode(std::unique_ptr<Plugin::Flowbase::CNodeDataModel>(source));
        auto* sinkNode = scene.createNode(std::unique_ptr<Plugin::Flowbase::CNodeDataModel>(sink));
        ASSERT_TRUE(sourceNode && sinkNode);
        // The receiving node and its input come first, then the sending node and its output.
        ASSERT_TRUE(scene.createConnection(*sinkNode, 0, *sourceNode, 0));
        ASSERT_TRUE(scene.createConnection(*sinkNode, 1, *sourceNode, 1));
        // Nothing has been grabbed or counted yet, so each port asked, even the nonexistent port
        // 5, gives null.
        EXPECT_FALSE(source->outData(0));
        EXPECT_FALSE(source->outData(5));
        EXPECT_EQ(source->dataType(ENodePortType::In, 0).name, "ZGR");
        EXPECT_EQ(source->nPorts(ENodePortType::Out), 2u);
        EXPECT_EQ(source->nPorts(ENodePortType::In), 0u);

        // The node does not find the pool by itself in this test; both signals are wired to its
        // slots by hand.
        QObject::connect(&pool, &CDeviceRoster::cameraImageGrabbed, source,
                         &CCameraNodeDataModel::onCameraImageGrabbed);
        QObject::connect(&pool, &CDeviceRoster::cameraStatisticUpdated, source,
                         &CCameraNodeDataModel::onCameraStatisticUpdated);

        // Another camera's updates are not this node's.
        source->onCameraStatisticUpdated(other, 1, 0, 1.0, 1, CCompressionStatistic());
        EXPECT_TRUE(sink->received[1].isEmpty());

        ASSERT_TRUE(pool.openDevice(info, false));
        pool.startGrabbing(info);
        // Waits for three deliveries on both ports, since frames and statistics arrive
        // independently of each other.
        ASSERT_TRUE(waitFor([&] { return sink->received[0].size() >= 3 && sink->received[1].size() >= 3; }));
        pool.stopGrabbing(info);

        auto frame = sink->received[0].last().dynamicCast<Plugin::Flowbase::CZeltoGrabResultData>();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->grabResult().IsValid());
        auto json = sink->received[1].last().dynamicCast<Plugin::Flowworks::CJsonData>();
        ASSERT_TRUE(json);
        // QJsonObject returns its keys sorted, so the expected list is alphabetical. Without
        // compression there are exactly these six.
        EXPECT_EQ(json->jsonObject().keys(),
                  (QStringList{"bps", "camera_friendly_name", "compression_enabled", "fps", "images_failed",
                               "images_grabbed"}));
        EXPECT_EQ(json->jsonObject().value("camera_friendly_name").toString(), info->getFriendlyName());
        // An index other than 0 falls through to the statistics, so port 7 returns the very object
        // that input 1 received last. Port 5 was null above only because no statistics existed
        // then.
        EXPECT_EQ(source->outData(7), sink->received[1].last());

        CCompressionStatistic compression;
        compression.compressionEnabled = true;
        // Calling the slot directly replaces the node's statistics at once. With compression
        // enabled the object grows from 6 to 12 keys.
        source->onCameraStatisticUpdated(info, 1, 0, 1.0, 1, compression);
        EXPECT_EQ(source->outData(1).dynamicCast<Plugin::Flowworks::CJsonData>()->jsonObject().size(), 12);
    }
    // The pool and the scene, with the grab results it delivered, are gone by now, so the SDK is
    // not ended beneath them.
    Zelto::ZeltoTerminate(true);
}

// The default object must still report its type, because the sink above takes its port type from
// one.
TEST(JsonData, DefaultIsAnEmptyJsonObject)
{
    Plugin::Flowworks::CJsonData data;
    EXPECT_TRUE(data.jsonObject().isEmpty());
    EXPECT_EQ(data.type().id, "JsonObject");
    EXPECT_EQ(data.type().name, "JSON");
}

// Time stamps are passed in explicitly, so the expected rates do not depend on how fast the test
// runs.
TEST(FpsStatistic, RatesOverTheWindowAndFallWithoutFrames)
{
    using namespace std::chrono;
    FpsStatistic statistic;
    // Both start at 1, so the zero read back for the frame rate proves that computeResult wrote it
    // with no samples present.
    double fps = 1;
    uint64_t bps = 1;
    statistic.computeResult(fps, bps);
    EXPECT_EQ(fps, 0.0);
    const auto t0 = FpsStatistic::Clock::now();
    // The 21 samples lie 50 ms apart and span 1000 ms, which makes 20 intervals in one second: 20
    // frames and 20 * 1000 = 20000 per second. The tolerances also admit counting all 21 samples,
    // which gives 21 and 21000.
    for (int i = 0; i <= 20; ++i)
        statistic.addSample(1000, t0 + milliseconds(50 * i));
    statistic.computeResult(fps, bps);
    EXPECT_NEAR(fps, 20.0, 1.5);
    EXPECT_NEAR(double(bps), 20000.0, 1500.0);
    // Moves the time on to 500 ms after the last sample without adding a frame, so the rate has to
    // drop below the earlier one.
    statistic.addNoSample(t0 + milliseconds(1500));
    double later = 0;
    statistic.computeResult(later, bps);
    EXPECT_LT(later, fps);
    statistic.reset();
    statistic.computeResult(fps, bps);
    EXPECT_EQ(fps, 0.0);
}
