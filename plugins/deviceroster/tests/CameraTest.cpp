// Camera objects in the camera pool, on emulated cameras: opening with the
// parameter collection, grabbing with statistics, removal.

#include "TestSupport.h"

#include <ZsTest/LogCollector.h>

#include "Camera.h"
#include "DeviceRoster.h"
#include "ServicesImpl.h"

#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>
#include <Zelto/ZeltoBase.h>

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

namespace {
class CameraPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("ZELTO_MIRROX", "2");
        Zelto::ZeltoInitialize();
        Zelto::Mirrox::ResetEmulation();
        info = emulatedCamera(0);
        ASSERT_TRUE(info);
        pool.reset(new CDeviceRoster());
    }
    void TearDown() override
    {
        pool.reset();
        Zelto::ZeltoTerminate(true);
    }

    QSharedPointer<CCameraInfo> info;
    std::unique_ptr<CDeviceRoster> pool;
};
} // namespace

TEST_F(CameraPoolTest, OpensWithTheParameterCollectionAttachedAndClosesAgain)
{
    QSignalSpy opened(pool.get(), &ADevicePool::deviceOpened);
    QSignalSpy closed(pool.get(), &ADevicePool::deviceClosed);

    ASSERT_TRUE(pool->openDevice(info, false));
    EXPECT_TRUE(pool->openDevice(info, false)); // open already: nothing again
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(pool->isDeviceOpen(info));

    const auto device = pool->findDevice(info);
    ASSERT_TRUE(device);
    const auto tunables = device->getTunables();
    const auto mode = tunables->get(Tunables::ZTCamera::AcquisitionMode);
    ASSERT_TRUE(mode);
    EXPECT_FALSE(mode->getValue().isEmpty());

    pool->closeDevice(BaseInfoPtr(info));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(pool->isDeviceOpen(info));
    EXPECT_THROW(mode->getValue(), Core::Exception::BaseException);
    pool->closeDevice(BaseInfoPtr(info)); // closed: nothing more
    EXPECT_EQ(closed.count(), 1);

    // A closed camera opens again with a new device.
    EXPECT_TRUE(pool->openDevice(info, false));
    EXPECT_FALSE(tunables->get(Tunables::ZTCamera::AcquisitionMode)->getValue().isEmpty());
}

TEST_F(CameraPoolTest, AFailedOpenLeavesTheCameraClosedWithTheReason)
{
    Zelto::Mirrox::FailNextOpen(info->getZeltoDeviceInfo().GetSerialNumber(), "cable unplugged");
    QSignalSpy opened(pool.get(), &ADevicePool::deviceOpened);
    EXPECT_FALSE(pool->openDevice(info, false));
    EXPECT_EQ(opened.count(), 0);
    EXPECT_FALSE(pool->isDeviceOpen(info));
    EXPECT_TRUE(info->errorString().contains(QStringLiteral("cable unplugged"))) << info->errorString().toStdString();
    EXPECT_TRUE(pool->openDevice(info, false)); // the failure was one-off
}

TEST_F(CameraPoolTest, GrabsContinuouslyWithStatisticsAndAnnouncesThemOnceMoreAfterTheStop)
{
    QStringList events;
    int images = 0;
    QVector<int> grabbedCounts;
    QVector<double> rates;
    QVector<bool> grabbing; // whether the camera still grabbed at each update
    QObject::connect(pool.get(), &CDeviceRoster::cameraGrabStart, [&] { events << "start"; });
    QObject::connect(pool.get(), &CDeviceRoster::cameraGrabStarted, [&] { events << "started"; });
    QObject::connect(pool.get(), &CDeviceRoster::cameraGrabStopped, [&] { events << "stopped"; });
    QObject::connect(pool.get(), &CDeviceRoster::cameraImageGrabbed,
                     [&](CameraInfoPtr who, Zelto::CGrabResultPtr result) {
                         EXPECT_EQ(who, info);
                         EXPECT_TRUE(result.IsValid());
                         if (images++ == 0)
                             events << "image";
                     });
    QObject::connect(pool.get(), &CDeviceRoster::cameraStatisticUpdated,
                     [&](CameraInfoPtr who, int grabbed, int failed, double fps, uint64_t, CCompressionStatistic) {
                         EXPECT_EQ(who, info);
                         EXPECT_EQ(failed, 0);
                         grabbedCounts << grabbed;
                         rates << fps;
                         grabbing << pool->isCameraGrabbing(info);
                     });

    ASSERT_TRUE(pool->openDevice(info, false));
    pool->startGrabbing(info);
    ASSERT_TRUE(waitFor([&] { return images >= 10; }));
    EXPECT_TRUE(pool->isCameraGrabbing(info));
    EXPECT_EQ(pool->getCountGrabbing(), 1);
    pool->startGrabbing(info); // grabbing already: refused
    pool->stopGrabbing(info);
    ASSERT_TRUE(waitFor([&] { return events.contains("stopped"); }));
    processFor(100);
    EXPECT_EQ(events, (QStringList{"start", "started", "image", "stopped"}));
    EXPECT_GT(rates.last(), 0.0);

    // One update per image; a frame later than the 500 ms time-out (a loaded
    // machine, the thread checker) brings one of its own in between, with
    // the image number of the update before it. 500 ms after the last image
    // the time-out comes once more, the camera no longer grabbing (on a slow
    // machine that may be before the stop is seen here), then no more.
    const auto onceMore = [&] {
        for (int i = 1; i < grabbedCounts.size(); ++i)
            if (!grabbing[i] && grabbedCounts[i] == grabbedCounts[i - 1])
                return i;
        return -1;
    };
    ASSERT_TRUE(waitFor([&] { return onceMore() > 0; }));
    const int once = onceMore();
    EXPECT_GE(once, images);
    processFor(900);
    ASSERT_EQ(grabbedCounts.size(), once + 1);
    EXPECT_LT(rates.last(), rates[once - 1]);
}

// A grab whose frames all fail (a lossy link) delivers none: its frame rate
// stays 0 while the failed count rises, the whole grab long; it read the
// camera's rate. Frames that come through again count again.
TEST_F(CameraPoolTest, FailedFramesAreNotCountedInTheFrameRate)
{
    int failedSeen = 0;
    double worst = 0.0;
    double last = 0.0;
    int updates = 0;
    QObject::connect(pool.get(), &CDeviceRoster::cameraStatisticUpdated,
                     [&](CameraInfoPtr, int, int failed, double fps, uint64_t, CCompressionStatistic) {
                         ++updates;
                         last = fps;
                         if (failed > failedSeen) {
                             failedSeen = failed;
                             worst = std::max(worst, fps);
                         }
                     });
    ASSERT_TRUE(pool->openDevice(info, false));
    const auto tunables = pool->findDevice(info)->getTunables();
    const auto loss =
        tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/EmulatedFrameLossRate")));
    ASSERT_TRUE(loss);
    ASSERT_TRUE(loss->trySetValue(1000));
    pool->startGrabbing(info);
    ASSERT_TRUE(waitFor([&] { return failedSeen >= 60; }, 60000));
    EXPECT_EQ(worst, 0.0) << failedSeen << " failed frames";
    ASSERT_TRUE(loss->trySetValue(0));
    updates = 0;
    EXPECT_TRUE(waitFor([&] { return updates > 10 && last > 0.0; }, 30000));
    pool->stopGrabbing(info);
}

// Buffer settings edited by hand: a minimum of one buffer or less, or no
// memory, left the grab one buffer, which the image window keeps while it
// shows the frame, so the grab stopped after its first image; a minimum of
// 100,000 buffers asked for more memory than the machine has. The image is
// the camera's smallest (8 x 2, 16 bytes): the memory setting at its
// largest (-1 reads as 4 GiB) asked a small image for more buffers than the
// SDK takes, and the grab did not start; the grab takes the most the SDK
// allows, a few hundred MB in all, where the 12-megapixel image took 4 GiB.
TEST_F(CameraPoolTest, BrokenBufferSettingsStillGrabWhileTheShownFrameIsHeld)
{
    // Settings of this test's own, apart from the other tests of the program.
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(application + QStringLiteral("_buffers"));
    const struct
    {
        int minimum;
        int maximum;
        QVariant memory;
    } cases[] = {{1, 450, 8388608u}, {-1, 2147483647, -1}, {100000, 450, 8388608u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimum);
        QSettings settings;
        settings.setValue(QStringLiteral("Grab/MinNumBuffersContinuousShot"), c.minimum);
        settings.setValue(QStringLiteral("Grab/MaxNumBuffersContinuousShot"), c.maximum);
        settings.setValue(QStringLiteral("Grab/UsedBufferMemory"), c.memory);
        pool.reset(new CDeviceRoster());
        Zelto::CGrabResultPtr shown;
        int images = 0;
        QObject::connect(pool.get(), &CDeviceRoster::cameraImageGrabbed,
                         [&](CameraInfoPtr, Zelto::CGrabResultPtr result) {
                             shown = result;
                             ++images;
                         });
        ASSERT_TRUE(pool->openDevice(info, false));
        const auto tunables = pool->findDevice(info)->getTunables();
        for (const auto& size : {std::make_pair("Width", 8), std::make_pair("Height", 2)}) {
            const auto parameter = tunables->get(Tunables::IntegerParameterName(QString::fromLatin1(size.first)));
            ASSERT_TRUE(parameter && parameter->trySetValue(size.second)) << size.first;
        }
        pool->startGrabbing(info);
        EXPECT_TRUE(waitFor([&] { return images >= 5; })) << images;
        shown.Release();
        pool->stopGrabbing(info);
        ASSERT_TRUE(waitFor([&] { return !pool->isCameraGrabbing(info); }));
        pool.reset();
        settings.remove(QStringLiteral("Grab"));
    }
    QCoreApplication::setApplicationName(application);
    pool.reset(new CDeviceRoster());
}

TEST_F(CameraPoolTest, ASingleShotDeliversOneImageAndStops)
{
    int images = 0;
    QSignalSpy stopped(pool.get(), &CDeviceRoster::cameraGrabStopped);
    QObject::connect(pool.get(), &CDeviceRoster::cameraImageGrabbed, [&] { ++images; });
    ASSERT_TRUE(pool->openDevice(info, false));
    pool->singleShot(info, 2000);
    ASSERT_TRUE(waitFor([&] { return stopped.count() == 1; }));
    processFor(50);
    EXPECT_EQ(images, 1);
    EXPECT_FALSE(pool->isCameraGrabbing(info));
}

TEST_F(CameraPoolTest, ARemovedCameraReportsConnectionLostThenClosedAndLeavesThePool)
{
    QStringList events;
    QObject::connect(pool.get(), &CDeviceRoster::cameraConnectionLost, [&](CameraInfoPtr who) {
        EXPECT_EQ(who, info);
        events << "lost";
    });
    QObject::connect(pool.get(), &ADevicePool::deviceClosed, [&](BaseInfoPtr who) {
        EXPECT_EQ(who, info);
        events << "closed";
    });
    int images = 0;
    QObject::connect(pool.get(), &CDeviceRoster::cameraImageGrabbed, [&] { ++images; });
    ASSERT_TRUE(pool->openDevice(info, false));
    pool->startGrabbing(info);
    ASSERT_TRUE(waitFor([&] { return images >= 2; }));

    Zelto::Mirrox::RemoveDevice(info->getZeltoDeviceInfo().GetSerialNumber());
    ASSERT_TRUE(waitFor([&] { return events.size() >= 2; })) << events.join(' ').toStdString();
    EXPECT_EQ(events[0], "lost");
    EXPECT_EQ(events[1], "closed");
    EXPECT_FALSE(pool->findDevice(info));
    EXPECT_FALSE(pool->isDeviceOpen(info));
}

TEST_F(CameraPoolTest, ALockedCameraLeavesTheSharedTrafficUntilUnlocked)
{
    ASSERT_TRUE(pool->openDevice(info, false));
    QSignalSpy detached(pool.get(), &CDeviceRoster::cameraDetached);
    QSignalSpy attached(pool.get(), &CDeviceRoster::cameraAttached);
    const auto camera = pool->tryLock(info);
    ASSERT_TRUE(camera);
    EXPECT_FALSE(pool->tryLock(info));
    EXPECT_EQ(detached.count(), 1);
    EXPECT_TRUE(pool->isCameraOpenExclusive(info));
    EXPECT_FALSE(pool->openDevice(info, false));
    EXPECT_TRUE(pool->getOpenCameras().isEmpty());
    EXPECT_THROW(pool->getCompressionMode(info), Core::Exception::AccessException);

    // The enumeration does not drop a locked camera.
    pool->beginAnnounce();
    pool->endAnnounce();
    EXPECT_TRUE(pool->findDevice(info));

    EXPECT_TRUE(pool->unlock(camera));
    EXPECT_FALSE(pool->unlock(camera));
    EXPECT_EQ(attached.count(), 1);
    EXPECT_EQ(pool->getOpenCameras().size(), 1);
    EXPECT_EQ(pool->getCompressionMode(info), 0);
}

// A line of cameras: each camera's signals reach the pool's own with that
// camera's description, through a relay of that camera alone. Were the pool
// itself the receiver of every camera's signals, finding which camera sent
// one would walk all the connections into the pool (nine a camera, known
// cameras included), once for each signal of each frame of each camera.
// A locked camera's signals are dropped, also those sent before the lock.
// Given back, its figures come again from its next grab on.
TEST_F(CameraPoolTest, EachCameraIsRelayedOnItsOwnAndNotWhileLocked)
{
    constexpr int count = 40;
    qputenv("ZELTO_MIRROX", QByteArray::number(count));
    Zelto::DeviceInfoList devices; // one enumeration for all of them
    Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
    QVector<CameraInfoPtr> infos;
    QVector<ICamera*> cameras;
    for (int i = 0; i < count; ++i) {
        const auto device = std::find_if(devices.begin(), devices.end(), [i](const Zelto::CDeviceInfo& d) {
            return d.GetSerialNumber() == Zelto::Mirrox::SerialNumberOf(i);
        });
        ASSERT_NE(device, devices.end()) << i;
        const CameraInfoPtr camera = CCameraInfo::fromDeviceInfo(*device);
        pool->announceDevice(camera);
        infos << camera;
        cameras << qobject_cast<ICamera*>(pool->findDevice(camera).data());
        ASSERT_TRUE(cameras.last());
    }
    QVector<CameraInfoPtr> relayed;
    QObject::connect(pool.get(), &CDeviceRoster::cameraStatisticUpdated,
                     [&](CameraInfoPtr who, int, int, double, uint64_t, CCompressionStatistic) { relayed << who; });
    for (int i = count - 1; i >= 0; --i)
        emit cameras[i]->cameraStatisticChanged(i, 0, 1.0, 1, CCompressionStatistic());
    ASSERT_EQ(relayed.size(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(relayed[i], infos[count - 1 - i]) << i;

    // A camera locked with a signal of its still queued, and then unlocked.
    const CameraInfoPtr locked = infos[7];
    ASSERT_TRUE(pool->openDevice(locked, false));
    std::thread([camera = cameras[7]] {
        emit camera->cameraStatisticChanged(1, 0, 1.0, 1, CCompressionStatistic());
    }).join();
    const auto held = pool->tryLock(locked);
    ASSERT_TRUE(held);
    emit cameras[7]->cameraStatisticChanged(2, 0, 1.0, 1, CCompressionStatistic());
    QCoreApplication::processEvents();
    EXPECT_EQ(relayed.size(), count) << "nothing of a locked camera";
    // Given back stopped: the figures of the holder's grab are not the
    // pool's; those of the next grab are.
    ASSERT_TRUE(pool->unlock(held));
    emit cameras[7]->cameraStatisticChanged(2, 0, 0.0, 0, CCompressionStatistic());
    EXPECT_EQ(relayed.size(), count) << "nothing of the holder's grab";
    emit cameras[7]->cameraGrabStart();
    emit cameras[7]->cameraStatisticChanged(3, 0, 1.0, 1, CCompressionStatistic());
    ASSERT_EQ(relayed.size(), count + 1);
    EXPECT_EQ(relayed.last(), locked);

    for (int i = 0; i < count; ++i)
        EXPECT_FALSE(QObject::disconnect(cameras[i], nullptr, pool.get(), nullptr))
            << "camera " << i << " is connected to the pool itself";
}

// Every known camera, open or not, ends with the pool (at the viewer's end)
// and keeps the buffer settings in the settings file. Unchanged, they are
// not written again: each write rewrites the whole file, which holds more
// the more cameras there are, so a line of cameras took seconds to quit.
TEST_F(CameraPoolTest, CamerasThatEndLeaveUnchangedSettingsUnwritten)
{
    constexpr int count = 24;
    qputenv("ZELTO_MIRROX", QByteArray::number(count));
    Zelto::DeviceInfoList devices;
    Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
    const auto announce = [&] {
        int known = 0;
        for (int i = 0; i < count; ++i)
            for (const auto& device : devices)
                if (device.GetSerialNumber() == Zelto::Mirrox::SerialNumberOf(i)) {
                    const auto camera = CCameraInfo::fromDeviceInfo(device);
                    pool->announceDevice(camera);
                    known += bool(pool->findDevice(camera));
                }
        return known;
    };
    // The first pool that ends writes the settings that are missing.
    ASSERT_EQ(announce(), count);
    pool.reset(new CDeviceRoster());
    QSettings settings;
    settings.sync();
    ASSERT_TRUE(settings.contains(QStringLiteral("Grab/MinNumBuffersContinuousShot")));
    ASSERT_EQ(settings.status(), QSettings::NoError);
    // The file's time is set far back: a write sets it to now.
    const QByteArray file = QFile::encodeName(settings.fileName());
    const utimbuf longAgo = {1000, 1000};
    ASSERT_EQ(::utime(file.constData(), &longAgo), 0) << file.toStdString();

    ASSERT_EQ(announce(), count);
    pool.reset(new CDeviceRoster());
    settings.sync();
    struct stat status = {};
    ASSERT_EQ(::stat(file.constData(), &status), 0);
    EXPECT_EQ(status.st_mtime, 1000) << "the settings file was written again";
}

// A camera asks the pool while it holds its own lock (its grab-start
// announcement reaches the decompressor service). Another thread opening the
// camera through the pool meanwhile must not hold the pool's lock while it
// waits for the camera's: with that order both waited for ever.
TEST_F(CameraPoolTest, OpeningACameraWhileItAnnouncesItsGrabStartDoesNotDeadlock)
{
    ASSERT_TRUE(pool->openDevice(info, false));
    std::thread opener;
    std::atomic<bool> opened{false};
    QObject::connect(pool.get(), &CDeviceRoster::cameraGrabStart, [&](CameraInfoPtr who) {
        if (opener.joinable())
            return;
        opener = std::thread([&, who] { opened = pool->openDevice(who, false); });
        // Time for the opener to get as far as the camera's lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(pool->getCompressionMode(who), 0);
    });
    pool->startGrabbing(info);
    ASSERT_TRUE(opener.joinable());
    opener.join();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(pool->isCameraGrabbing(info));
    pool->stopGrabbing(info);
}

// The queries of other threads read the device list while the enumeration
// adds and drops devices in the GUI thread (meant to be run under
// ThreadSanitizer too).
TEST_F(CameraPoolTest, QueriesFromAnotherThreadSeeAConsistentListWhileDevicesComeAndGo)
{
    const auto other = emulatedCamera(1);
    ASSERT_TRUE(other);
    ASSERT_TRUE(pool->openDevice(info, false));
    std::atomic<bool> run{true};
    std::atomic<int> queries{0};
    std::atomic<int> wrong{0};
    std::thread reader([&] {
        while (run) {
            const auto open = pool->getOpenCameras();
            if (open.size() != 1 || open.at(0) != info)
                ++wrong;
            if (pool->getCountGrabbing() != 0 || !pool->isDeviceOpen(info) || pool->isCameraOpenExclusive(info))
                ++wrong;
            pool->isDeviceOpen(other);
            pool->stopGrabbing(other);
            ++queries;
        }
    });
    // Dropped camera objects stay alive here, so that the last reference to
    // one never ends in the reader.
    QVector<QSharedPointer<IDevice>> dropped;
    for (int i = 0; i < 100; ++i) {
        pool->beginAnnounce();
        pool->announceDevices({info, other});
        pool->endAnnounce();
        dropped.append(pool->findDevice(other));
        for (int round = 0; round < ADevicePool::MissedRoundsUntilGone; ++round) {
            pool->beginAnnounce();
            pool->announceDevice(info);
            pool->endAnnounce();
        }
    }
    EXPECT_TRUE(waitFor([&] { return queries.load() > 0; }));
    run = false;
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_FALSE(pool->findDevice(other));
    EXPECT_TRUE(pool->isDeviceOpen(info));
}

// One discovery round can miss a device that is well (an answer lost on the
// link). An open, grabbing camera stays however many rounds miss it; a closed
// one goes once a second round misses it too, and a round that finds it in
// between starts the count again.
TEST_F(CameraPoolTest, AMissedDiscoveryAnswerDropsNoOpenCameraAndAClosedOneOnlyWhenMissedAgain)
{
    const auto other = emulatedCamera(1);
    ASSERT_TRUE(other);
    QSignalSpy disconnected(pool.get(), &ADevicePool::deviceDisconnected);
    int images = 0;
    QObject::connect(pool.get(), &CDeviceRoster::cameraImageGrabbed, [&] { ++images; });
    ASSERT_TRUE(pool->openDevice(info, false));
    pool->startGrabbing(info);
    const auto round = [&](QVector<BaseInfoPtr> seen) {
        pool->beginAnnounce();
        pool->announceDevices(seen);
        pool->endAnnounce();
    };
    round({info, other});

    for (int i = 0; i < 3; ++i)
        round({other});
    EXPECT_TRUE(pool->isDeviceOpen(info));
    EXPECT_TRUE(pool->isCameraGrabbing(info));
    const int before = images;
    EXPECT_TRUE(waitFor([&] { return images > before; }));

    round({info});
    EXPECT_TRUE(pool->findDevice(other));
    round({info, other});
    round({info});
    EXPECT_TRUE(pool->findDevice(other));
    EXPECT_EQ(disconnected.count(), 0);
    round({info});
    EXPECT_FALSE(pool->findDevice(other));
    ASSERT_EQ(disconnected.count(), 1);
    EXPECT_EQ(disconnected.at(0).at(0).value<BaseInfoPtr>(), BaseInfoPtr(other));
    EXPECT_TRUE(pool->isDeviceOpen(info));
    pool->stopGrabbing(info);
}

TEST_F(CameraPoolTest, CompressionQueriesNameWhatIsMissing)
{
    ADevicePool::setActiveDevice(BaseInfoPtr());
    try {
        pool->getCompressionMode();
        FAIL();
    } catch (const Core::Exception::RuntimeException& e) {
        EXPECT_EQ(e.message(), "No active camera available at the moment.");
    }
    try {
        pool->getCompressionDescriptor(info);
        FAIL();
    } catch (const Core::Exception::RuntimeException& e) {
        EXPECT_EQ(e.message(), "No camera found for the provided camera info.");
    }
    ASSERT_TRUE(pool->openDevice(info, false));
    try {
        pool->getCompressionDescriptor(info); // the camera does not compress
        FAIL();
    } catch (const Core::Exception::RuntimeException& e) {
        EXPECT_EQ(e.message(), "Invalid compression descriptor size found.");
    }
}

TEST_F(CameraPoolTest, APoolDestroyedWhileGrabbingStopsAndClosesItsCameras)
{
    QSharedPointer<ICamera> held;
    {
        int images = 0;
        QObject::connect(pool.get(), &CDeviceRoster::cameraImageGrabbed, [&] { ++images; });
        ASSERT_TRUE(pool->openDevice(info, false));
        pool->startGrabbing(info);
        ASSERT_TRUE(waitFor([&] { return images >= 2; }));
        held = pool->findDevice(info).dynamicCast<ICamera>();
    }
    // A holder keeps the camera alive past the pool; the camera stays usable.
    pool.reset();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->isGrabbing());
    QSignalSpy closed(held.data(), &IDevice::deviceClosed);
    held->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(held->isOpen());

    // Without holders the pool closes its grabbing cameras on the way out.
    pool.reset(new CDeviceRoster());
    ASSERT_TRUE(pool->openDevice(info, false));
    pool->startGrabbing(info);
    ASSERT_TRUE(waitFor([&] { return pool->isCameraGrabbing(info); }));
    QSignalSpy poolClosed(pool.get(), &ADevicePool::deviceClosed);
    pool.reset();
    EXPECT_EQ(poolClosed.count(), 1);
}

TEST_F(CameraPoolTest, ACompressingCameraGetsADecompressorAndCompressionFigures)
{
    CImageDecompressorService service(pool.get());
    ASSERT_TRUE(pool->openDevice(info, false));
    const auto tunables = pool->findDevice(info)->getTunables();
    ASSERT_TRUE(tunables->get(Tunables::EnumParameterName(QStringLiteral("ImageCompressionMode")))
                    ->trySetValue(QStringLiteral("Lossless")));
    EXPECT_EQ(pool->getCompressionMode(info), 1);
    EXPECT_FALSE(pool->getCompressionDescriptor(info).isEmpty());
    EXPECT_FALSE(pool->getCompressionDescriptorHash(info).isEmpty());
    EXPECT_GT(pool->getImageSizeForDecompression(info), 0u);

    CCompressionStatistic last;
    int updates = 0;
    QObject::connect(pool.get(), &CDeviceRoster::cameraStatisticUpdated,
                     [&](CameraInfoPtr, int, int, double, uint64_t, CCompressionStatistic statistic) {
                         last = statistic;
                         ++updates;
                     });
    pool->startGrabbing(info);
    ASSERT_TRUE(waitFor([&] { return updates >= 3; }));
    pool->stopGrabbing(info);
    EXPECT_TRUE(service.getImageDecompressor(info));
    EXPECT_TRUE(last.compressionEnabled);
    EXPECT_GT(last.losslessCount, 0);
    EXPECT_EQ(last.lossyCount, 0);
    EXPECT_GT(last.compressionRatio, 0.0);
    EXPECT_LE(last.minCompressionRatio, last.maxCompressionRatio);

    // Closing the camera drops its decompressor; a held one stays usable.
    const auto held = service.getImageDecompressor(info);
    pool->closeDevice(BaseInfoPtr(info));
    EXPECT_FALSE(service.getImageDecompressor(info));
    EXPECT_TRUE(held);
}

namespace {
const QString SilenceText = QStringLiteral("is grabbing, but no image has arrived for ");
const QString AgainText = QStringLiteral("arrive again.");

// Counts the images a camera of the pool delivers.
struct SImageCount
{
    SImageCount(CDeviceRoster* pool, const QSharedPointer<CCameraInfo>& camera)
    {
        QObject::connect(pool, &CDeviceRoster::cameraImageGrabbed, &receiver,
                         [this, camera](CameraInfoPtr who, Zelto::CGrabResultPtr) {
                             if (who == camera)
                                 ++count;
                         });
    }
    QObject receiver;
    int count = 0;
};

struct SHeldFrames
{
    explicit SHeldFrames(const QSharedPointer<CCameraInfo>& camera)
        : serial(camera->getZeltoDeviceInfo().GetSerialNumber())
    {
        Zelto::Mirrox::HoldFrames(serial, true);
    }
    ~SHeldFrames() { Zelto::Mirrox::HoldFrames(serial, false); }
    Zelto::gcstring serial;
};

// Two cameras open: one the test watches, and another whose silence, told,
// shows that the silence checks ran long enough to tell one.
class CameraPairTest : public CameraPoolTest
{
protected:
    void SetUp() override
    {
        CameraPoolTest::SetUp();
        other = emulatedCamera(1);
        ASSERT_TRUE(other);
        ASSERT_TRUE(pool->openDevice(info, false));
        ASSERT_TRUE(pool->openDevice(other, false));
    }
    QStringList silenceOf(const QSharedPointer<CCameraInfo>& camera) const
    {
        return log.matching(QStringLiteral("\"%1\" %2").arg(camera->getFriendlyName(), SilenceText));
    }

    CLogCollector log;
    QSharedPointer<CCameraInfo> other;
};
} // namespace

// A grab told silent is one that has had no image for longer than the
// camera's period, as the camera says it and as its last images showed it:
// raised from 0.2 to 30 fps while it grabs, the frame under way still comes
// 5 s after the one before, and is no silence. A camera that stops sending
// is still told (once), and its images coming again too.
TEST_F(CameraPoolTest, AGrabIsToldSilentOnlyAfterTheLongestPeriodItWasToldOrShowed)
{
    CLogCollector log;
    ASSERT_TRUE(pool->openDevice(info, false));
    const auto tunables = pool->findDevice(info)->getTunables();
    const auto enable = tunables->get(Tunables::ZTCamera::AcquisitionFrameRateEnable);
    const auto rate = tunables->get(Tunables::ZTCamera::AcquisitionFrameRate);
    ASSERT_TRUE(enable && rate);
    enable->setValue(true);
    rate->setValue(0.2);
    SImageCount images(pool.get(), info);
    pool->startGrabbing(info);
    // Right after an image, the rate goes up; the next image is 5 s away.
    ASSERT_TRUE(waitFor([&] { return images.count >= 2; }, 30000));
    rate->setValue(30.0);
    const int raised = images.count;
    ASSERT_TRUE(waitFor([&] { return images.count >= raised + 60; }, 30000));
    EXPECT_TRUE(log.matching(SilenceText).isEmpty()) << log.matching(SilenceText).join('\n').toStdString();
    EXPECT_TRUE(log.matching(AgainText).isEmpty());

    // At 30 fps, a camera that stops sending is told once 3 s on, and again
    // when its images come back.
    {
        SHeldFrames held(info);
        ASSERT_TRUE(waitFor([&] { return !log.matching(SilenceText).isEmpty(); }, 30000));
    }
    ASSERT_TRUE(waitFor([&] { return !log.matching(AgainText).isEmpty(); }, 30000));
    EXPECT_EQ(log.matching(SilenceText).size(), 1);
    EXPECT_EQ(log.matching(AgainText).size(), 1);
    EXPECT_TRUE(log.matching(SilenceText).first().contains(info->getFriendlyName()));
    pool->stopGrabbing(info);
}

// A camera that is being closed goes quiet by the viewer's doing: what the
// close runs first (a recording that finishes its file on a slow disk) may
// take longer than a silence, and is not told as one. Another camera that
// stops sending meanwhile is.
TEST_F(CameraPairTest, ACameraBeingClosedIsNotToldSilent)
{
    SImageCount images(pool.get(), info), otherImages(pool.get(), other);
    pool->startGrabbing(info);
    pool->startGrabbing(other);
    ASSERT_TRUE(waitFor([&] { return images.count >= 5 && otherImages.count >= 5; }));
    bool closing = false;
    QObject::connect(pool.get(), &ADevicePool::deviceClosing, [&](BaseInfoPtr closed) {
        if (closed != info)
            return;
        closing = true;
        // Both cameras stop sending while the close waits.
        SHeldFrames held(info), otherHeld(other);
        EXPECT_TRUE(waitFor([&] { return !silenceOf(other).isEmpty(); }, 30000));
    });
    pool->closeDevice(BaseInfoPtr(info));
    EXPECT_TRUE(closing);
    EXPECT_FALSE(pool->isDeviceOpen(info));
    EXPECT_EQ(silenceOf(other).size(), 1);
    EXPECT_TRUE(silenceOf(info).isEmpty()) << silenceOf(info).join('\n').toStdString();
    pool->stopGrabbing(other);
}

// A camera whose frames start on a trigger of one selector (FrameStart On)
// while the user has another selected (FrameBurstStart, Off) waits for its
// triggers: it is not told silent, and the user's selector stays as it was.
// Another camera that stops sending meanwhile is told.
TEST_F(CameraPairTest, AGrabWaitingForTheTriggerOfASelectorNotSelectedIsNotToldSilent)
{
    const auto tunables = pool->findDevice(info)->getTunables();
    const auto selector = tunables->get(Tunables::ZTCamera::TriggerSelector);
    const auto mode = tunables->get(Tunables::ZTCamera::TriggerMode);
    ASSERT_TRUE(selector && mode);
    ASSERT_EQ(selector->getSettableValues(), (QVector<QString>{"FrameStart", "FrameBurstStart"}));
    selector->setValue(QStringLiteral("FrameStart"));
    mode->setValue(QStringLiteral("On"));
    selector->setValue(QStringLiteral("FrameBurstStart"));
    ASSERT_EQ(mode->getValue(), QStringLiteral("Off"));
    SImageCount images(pool.get(), info), otherImages(pool.get(), other);
    pool->startGrabbing(info);
    pool->startGrabbing(other);
    ASSERT_TRUE(waitFor([&] { return otherImages.count >= 5; }));
    {
        SHeldFrames held(other);
        ASSERT_TRUE(waitFor([&] { return !silenceOf(other).isEmpty(); }, 30000));
    }
    EXPECT_EQ(images.count, 0) << "the camera waits for its trigger";
    EXPECT_TRUE(silenceOf(info).isEmpty()) << silenceOf(info).join('\n').toStdString();
    EXPECT_EQ(selector->getValue(), QStringLiteral("FrameBurstStart")) << "the user's selector";
    // A trigger gives it a frame.
    tunables->get(Tunables::CommandParameterName(QStringLiteral("@CameraDevice/TriggerSoftware")))->execute();
    EXPECT_TRUE(waitFor([&] { return images.count == 1; }));
    pool->stopGrabbing(info);
    pool->stopGrabbing(other);
    selector->setValue(QStringLiteral("FrameStart"));
    mode->setValue(QStringLiteral("Off"));
}
