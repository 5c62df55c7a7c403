// The roster with a GigE camera: aravis's fake camera is listed beside the
// emulated cameras, and "Add Remote GigE Camera" finds it by unicast alone.
#include "TestSupport.h"

#include "DeviceRoster.h"
#include "Enumeration.h"
#include "InterfacePool.h"

#include "gige/GigETestSupport.h"

#include <Zelto/GigE.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

namespace {

int CountClass(CCameraEnumerationService& service, const char* deviceClass)
{
    int count = 0;
    for (const auto& layer : service.enumerate())
        for (const auto& camera : layer->getCameraInfoList())
            count += camera->getZeltoDeviceInfo().GetDeviceClass() == deviceClass;
    return count;
}

} // namespace

TEST(RosterGigE, FakeCameraListedBesideTheEmulatedOnesAndAddedByAddress)
{
    GIGE_REQUIRE_FAKE();
    qputenv("ZELTO_MIRROX", "1");
    GigETest::CFakeCamera fake;
    ASSERT_TRUE(fake.WaitForDevice().IsSerialNumberAvailable());
    CDeviceRoster cameraPool;
    CInterfacePool interfacePool;
    {
        CCameraEnumerationService service(&cameraPool, &interfacePool);
        ASSERT_TRUE(waitFor([&] { return CountClass(service, "VardekGigE") == 1; }, 10000));
        EXPECT_EQ(CountClass(service, Zelto::MirroxDeviceClass), 1);
    }

    // No interface named for discovery: only the added address finds it.
    Zelto::SetGigEDiscoveryInterfaces("none");
    CDeviceRoster remotePool;
    CInterfacePool remoteInterfaces;
    CCameraEnumerationService service(&remotePool, &remoteInterfaces);
    processFor(500);
    EXPECT_EQ(CountClass(service, "VardekGigE"), 0);
    EXPECT_NO_THROW(remotePool.addRemoteGigECamera(QStringLiteral("127.0.0.1")));
    service.forceUpdate();
    EXPECT_TRUE(waitFor([&] { return CountClass(service, "VardekGigE") == 1; }, 10000));
    Zelto::SetGigEDiscoveryInterfaces("lo");
}
