// The enumeration service over emulated cameras, announcing to both pools.

#include "TestSupport.h"

#include "DeviceRoster.h"
#include "Enumeration.h"
#include "InterfacePool.h"

#include <ZsTest/Polling.h>

#include <QSignalSpy>

#include <atomic>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

namespace {
// Tests that count the emulated cameras they ask for do not look for GigE
// cameras: other programs (another test run's emulated cameras) may serve
// some on this computer's loopback.
struct SNoGigEDiscovery
{
    SNoGigEDiscovery() { qputenv("ZELTO_GIGE_INTERFACES", "none"); }
    ~SNoGigEDiscovery() { qunsetenv("ZELTO_GIGE_INTERFACES"); }
};
} // namespace

TEST(RosterEnumeration, ReportsTheCamerasAndTheirDisconnection)
{
    const SNoGigEDiscovery noGigE;
    qputenv("ZELTO_MIRROX", "2");
    CDeviceRoster cameraPool;
    CInterfacePool interfacePool;
    QSignalSpy connected(&cameraPool, &ADevicePool::deviceConnected);
    QSignalSpy disconnected(&cameraPool, &ADevicePool::deviceDisconnected);
    {
        CCameraEnumerationService service(&cameraPool, &interfacePool);
        QSignalSpy changed(&service, &ICameraEnumerationService::enumerationChanged);
        EXPECT_TRUE(service.isEnumerationEnabled());
        ASSERT_TRUE(waitFor([&] { return connected.count() == 2; }, 30000));
        EXPECT_EQ(changed.count(), 1);
        int cameras = 0;
        for (const auto& layer : service.enumerate())
            cameras += layer->getCameraInfoList().size();
        EXPECT_EQ(cameras, 2);
        EXPECT_TRUE(service.enumerate(QStringLiteral("anything")).isEmpty());

        // The same result again changes nothing.
        CFinishedPasses passes(service);
        service.forceUpdate();
        ASSERT_TRUE(waitFor([&] { return passes.count() >= 1; }, 30000));
        EXPECT_EQ(changed.count(), 1);

        // A camera missing from one pass is kept; the next pass confirms it is gone.
        qputenv("ZELTO_MIRROX", "1");
        service.forceUpdate();
        ASSERT_TRUE(waitFor([&] { return changed.count() == 2; }, 30000));
        EXPECT_EQ(disconnected.count(), 0);
        service.forceUpdate();
        ASSERT_TRUE(waitFor([&] { return disconnected.count() == 1; }, 30000));
        EXPECT_EQ(changed.count(), 3);
        const BaseInfoPtr gone = disconnected.at(0).at(0).value<BaseInfoPtr>();
        EXPECT_FALSE(cameraPool.findDevice(gone));

        // A camera that returns keeps its description object.
        qputenv("ZELTO_MIRROX", "2");
        service.forceUpdate();
        ASSERT_TRUE(waitFor([&] { return connected.count() == 3; }, 30000));
        EXPECT_EQ(connected.at(2).at(0).value<BaseInfoPtr>(), gone);

        service.setEnumerationEnabled(false);
        EXPECT_FALSE(service.isEnumerationEnabled());
        // Forced while disabled: one pass, then off again.
        service.forceUpdate();
        EXPECT_TRUE(service.isEnumerationEnabled());
        ASSERT_TRUE(waitFor([&] { return !service.isEnumerationEnabled(); }, 30000));
    }
    EXPECT_TRUE(cameraPool.findDevice(connected.at(0).at(0).value<BaseInfoPtr>()));
}

// The enumeration thread may end a second pass before the first one's result
// is handled (a forced update right after a timed one): the cameras the first
// pass found are still announced, though the second found no change.
TEST(RosterEnumeration, ACameraFoundByAPassIsAnnouncedWhenTheNextPassEndsFirst)
{
    const SNoGigEDiscovery noGigE;
    qputenv("ZELTO_MIRROX", "1");
    CDeviceRoster cameraPool;
    CInterfacePool interfacePool;
    QSignalSpy connected(&cameraPool, &ADevicePool::deviceConnected);
    CCameraEnumerationService service(&cameraPool, &interfacePool);
    ASSERT_TRUE(waitFor([&] { return connected.count() == 1; }, 30000));
    auto* thread = service.findChild<CCameraEnumerationThread*>();
    ASSERT_TRUE(thread);
    std::atomic<int> passes{0};
    QObject::connect(
        thread, &CCameraEnumerationThread::enumerationFinished, thread, [&passes] { ++passes; }, Qt::DirectConnection);

    // Two passes end while this thread does not run its event loop.
    qputenv("ZELTO_MIRROX", "2");
    for (int pass = 1; pass <= 2; ++pass) {
        const int before = passes;
        thread->doEnumerationAsync(false);
        ASSERT_TRUE(WaitUntil([&] { return passes > before; }, 30000)) << "pass " << pass;
    }
    EXPECT_TRUE(waitFor([&] { return connected.count() == 2; }, 30000));
}

TEST(RosterEnumeration, FriendlyNamesFollowTheDeviceClass)
{
    Zelto::CDeviceInfo record;
    record.SetDeviceClass("VardekGTC/Vardek/GEV");
    record.SetFriendlyName("SDK name");
    record.SetVendorName("Vardek");
    record.SetModelName("Alder");
    record.SetSerialNumber("42");
    CCameraInfo plain(record);
    EXPECT_EQ(plain.getFriendlyName(), "Vardek Alder (42)");
    record.SetUserDefinedName(" Left");
    CCameraInfo named(record);
    EXPECT_EQ(named.getFriendlyName(), " Left (42)");
    record.SetUserDefinedName("   ");
    EXPECT_EQ(CCameraInfo(record).getFriendlyName(), "Vardek Alder (42)");
    record.SetDeviceClass("VardekGigE");
    record.SetUserDefinedName("Left");
    CCameraInfo gige(record);
    EXPECT_EQ(gige.getFriendlyName(), "SDK name");
    EXPECT_EQ(gige.getType(), 0);

    record.SetModelName("Birch");
    const auto context = gige.getContext();
    gige.updateFromDeviceInfo(record);
    EXPECT_EQ(gige.getModelName(), "Birch");
    EXPECT_EQ(gige.getContext(), context);
    gige.setErrorString("bad");
    gige.clearError();
    EXPECT_TRUE(gige.errorString().isEmpty());
}
