// The recording service between a roster (its signals played by the test)
// and an emulated camera's parameters: controllers per camera, frames from
// the roster, stop on grab stop, pause and resume, camera loss.

#include "TestSupport.h" // the emulated cameras of the image-processing node tests

#include "RecordingController.h"
#include "TapedeckService.h"

#include <Zelto/Mirrox.h>
#include <ZsTest/LogCollector.h>

#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace FlowworksTest;
using namespace Plugin::Tapedeck;
using namespace Plugin::Tapedeck::Internal;
namespace DR = Plugin::DeviceRoster;

namespace {

class CGrabbingCameraStatus : public DR::ICameraStatusService
{
public:
    bool isDeviceOpen(DR::BaseInfoPtr) override { return true; }
    void setActiveDevice(DR::BaseInfoPtr info) override { active = info; }
    DR::BaseInfoPtr getActiveDevice() override { return active; }
    bool isCameraOpenExclusive(DR::CameraInfoPtr) override { return false; }
    bool isCameraGrabbing(DR::CameraInfoPtr) override { return true; }
    qint64 getCountGrabbing() override { return 1; }
    DR::BaseInfoPtr active;
};

class CStream : public DR::ICameraStreamControlService
{
public:
    void startGrabbing(DR::CameraInfoPtr) override {}
    void stopGrabbing(DR::CameraInfoPtr) override {}
    void singleShot(DR::CameraInfoPtr, unsigned int) override {}
    void stopGrabbing() override {}
    void stopGrabbingAll() override {}
    void startGrabbing() override {}
    void singleShot(unsigned int) override {}
};

// Returns once the service's thread has handled everything queued to it so far.
void flush(CTapedeckService& service)
{
    QMetaObject::invokeMethod(
        &service, [] {}, Qt::BlockingQueuedConnection);
}

int tiffs(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("Cam_A_*.tiff")}, QDir::Files).size();
}

// Options that record TIFF images into the folder.
QSharedPointer<CRecordingOptions> tiffSequence(const QTemporaryDir& dir)
{
    auto options = QSharedPointer<CRecordingOptions>::create();
    options->setOutputType(EOutputType::ImageSequence);
    options->setImageOutputType(EImageOutputType::Tiff);
    options->setOutputFolder(dir.path());
    return options;
}

} // namespace

TEST(RecordingService, RecordsTheRostersFramesPausesAndStopsWithTheGrab)
{
    DR::registerInfoMetaTypes(); // as the roster does: its signals cross threads
    QSettings().setValue(QStringLiteral("DoNotShowAgain/Tapedeck"), int(QMessageBox::Ok)); // the start notice
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 64, 48);
    auto roster = QSharedPointer<CFakeRosterServices>::create(&camera->GetNodeMap());
    auto status = QSharedPointer<CGrabbingCameraStatus>::create();
    const DR::CameraInfoPtr info(new CFakeCameraInfo(QStringLiteral("Cam A")));
    const DR::CameraInfoPtr other(new CFakeCameraInfo(QStringLiteral("Cam B")));
    CTapedeckService service;
    service.injectServices(roster, status, nullptr, QSharedPointer<CStream>::create());
    QSignalSpy started(&service, &ITapedeckService::recordingStarted);
    QSignalSpy paused(&service, &ITapedeckService::recordingPaused);
    QSignalSpy stopped(&service, &ITapedeckService::recordingStopped);

    auto options = tiffSequence(dir);
    options->setSampleRateUnit(ETimeUnit::Frames);
    options->setSampleRate(1);
    options->setFixedFpsPlaybackEnabled(false);
    options->setFpsPlaybackRate(500.0);
    service.startRecording(info, options);
    ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
    EXPECT_TRUE(service.isRecording(info));
    EXPECT_FALSE(options->isEditable());
    // The playback rate comes from the camera, within 1 to 200 fps.
    EXPECT_GE(options->getFpsPlaybackRate(), 1.0);
    EXPECT_LE(options->getFpsPlaybackRate(), 200.0);

    Zelto::CGrabResultPtr frame;
    ASSERT_TRUE(camera->GrabOne(5000, frame));
    for (int i = 0; i < 3; ++i)
        emit status->cameraImageGrabbed(info, frame);
    emit status->cameraImageGrabbed(other, frame); // another camera records nothing
    flush(service);
    ASSERT_TRUE(waitFor([&] { return tiffs(dir) == 3; }));
    // Pausing twice resumes: frames in between are not recorded.
    service.pauseRecording(info);
    ASSERT_TRUE(waitFor([&] { return paused.count() == 1; }));
    emit status->cameraImageGrabbed(info, frame);
    flush(service);
    service.pauseRecording(info);
    ASSERT_TRUE(waitFor([&] { return started.count() == 2; }));
    emit status->cameraImageGrabbed(info, frame);

    emit status->cameraGrabStopped(info);
    ASSERT_TRUE(waitFor([&] { return stopped.count() == 1; }));
    EXPECT_FALSE(service.isRecording(info));
    EXPECT_FALSE(service.controllerOf(info));
    EXPECT_EQ(tiffs(dir), 4);
    EXPECT_TRUE(waitFor([&] { return options->isEditable(); }));

    // A lost camera ends its recording at once, without a stop report.
    service.startRecording(info, options);
    ASSERT_TRUE(waitFor([&] { return started.count() == 3; }));
    emit status->cameraConnectionLost(info);
    ASSERT_TRUE(waitFor([&] { return !service.controllerOf(info); }));
    flush(service);
    EXPECT_EQ(stopped.count(), 1);
    // Stopping or pausing a camera without a recording changes nothing.
    service.stopRecording(info);
    service.pauseRecording(other);
    EXPECT_FALSE(service.controllerOf(info));
    EXPECT_FALSE(service.controllerOf(other));
    QSettings().remove(QStringLiteral("DoNotShowAgain"));
}

// The camera is lost while the recording starts (the emulated camera is lost
// at its next register access): the parameter layer throws, the recording
// fails with one report naming the reason, and nothing leaves the call.
TEST(RecordingService, ACameraLostWhileTheRecordingStartsFailsItWithOneReport)
{
    DR::registerInfoMetaTypes();
    QSettings().setValue(QStringLiteral("DoNotShowAgain/Tapedeck"), int(QMessageBox::Ok));
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 64, 48);
    auto roster = QSharedPointer<CFakeRosterServices>::create(&camera->GetNodeMap());
    const DR::CameraInfoPtr info(new CFakeCameraInfo(QStringLiteral("Cam A")));
    CTapedeckService service;
    service.injectServices(roster, QSharedPointer<CGrabbingCameraStatus>::create(), nullptr,
                           QSharedPointer<CStream>::create());
    QSignalSpy started(&service, &ITapedeckService::recordingStarted);
    QSignalSpy failed(&service, &ITapedeckService::recordingFailed);
    auto options = tiffSequence(dir);
    options->setFixedFpsPlaybackEnabled(false);

    Zelto::Mirrox::LoseAfterAccesses(camera->GetDeviceInfo().GetSerialNumber(), 0);
    EXPECT_NO_THROW(service.startRecording(info, options));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_FALSE(failed.first().at(2).toString().isEmpty());
    EXPECT_TRUE(camera->IsCameraDeviceRemoved());
    EXPECT_FALSE(service.controllerOf(info));
    EXPECT_FALSE(service.isRecording(info));
    processFor(200);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(failed.count(), 1);
    QSettings().remove(QStringLiteral("DoNotShowAgain"));
}

// The viewer quits while a recording runs: the service goes with the frames
// still queued. They are written, and the recording's summary is logged.
TEST(RecordingService, QuittingWhileRecordingWritesTheQueuedFramesAndLogsTheSummary)
{
    DR::registerInfoMetaTypes();
    QSettings().setValue(QStringLiteral("DoNotShowAgain/Tapedeck"), int(QMessageBox::Ok));
    QTemporaryDir dir;
    CLogCollector log;
    auto camera = openCamera("Mono8", 2048, 1536);
    auto roster = QSharedPointer<CFakeRosterServices>::create(&camera->GetNodeMap());
    auto status = QSharedPointer<CGrabbingCameraStatus>::create();
    const DR::CameraInfoPtr info(new CFakeCameraInfo(QStringLiteral("Cam A")));
    constexpr int Frames = 12;
    {
        CTapedeckService service;
        service.injectServices(roster, status, nullptr, QSharedPointer<CStream>::create());
        QSignalSpy started(&service, &ITapedeckService::recordingStarted);
        auto options = tiffSequence(dir);
        options->setSampleRateUnit(ETimeUnit::Frames);
        options->setSampleRate(1);
        options->setQueueBufferSize(Frames);
        service.startRecording(info, options);
        ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
        Zelto::CGrabResultPtr frame;
        ASSERT_TRUE(camera->GrabOne(5000, frame));
        for (int i = 0; i < Frames; ++i)
            emit status->cameraImageGrabbed(info, frame);
        flush(service);
    }
    EXPECT_EQ(tiffs(dir), Frames);
    EXPECT_EQ(
        log.matching(
               QStringLiteral("holds %1 frames. Of the %1 frames the camera delivered, 0 were dropped.").arg(Frames))
            .size(),
        1);
    QSettings().remove(QStringLiteral("DoNotShowAgain"));
}
