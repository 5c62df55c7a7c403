// The camera pool over the camera-module producers on the simulated capture
// device: cameras that say nothing of their frame rate.

#include "TestSupport.h"

#include "Camera.h"
#include "DeviceRoster.h"

#include <ZsTest/LogCollector.h>

#include <Tunables/ZTCamera.h>
#include <Zelto/ZeltoBase.h>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

namespace {
QSharedPointer<CCameraInfo> cameraWithSerial(const char* serial)
{
    Zelto::DeviceInfoList devices;
    Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
    for (const auto& device : devices)
        if (device.GetSerialNumber() == serial)
            return CCameraInfo::fromDeviceInfo(device);
    return {};
}
} // namespace

// The module's sensor runs at 0.2 fps, below any rate the camera can say
// (it has no ResultingFrameRate, and its frame-rate limit starts at 2 fps):
// its first image comes 5 s after the start and each next one 5 s later.
// None of those waits is told as a silent grab, nor is any image told as
// coming again.
TEST(CameraModule, ASlowCameraThatSaysNoRateIsNotToldSilent)
{
    Zelto::ZeltoInitialize();
    {
        CLogCollector log;
        CDeviceRoster pool;
        const QSharedPointer<CCameraInfo> info = cameraWithSerial("51");
        ASSERT_TRUE(info) << "the producer's camera on video0";
        ASSERT_TRUE(pool.openDevice(info, false));
        const auto tunables = pool.findDevice(info)->getTunables();
        ASSERT_FALSE(tunables->get(Tunables::ZTCamera::ResultingFrameRate)->isReadable());
        ASSERT_FALSE(tunables->get(Tunables::ZTCamera::TriggerMode)->isReadable());
        int images = 0;
        QObject::connect(&pool, &CDeviceRoster::cameraImageGrabbed, [&] { ++images; });
        pool.startGrabbing(info);
        EXPECT_TRUE(waitFor([&] { return images >= 3; }, 60000));
        EXPECT_TRUE(log.matching(QStringLiteral("no image has arrived")).isEmpty())
            << log.matching(QStringLiteral("no image has arrived")).join('\n').toStdString();
        EXPECT_TRUE(log.matching(QStringLiteral("arrive again")).isEmpty());
        pool.stopGrabbing(info);
        pool.closeDevice(BaseInfoPtr(info));
    }
    Zelto::ZeltoTerminate(true);
}
