// The enumeration service over emulated cameras, announcing to both pools.

#include "TestSupport.h"

#include "DeviceRoster.h"
#include "Enumeration.h"
#include "InterfacePool.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

TEST(RosterEnumeration, ReportsTheCamerasAndTheirDisconnection)
{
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
        service.forceUpdate();
        processFor(300);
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
