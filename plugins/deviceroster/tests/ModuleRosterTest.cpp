// The roster with the camera-module producers on the simulated capture
// device (preloaded by the test's environment).
#include "TestSupport.h"

#include "DeviceRoster.h"
#include "Enumeration.h"
#include "InterfacePool.h"

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

namespace {

// The camera of a model the enumeration lists, once it does (none if it
// never does).
CameraInfoPtr CameraOfModel(CCameraEnumerationService& service, const QString& model)
{
    CameraInfoPtr found;
    waitFor([&] {
        for (const auto& layer : service.enumerate())
            for (const auto& c : layer->getCameraInfoList())
                if (c->getModelName() == model)
                    found = c;
        return bool(found);
    });
    return found;
}

} // namespace

// The driver fills frame 6 short of its image: the viewer's statistics
// count it as an error, and the frames after it as images only.
TEST(RosterCameraModule, AShortFrameCountsAsAnError)
{
    const struct
    {
        const char* model;
        const char* devices;
    } cases[] = {
        {"Alder5C", "video0=Alder5C,serial=SN:60,shortframe=6"},
        {"Birch13C", "video1=Birch13C,serial=SN:61,shortframe=6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.devices);
        qputenv("MIPISIM_DEVICES", c.devices);
        CDeviceRoster pool;
        CInterfacePool interfaces;
        CCameraEnumerationService service{&pool, &interfaces};
        const CameraInfoPtr camera = CameraOfModel(service, QString::fromLatin1(c.model));
        ASSERT_TRUE(camera) << "the module is listed";
        qint64 grabbed = 0, failed = 0;
        QObject::connect(&pool, &CDeviceRoster::cameraStatisticUpdated,
                         [&](CameraInfoPtr, qint64 images, qint64 errors, double, uint64_t, CCompressionStatistic) {
                             grabbed = images;
                             failed = errors;
                         });
        ASSERT_TRUE(pool.openDevice(camera, false)) << qPrintable(camera->errorString());
        pool.startGrabbing(camera);
        ASSERT_TRUE(waitFor([&] { return failed >= 1 && grabbed >= 12; }, 60000))
            << grabbed << " images, " << failed << " errors";
        EXPECT_EQ(failed, 1) << "only the short frame fails";
        pool.stopGrabbing(camera);
        ASSERT_TRUE(waitFor([&] { return !pool.isCameraGrabbing(camera); }));
        pool.closeDevice(BaseInfoPtr(camera));
    }
    qunsetenv("MIPISIM_DEVICES");
}
