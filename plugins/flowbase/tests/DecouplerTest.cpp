// Decoupler thread and decoupler node models.

#include "TestModels.h"

#include "Flowbase/NodeDecouplerDataModel.h"
#include "Flowbase/NodeScene.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace FlowbaseTest;

namespace {

using CNumberDecoupler = CGenericNodeDecouplerDataModel<CNumberData>;

// Collects what a decoupler hands on, in the test's thread.
struct Receiver
{
    // As the context of the connection it decides the thread of delivery: a signal from another
    // thread is queued and arrives only while the test runs its event loop, as qWait does.
    QObject context;
    std::vector<CNodeDataPtr> items;
    explicit Receiver(CDecoupler& decoupler)
    {
        QObject::connect(&decoupler, &CDecoupler::nodeDataAvailable, &context,
                         [this](CNodeDataPtr d) { items.push_back(d); });
    }
};

} // namespace

TEST(Decoupler, OnlyTheNewestOfATickIsHandedOn)
{
    CDecoupler decoupler;
    decoupler.enableThrottle(true);
    Receiver receiver(decoupler);
    for (int i = 0; i < 10; ++i)
        decoupler.setNodeData(number(i));
    // The wait runs the event loop, so an item let through without a tick would show up in the
    // next check.
    QTest::qWait(30);
    EXPECT_TRUE(receiver.items.empty()); // throttled, no tick yet
    // Ten items, 0 to 9, are waiting by now. The tick releases one hand-over, and since newer data
    // replace older ones it carries 9.
    decoupler.throttleTimerTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !receiver.items.empty(); }, 2000));
    // The wait before this ended at the first item; this one leaves time for a surplus second item
    // to appear.
    QTest::qWait(30);
    ASSERT_EQ(receiver.items.size(), 1u);
    EXPECT_EQ(valueOf(receiver.items[0]), 9);

    // Data after the tick was spent wait for the next one.
    decoupler.setNodeData(number(10));
    // Replaces 10, which was still waiting, so 10 is never handed on and the next tick brings 11.
    decoupler.setNodeData(number(11));
    QTest::qWait(30);
    EXPECT_EQ(receiver.items.size(), 1u);
    decoupler.throttleTimerTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.items.size() == 2; }, 2000));
    EXPECT_EQ(valueOf(receiver.items[1]), 11);

    // After an idle tick the first data pass at once.
    decoupler.throttleTimerTick();
    // The tick before found nothing waiting and stays open, so 12 passes without a further tick.
    decoupler.setNodeData(number(12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.items.size() == 3; }, 2000));
    EXPECT_EQ(valueOf(receiver.items[2]), 12);

    // Shut down: later data are ignored.
    decoupler.shutDown();
    // The thread has already ended when shutDown returns, so no wait is needed before this check.
    EXPECT_FALSE(decoupler.isRunning());
    decoupler.throttleTimerTick();
    decoupler.setNodeData(number(13));
    QTest::qWait(30);
    EXPECT_EQ(receiver.items.size(), 3u);
}

TEST(Decoupler, UnthrottledPassesEveryItemWhenTheThreadIsIdle)
{
    CDecoupler decoupler;
    Receiver receiver(decoupler);
    // Throttling is not switched on here, so no tick is needed. The test waits for each item
    // before it sets the next one and thus says nothing about items set while the thread is busy.
    decoupler.setNodeData(number(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.items.size() == 1; }, 2000));
    decoupler.setNodeData(number(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.items.size() == 2; }, 2000));
    EXPECT_EQ(valueOf(receiver.items[1]), 2);
}

TEST(DecouplerModel, DescribesItselfByItsDataType)
{
    CNumberDecoupler model;
    EXPECT_EQ(model.name(), "DecouplerNUM");
    EXPECT_EQ(model.caption(), "Decoupler for NUM");
    // The model has a single output, yet the caption is answered for index 3 as well: it comes
    // from the data type and not from the port.
    EXPECT_EQ(model.portCaption(ENodePortType::Out, 3), "NUM");
    EXPECT_EQ(model.dataType(ENodePortType::In, 0).id, "test Number");
    EXPECT_EQ(model.nPorts(ENodePortType::In), 1u);
    EXPECT_EQ(model.nPorts(ENodePortType::Out), 1u);
    EXPECT_EQ(model.nPorts(ENodePortType::None), 0u);
    EXPECT_EQ(model.nodeKind(), ENodeKind::Processor);
    EXPECT_FALSE(model.isUnique());
    EXPECT_EQ(model.save(),
              (QJsonObject{{"name", "DecouplerNUM"},
                           {"is_unique", false},
                           {"property", QJsonObject{{"frames_per_second", 25}}}}));
}

TEST(DecouplerModel, RateChangesSetTheTickAndRefuseNonsense)
{
    CNumberDecoupler model;
    std::vector<double> changes;
    QObject::connect(&model, &CNodeDecouplerDataModelBase::framesPerSecondChanged,
                     [&](double fps) { changes.push_back(fps); });
    // The default rate is 25 per second: 1000 / 25 = 40 ms.
    EXPECT_EQ(model.tickInterval(), 40);
    model.setFramesPerSecond(25);
    // Setting the rate that already holds emits no signal.
    EXPECT_TRUE(changes.empty());

    struct Case
    {
        double fps;
        double expectedFps;
        int expectedInterval;
    };
    // The cases run in order on one model, so a refused rate shows as the one before it, here 30
    // with 1000 / 30 cut to 33 ms. 1e-7 would need 1e10 ms and 4e-7 would need 2.5e9 ms, both
    // beyond the 2147483647 of a 32-bit int, while 1e-3 gives 1000000 ms and fits. 5000 gives 0.2
    // ms, which is raised to 1.
    for (const Case& c :
         {Case{10, 10, 100}, Case{30, 30, 33}, Case{0, 30, 33}, Case{-5, 30, 33}, Case{std::nan(""), 30, 33},
          Case{INFINITY, 30, 33},
          // Slower than the timer can hold: refused, not a 1 ms tick.
          Case{1e-7, 30, 33}, Case{4e-7, 30, 33}, Case{1e-3, 1e-3, 1000000}, Case{30, 30, 33}, Case{5000, 5000, 1}}) {
        model.setFramesPerSecond(c.fps);
        EXPECT_EQ(model.framesPerSecond(), c.expectedFps) << c.fps;
        EXPECT_EQ(model.tickInterval(), c.expectedInterval) << c.fps;
    }
    // Refused rates and the repeated 30 leave no entry. The later 30 is reported because 1e-3 came
    // in between.
    EXPECT_EQ(changes, (std::vector<double>{10, 30, 1e-3, 30, 5000}));
    EXPECT_EQ(model.property("framesPerSecond").toDouble(), 5000);

    // A restored rate sets the tick as well: 1000 / 12.5 = 80 ms.
    model.restore(QJsonObject{{"property", QJsonObject{{"frames_per_second", 12.5}}}});
    EXPECT_EQ(model.framesPerSecond(), 12.5);
    EXPECT_EQ(model.tickInterval(), 80);
    // A value that is no number leaves the current rate in place.
    model.restore(QJsonObject{{"property", QJsonObject{{"frames_per_second", "fast"}}}});
    EXPECT_EQ(model.framesPerSecond(), 12.5);
}

TEST(DecouplerModel, PassesPortZeroOnlyAndTakesEmptyDataAsNothingPending)
{
    CNumberDecoupler model;
    // With the model's own timer stopped, stepTick is the only source of ticks and the test does
    // not depend on timing.
    model.stopTickTimer();
    std::vector<CNodeDataPtr> out;
    QObject::connect(&model, &CNodeDataModel::dataUpdated, [&](int port) { out.push_back(model.outData(port)); });
    // Data on port 1 are dropped, so the tick that follows finds nothing waiting and stays open
    // for the first data on port 0.
    model.setInData(number(1), 1);
    model.stepTick();
    QTest::qWait(50);
    EXPECT_TRUE(out.empty());
    model.setInData(number(2), 0); // goes at once on the idle tick
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.size() == 1; }, 5000));
    EXPECT_EQ(valueOf(out[0]), 2);
    EXPECT_EQ(model.outData(1), nullptr);

    // Empty data mean "nothing pending": they replace what was waiting and
    // are not handed on; the tick stays for the next data.
    model.setInData(number(3), 0);
    model.setInData(nullptr, 0);
    model.stepTick();
    QTest::qWait(50);
    EXPECT_EQ(out.size(), 1u);
    // The output still answers the last item handed on; the empty data did not clear it.
    EXPECT_EQ(valueOf(model.outData(0)), 2);
    model.setInData(number(4), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.size() == 2; }, 5000));
    EXPECT_EQ(valueOf(out[1]), 4);
}

TEST(DecouplerModel, SceneDocumentsCarryTheRate)
{
    auto registry = std::make_shared<CNodeDataModelRegistry>();
    // The document names its model by "DecouplerNUM", so the model has to be registered before the
    // scene loads.
    registry->registerModel<CNumberDecoupler>("Tools");
    CNodeScene scene(registry, nullptr);
    scene.loadFromMemory(R"({"nodes":[{"id":"d","model":{"name":"DecouplerNUM","is_unique":false,
        "property":{"frames_per_second":10}}}],"connections":[]})");
    ASSERT_EQ(scene.nodes().size(), 1u);
    auto* model = dynamic_cast<CNumberDecoupler*>(scene.nodes().begin()->second->nodeDataModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->framesPerSecond(), 10);
    EXPECT_EQ(model->tickInterval(), 100);
    EXPECT_EQ(scene.nodes().begin()->second->save().value("model").toObject().value("property"),
              QJsonObject({{"frames_per_second", 10}}));
}

// A producer at 1000 items per second for 5 s behind a 25 fps decoupler:
// 40 items come between two ticks, and each tick hands on the newest.
TEST(DecouplerModel, HandsOnTwentyFivePerSecondAlwaysTheNewest)
{
    CNumberDecoupler model;
    model.stopTickTimer();
    const int itemsPerTick = model.tickInterval(); // one item per millisecond
    ASSERT_EQ(itemsPerTick, 40);
    std::vector<int> handedOn;
    QObject::connect(&model, &CNodeDataModel::dataUpdated, [&](int) { handedOn.push_back(valueOf(model.outData(0))); });

    // 125 ticks of 40 ms make 5 s, and 125 times 40 items make the 5000 items of the producer.
    for (int tick = 1; tick <= 125; ++tick) {
        // Tick 1 gets the numbers 0 to 39, tick 2 gets 40 to 79, and so on; the newest is
        // therefore tick * 40 - 1.
        for (int i = 0; i < itemsPerTick; ++i)
            model.setInData(number((tick - 1) * itemsPerTick + i), 0);
        // The tick comes after its items. A tick with nothing waiting would stay open and let the
        // first of the next items through instead of the newest.
        model.stepTick();
        // Exactly one hand-over per tick: a second one would overshoot.
        ASSERT_TRUE(QTest::qWaitFor([&] { return handedOn.size() >= static_cast<size_t>(tick); }, 5000)) << tick;
        ASSERT_EQ(handedOn.size(), static_cast<size_t>(tick));
        EXPECT_EQ(handedOn.back(), tick * itemsPerTick - 1) << "not the newest at tick " << tick;
    }
    QTest::qWait(50);
    EXPECT_EQ(handedOn.size(), 125u);
    EXPECT_EQ(handedOn.back(), 4999);
}
