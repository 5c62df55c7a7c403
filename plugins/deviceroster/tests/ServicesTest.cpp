// Routing of the control and status services between the two pools.

#include "TestSupport.h"

#include "ServicesImpl.h"

#include <Zelto/ZeltoBase.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

// One camera description and one interface description are sent through the same services, and the
// state and signals of each pool show where a call ended up.
TEST(RosterServices, RouteByTheKindOfDescriptionAndKeepTheActiveDevice)
{
    qputenv("ZELTO_MIRROX", "1");
    Zelto::ZeltoInitialize();
    Zelto::Mirrox::ResetEmulation();
    const auto camera = emulatedCamera(0);
    ASSERT_TRUE(camera);
    Zelto::CInterfaceInfo record;
    // No transport layer has this device class, so the interface can be described but not opened.
    record.SetDeviceClass("NoSuchLayer");
    record.SetInterfaceID("eth7");
    const BaseInfoPtr interface = CInterfaceInfo::fromInterfaceInfo(record);
    EXPECT_EQ(interface->getType(), 2);
    {
        // The pools are declared before the services that hold their addresses, so they are
        // destroyed after them.
        CDeviceRoster cameraPool;
        CInterfacePool interfacePool;
        CStatusService status(&cameraPool, &interfacePool);
        CControlService control(&cameraPool, &interfacePool);
        CCameraParameterService parameters;
        parameters.addPool(&cameraPool);
        parameters.addPool(&interfacePool);
        // Adding a pool a second time is ignored: three calls leave a size of 2.
        parameters.addPool(&cameraPool);
        EXPECT_EQ(parameters.size(), 2);

        QSignalSpy active(&status, &IDeviceStatusService::activeDeviceChanged);
        // A receiver may ask the service back while it is told (the panes do).
        QList<BaseInfoPtr> seen;
        QObject::connect(&status, &IDeviceStatusService::activeDeviceChanged, [&](const BaseInfoPtr&) {
            seen.append(status.getActiveDevice());
            status.isDeviceOpen(status.getActiveDevice());
        });
        QSignalSpy opened(&status, &IDeviceStatusService::deviceOpened);
        QSignalSpy interfaceOpening(&interfacePool, &ADevicePool::deviceOpening);

        EXPECT_FALSE(control.open()); // no active device
        // Setting null is signalled even when the device already was null, so two calls give a
        // count of 2. Setting the same camera twice adds only one, giving 3.
        status.setActiveDevice(BaseInfoPtr());
        status.setActiveDevice(BaseInfoPtr());
        EXPECT_EQ(active.count(), 2);
        status.setActiveDevice(camera);
        status.setActiveDevice(camera);
        EXPECT_EQ(active.count(), 3);
        EXPECT_EQ(seen, QList<BaseInfoPtr>({BaseInfoPtr(), BaseInfoPtr(), camera}));

        // Without a device argument the call acts on the active device, here the camera set above.
        EXPECT_TRUE(control.open(false));
        EXPECT_EQ(opened.count(), 1);
        EXPECT_TRUE(status.isDeviceOpen(camera));
        EXPECT_TRUE(parameters.getTunables(camera));
        EXPECT_FALSE(status.isCameraGrabbing(CameraInfoPtr()));

        // An interface description goes to the interface pool.
        status.setActiveDevice(interface);
        EXPECT_EQ(status.getActiveDevice(), interface);
        EXPECT_FALSE(control.open(true));                 // the layer does not exist
        EXPECT_FALSE(interface->errorString().isEmpty()); // and the user reads why
        // The pool announces the attempt before its outcome is known, so the signal is counted
        // although opening failed.
        EXPECT_EQ(interfaceOpening.count(), 1);
        EXPECT_FALSE(status.isDeviceOpen(interface));
        EXPECT_TRUE(parameters.getTunables(interface)); // the interface object exists, closed

        // The interface is still the active device, so the camera is named explicitly. Closing it
        // must not depend on which device is active.
        control.close(BaseInfoPtr(camera));
        EXPECT_FALSE(status.isDeviceOpen(camera));
        status.setActiveDevice(BaseInfoPtr());
    }
    // Runs after the inner block has destroyed the pools and services, which use the SDK.
    Zelto::ZeltoTerminate(true);
}
