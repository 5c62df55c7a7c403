// The measuring camera counts images in the camera's grab thread while the
// GUI thread may delete it (a refresh of the tree, a camera removed).

#include "MeasuringCamera.h"

#include <DeviceRoster/Device.h>
#include <DeviceRoster/Services.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;
using namespace Plugin::Linkbudget;

namespace {

class CFakeCamera : public DR::ICamera
{
public:
    DR::BaseInfoPtr getInfo() const override { return {}; }
    bool isConnected() const override { return true; }
    bool isOpen() const override { return true; }
    QSharedPointer<Tunables::ITunables> getTunables() const override { return {}; }
    bool open(bool) override { return true; }
    void close() override {}
    bool isGrabbing() const override { return true; }
    bool isMonitorModeActive() const override { return false; }
    void startGrabbing() override {}
    void stopGrabbing() override {}
    void singleShot(unsigned int) override {}
};

// Lends the one fake camera to every measuring camera.
class CFakeControl : public DR::ICameraControlService
{
public:
    explicit CFakeControl(QSharedPointer<DR::ICamera> camera) : m_camera(std::move(camera)) {}
    bool open(DR::BaseInfoPtr, bool) override { return true; }
    void close(QSharedPointer<DR::IDevice>) override {}
    void close(DR::BaseInfoPtr) override {}
    bool open(bool) override { return true; }
    void close() override {}
    QSharedPointer<DR::ICamera> openCameraExclusive(DR::CameraInfoPtr) override { return m_camera; }
    QSharedPointer<DR::ICamera> tryLock(DR::CameraInfoPtr) override { return m_camera; }
    bool unlock(QSharedPointer<DR::ICamera>) override { return true; }
    void addRemoteGigECamera(const QString&) override {}

private:
    QSharedPointer<DR::ICamera> m_camera;
};

} // namespace

// The grab thread delivers as fast as it can while measuring cameras come
// and go; each deleted one is overwritten at once, as a busy program reuses
// freed memory, so a count that reached a deleted object would crash.
TEST(MeasuringCamera, GrabsInFlightNeverReachADeletedMeasuringCamera)
{
    auto camera = QSharedPointer<CFakeCamera>::create();
    auto control = QSharedPointer<CFakeControl>::create(camera);
    std::atomic<bool> stop{false};
    std::atomic<quint64> delivered{0};
    std::thread grabThread([&] {
        const Zelto::CGrabResultPtr failed;
        while (!stop) {
            emit camera->cameraImageGrabbed(failed);
            ++delivered;
        }
    });
    std::vector<std::unique_ptr<char[]>> reused;
    quint64 counted = 0;
    // At least 20000 cameras, and on until one counted a grab: on a busy
    // machine the grab thread may not have run yet (the cap ends a hang).
    for (int i = 0; i < 20000 || (counted == 0 && i < 5000000); ++i) {
        auto* measuring = new CBandwidthMeasuringCamera({}, {}, {}, control);
        ASSERT_TRUE(measuring->openCamera());
        counted += measuring->getSample().errorCount;
        delete measuring;
        reused.emplace_back(new char[sizeof(CBandwidthMeasuringCamera)]);
        std::memset(reused.back().get(), 0xff, sizeof(CBandwidthMeasuringCamera));
        if (reused.size() > 64)
            reused.erase(reused.begin());
    }
    stop = true;
    grabThread.join();
    EXPECT_GT(delivered.load(), 0u);
    EXPECT_GT(counted, 0u) << "the measuring cameras counted the failed grabs";
}
