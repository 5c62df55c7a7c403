// The recording service between a roster (its signals played by the test)
// and an emulated camera's parameters: controllers per camera, frames from
// the roster, stop on grab stop, pause and resume, camera loss.

#include "TestSupport.h" // the emulated cameras of the image-processing node tests
#include "VideoProbe.h"

#include "MediaWriters.h"
#include "RecordingController.h"
#include "TapedeckService.h"

#include <Zelto/Mirrox.h>
#include <ZsTest/LogCollector.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TapedeckTest;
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

// A disk that takes a frame only when the test lets it: each release of
// the gate writes one frame. The gate outlives the writer, which the
// recording owns.
struct SGate
{
    QSemaphore entered, open;
    std::atomic<int> written{0};
    std::atomic<bool> released{false}; // the writer was deleted
    // With failWrites, a write let go fails (as a disk that refuses it).
    std::atomic<bool> failWrites{false};
    // With holdClose, closing the file waits for the test too.
    bool holdClose = false;
    QSemaphore closing, closeOpen;
};

class CGatedDisk : public IMediaWriter
{
public:
    explicit CGatedDisk(std::shared_ptr<SGate> gate) : m_gate(std::move(gate)) {}
    ~CGatedDisk() override { m_gate->released = true; }
    void Open(const GenICam::gcstring&) override { m_open = true; }
    bool IsOpen() const override { return m_open; }
    void Close() override
    {
        if (m_open && m_gate->holdClose) {
            m_gate->closing.release();
            m_gate->closeOpen.acquire();
        }
        m_open = false;
    }
    void Add(const void*, size_t, Zelto::EPixelType, uint32_t, uint32_t, size_t, Zelto::EImageOrientation) override
    {
        m_gate->entered.release();
        m_gate->open.acquire();
        if (m_gate->failWrites)
            throw std::runtime_error("test: the write failed");
        ++m_gate->written;
    }
    void Add(const Zelto::IImage&) override { Add(nullptr, 0, Zelto::PixelType_Mono8, 0, 0, 0, {}); }
    bool CanAddWithoutConversion(Zelto::EPixelType, uint32_t, uint32_t, size_t, Zelto::EImageOrientation) override
    {
        return true;
    }
    bool CanAddWithoutConversion(const Zelto::IImage&) override { return true; }
    int64_t GetCountOfAddedImages() const override { return m_gate->written; }
    int64_t GetImageDataBytesWritten() const override { return 0; }

private:
    std::shared_ptr<SGate> m_gate;
    bool m_open = false;
};

// A service with a recording of "Cam A" started into the folder.
struct SRecording
{
    explicit SRecording(const QTemporaryDir& dir, int queueSize = 100)
        : camera(openCamera("Mono8", 64, 48))
        , roster(QSharedPointer<CFakeRosterServices>::create(&camera->GetNodeMap()))
        , status(QSharedPointer<CGrabbingCameraStatus>::create())
        , info(new CFakeCameraInfo(QStringLiteral("Cam A")))
        , service(new CTapedeckService)
        , options(tiffSequence(dir))
    {
        DR::registerInfoMetaTypes();
        QSettings().setValue(QStringLiteral("DoNotShowAgain/Tapedeck"), int(QMessageBox::Ok));
        service->injectServices(roster, status, nullptr, QSharedPointer<CStream>::create());
        options->setSampleRateUnit(ETimeUnit::Frames);
        options->setSampleRate(1);
        options->setQueueBufferSize(queueSize);
        EXPECT_TRUE(camera->GrabOne(5000, frame));
    }
    ~SRecording() { QSettings().remove(QStringLiteral("DoNotShowAgain")); }
    bool start()
    {
        QSignalSpy started(service.get(), &ITapedeckService::recordingStarted);
        service->startRecording(info, options);
        return waitFor([&] { return started.count() == 1; });
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            emit status->cameraImageGrabbed(info, frame);
        fed += n;
    }
    // The recording writes an MP4 video of the camera's frames into the
    // folder; its writer is known once it started.
    void recordVideo(const QString& folder)
    {
        options->setOutputType(EOutputType::Video);
        options->setVideoOutputType(EVideoOutputType::Mp4);
        options->setOutputFolder(folder);
        service->setWriterFactory(
            [this] { return videoWriter = new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 64, 48, 85); });
    }

    std::unique_ptr<Zelto::CInstantCamera> camera;
    QSharedPointer<CFakeRosterServices> roster;
    QSharedPointer<CGrabbingCameraStatus> status;
    DR::CameraInfoPtr info;
    std::unique_ptr<CTapedeckService> service;
    QSharedPointer<CRecordingOptions> options;
    Zelto::CGrabResultPtr frame;
    int fed = 0; // the frames the camera delivered
    std::atomic<CVideoMediaWriterAdapter*> videoWriter{nullptr};
};

// Hands the recording frames, ten at a time once the writer has taken the
// ones before, until its file holds some (a video's fragment is written
// after about a second of writing); false when it never does.
bool framesUntilKept(SRecording& r, IMediaWriter& writer)
{
    int fed = 0;
    for (int round = 0; round < 1000 && writer.GetCountOfKeptImages() == 0; ++round) {
        r.frames(10);
        fed += 10;
        if (!waitFor([&] { return writer.GetCountOfAddedImages() == fed; }))
            return false;
    }
    return writer.GetCountOfKeptImages() > 0;
}

// After its disk froze: frames until the writer is held in a write to the
// disk (its next fragment) with frames queued behind it.
bool framesUntilStalled(SRecording& r, IMediaWriter& writer)
{
    const auto left = [&] {
        const CRecordingController* c = r.service->controllerOf(r.info);
        return c ? c->framesLeft() : 0;
    };
    for (int round = 0; round < 1000; ++round) {
        r.frames(10);
        if (!waitFor([&] { return left() == 0 || writer.GetMillisecondsInDiskWrite() > 0; }))
            return false;
        if (writer.GetMillisecondsInDiskWrite() > 0) {
            r.frames(10);
            return waitFor([&] { return left() > 0; });
        }
    }
    return false;
}

// Holds every write to a file system until it is let go (as a stalled disk
// does), by freezing it; let go at the end, and after a minute at the
// latest, so that code that waits for the disk without a bound fails the
// test instead of hanging it.
class CFrozenDisk
{
public:
    explicit CFrozenDisk(const QString& folder) : m_fd(::open(folder.toLocal8Bit().constData(), O_RDONLY))
    {
        m_frozen = m_fd >= 0 && ::ioctl(m_fd, FIFREEZE, 0) == 0;
        m_watchdog = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return !m_frozen; });
            thawLocked();
        });
    }
    ~CFrozenDisk()
    {
        thaw();
        m_watchdog.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool frozen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frozen;
    }
    void thaw()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        thawLocked();
        m_wake.notify_all();
    }

private:
    void thawLocked()
    {
        if (m_frozen)
            ::ioctl(m_fd, FITHAW, 0);
        m_frozen = false;
    }

    int m_fd;
    bool m_frozen = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watchdog;
};

// True while a thread of this process waits for a disk in the kernel (as
// on a frozen file system): its state is "D".
bool aThreadWaitsForTheDisk()
{
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int end = line.lastIndexOf(')');
        if (end >= 0 && line.mid(end + 2, 1) == "D")
            return true;
    }
    return false;
}

} // namespace

// However the camera ends - its connection lost, closed, removed from the
// enumeration - its recording ends: the frames queued are written, the file
// is finished, a warning names the reason and the summary is a warning too.
// A camera that comes back records nothing until a new recording starts.
TEST(RecordingService, AnyEndOfItsCameraEndsTheRecordingWithAWarningAndTheSummary)
{
    using End = std::function<void(CGrabbingCameraStatus&, const DR::CameraInfoPtr&)>;
    const struct
    {
        const char* name;
        End end;
        QString reason;
    } cases[] = {
        {"connection lost",
         [](CGrabbingCameraStatus& s, const DR::CameraInfoPtr& c) { emit s.cameraConnectionLost(c); },
         QStringLiteral("the camera's connection was lost")},
        {"closed", [](CGrabbingCameraStatus& s, const DR::CameraInfoPtr& c) { emit s.deviceClosing(c); },
         QStringLiteral("the camera is being closed")},
        {"removed", [](CGrabbingCameraStatus& s, const DR::CameraInfoPtr& c) { emit s.deviceDisconnected(c); },
         QStringLiteral("the camera was removed")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CLogCollector log;
        SRecording r(dir);
        CEventLoopLateness lateness;
        QSignalSpy stopped(r.service.get(), &ITapedeckService::recordingStopped);
        ASSERT_TRUE(r.start());
        r.frames(3);
        c.end(*r.status, r.info);
        ASSERT_TRUE(waitFor([&] { return !r.service->controllerOf(r.info); }));
        EXPECT_EQ(tiffs(dir), 3);
        EXPECT_EQ(stopped.count(), 1);
        EXPECT_EQ(
            log.matching(QStringLiteral("2|Cam A|The recording of \"Cam A\" ends because %1. Its files keep the frames "
                                        "written until then.")
                             .arg(c.reason))
                .size(),
            1);
        const QStringList summary = log.matching(QStringLiteral("holds 3 frames"));
        ASSERT_EQ(summary.size(), 1);
        EXPECT_TRUE(summary.at(0).startsWith(QStringLiteral("2|Cam A|"))) << summary.at(0).toStdString();

        // The camera is opened again and grabs: nothing records its frames.
        r.frames(2);
        flush(*r.service);
        EXPECT_EQ(tiffs(dir), 3);
        EXPECT_FALSE(r.service->isRecording(r.info));
        EXPECT_LT(lateness.worstMs(), kHeldEventLoopMs);
    }
}

// The camera is lost while a slow disk is behind: the window goes on, the
// recording shows that it is finishing with the frames left, and the
// summary comes once the last queued frame is written.
TEST(RecordingService, ALostCameraHandsItsQueueToTheWriterThreadAndTheWindowGoesOn)
{
    QTemporaryDir dir;
    CLogCollector log;
    SRecording r(dir);
    auto gate = std::make_shared<SGate>();
    r.service->setWriterFactory([gate] { return new CGatedDisk(gate); });
    ASSERT_TRUE(r.start());
    r.frames(5);
    ASSERT_TRUE(waitFor([&] { return gate->entered.available() == 1; })); // the first write hangs

    CEventLoopLateness lateness;
    emit r.status->cameraConnectionLost(r.info);
    ASSERT_TRUE(waitFor([&] {
        const CRecordingController* c = r.service->controllerOf(r.info);
        return c && c->GetState() == ERecordingState::StoppingWaitingForQueueEmptied;
    }));
    CRecordingController* controller = r.service->controllerOf(r.info);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->framesLeft(), 4u);
    EXPECT_TRUE(r.service->isRecording(r.info));
    EXPECT_EQ(log.matching(QStringLiteral("ends because the camera's connection was lost")).size(), 1);
    EXPECT_TRUE(log.matching(QStringLiteral("holds")).isEmpty());

    gate->open.release(5);
    ASSERT_TRUE(waitFor([&] { return !r.service->controllerOf(r.info); }));
    EXPECT_EQ(gate->written, 5);
    const QStringList summary = log.matching(QStringLiteral("holds 5 frames"));
    ASSERT_EQ(summary.size(), 1);
    EXPECT_TRUE(summary.at(0).startsWith(QStringLiteral("2|"))) << summary.at(0).toStdString();
    EXPECT_LT(lateness.worstMs(), kHeldEventLoopMs);
}

// The viewer quits while a write to the disk hangs: closing waits a bounded
// time, the window is served meanwhile, and the log says what was kept. The
// writer goes once its write returns.
TEST(RecordingService, QuittingWhileAWriteHangsWaitsABoundedTimeAndSaysWhatWasKept)
{
    QTemporaryDir dir;
    CLogCollector log;
    SRecording r(dir);
    auto gate = std::make_shared<SGate>();
    r.service->setWriterFactory([gate] { return new CGatedDisk(gate); });
    r.service->setFinishMilliseconds(300);
    ASSERT_TRUE(r.start());
    r.frames(4);
    ASSERT_TRUE(waitFor([&] { return gate->entered.available() == 1; }));
    gate->open.release(1); // one frame is written, the next write hangs
    ASSERT_TRUE(waitFor([&] { return gate->entered.available() == 2; }));

    CEventLoopLateness lateness;
    r.service.reset();
    EXPECT_LT(lateness.worstMs(), kHeldEventLoopMs);
    EXPECT_EQ(
        log.matching(QStringLiteral("2|Cam A|The recording of \"Cam A\" ends because the viewer is closing")).size(),
        1);
    EXPECT_EQ(log.matching(QStringLiteral("could not be finished: a write to its disk has not returned. It holds 1 "
                                          "frame so far"))
                  .size(),
              1);
    EXPECT_FALSE(gate->released);
    gate->open.release(10);
    EXPECT_TRUE(waitFor([&] { return gate->released.load(); }));
    // When the write returns, the summary tells what the file holds: the
    // frame written and the one that hung; the two queued behind them were
    // dropped at the quit, once.
    EXPECT_TRUE(waitFor([&] { return !log.matching(QStringLiteral(" the camera delivered, ")).isEmpty(); }));
    const QStringList summaries = log.matching(QStringLiteral(" the camera delivered, "));
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_TRUE(summaries.first().startsWith(QStringLiteral("2|Cam A|The recording "))
                && summaries.first().endsWith(
                    QStringLiteral(" holds 2 frames. Of the 4 frames the camera delivered, 2 were dropped.")))
        << summaries.first().toStdString();
}

// A write hangs, and returns once the recording has gone: the viewer quit
// (after a stop that waited for the queue, or with the write failing), or
// the camera was lost and the stop gave up waiting while the viewer stays.
// The writer thread tells nothing to the recording that has gone (a
// sanitizer build finds any use of its memory); the summary, told as the
// write returns, says what the file holds and how the other frames went.
TEST(RecordingService, AWriteThatReturnsAfterItsRecordingHasGoneTellsTheTruthToWhatOutlivesIt)
{
    enum class EEnd
    {
        StopThenQuit, // the stop waits for the queue when the viewer quits
        Quit,
        CameraLost
    };
    const struct
    {
        const char* name;
        EEnd end;
        int frames;
        bool fails;
        QString summary;
    } cases[] = {
        {"stop waiting for its queue", EEnd::StopThenQuit, 4, false,
         QStringLiteral(" holds 2 frames. Of the 4 frames the camera delivered, 2 were dropped.")},
        {"the write fails", EEnd::Quit, 4, true,
         QStringLiteral(" holds 1 frame. Of the 4 frames the camera delivered, 2 were dropped and 1 was lost when the "
                        "recording failed.")},
        {"the camera is lost", EEnd::CameraLost, 2, true,
         QStringLiteral(" holds 1 frame. Of the 2 frames the camera delivered, 0 were dropped and 1 was lost when the "
                        "recording failed.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CLogCollector log;
        SRecording r(dir);
        auto gate = std::make_shared<SGate>();
        r.service->setWriterFactory([gate] { return new CGatedDisk(gate); });
        r.service->setFinishMilliseconds(300);
        QSignalSpy failed(r.service.get(), &ITapedeckService::recordingFailed);
        ASSERT_TRUE(r.start());
        r.frames(c.frames);
        ASSERT_TRUE(waitFor([&] { return gate->entered.available() == 1; }));
        gate->open.release(1); // one frame is written, the next write hangs
        ASSERT_TRUE(waitFor([&] { return gate->entered.available() == 2; }));
        if (c.end == EEnd::StopThenQuit) {
            emit r.status->cameraGrabStopped(r.info);
            ASSERT_TRUE(waitFor([&] {
                const CRecordingController* controller = r.service->controllerOf(r.info);
                return controller && controller->GetState() == ERecordingState::StoppingWaitingForQueueEmptied;
            }));
        }
        if (c.end == EEnd::CameraLost) {
            // The stop waits for the write its bounded time, then the
            // recording goes.
            emit r.status->cameraConnectionLost(r.info);
            ASSERT_TRUE(waitFor([&] { return !r.service->controllerOf(r.info); },
                                2 * CRecordingController::FinishMilliseconds));
            // It goes as the event loop would delete it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            r.service.reset();
        }
        ASSERT_EQ(log.matching(QStringLiteral("could not be finished: a write to its disk has not returned.")).size(),
                  1);
        EXPECT_TRUE(log.matching(QStringLiteral(" the camera delivered, ")).isEmpty());

        gate->failWrites = c.fails;
        gate->open.release(10);
        ASSERT_TRUE(waitFor([&] { return gate->released.load(); }));
        const QStringList summaries = log.matching(QStringLiteral(" the camera delivered, "));
        ASSERT_EQ(summaries.size(), 1);
        EXPECT_TRUE(summaries.first().startsWith(QStringLiteral("2|Cam A|The recording "))
                    && summaries.first().endsWith(c.summary))
            << summaries.first().toStdString();
        // A failure of the write has nobody left to be told to but the log.
        EXPECT_EQ(log.matching(QStringLiteral("A frame could not be written")).size(), 0);
        if (r.service) {
            flush(*r.service);
            EXPECT_EQ(failed.count(), 0);
        }
    }
}

// Counts the progress windows shown in the application.
class CProgressWindowShows : public QObject
{
public:
    CProgressWindowShows() { qApp->installEventFilter(this); }
    ~CProgressWindowShows() override { qApp->removeEventFilter(this); }
    std::function<void()> onFirst;
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched) && ++count == 1 && onFirst)
            onFirst();
        return false;
    }
};

// The viewer quits with two recordings: the service's thread is still
// finishing the file of one whose camera closed first, while the other has
// frames queued behind a write that hangs. One window says what is left
// for the whole quit, from the first wait to the last.
TEST(RecordingService, QuittingShowsOneWindowUntilEveryRecordingIsFinished)
{
    QTemporaryDir dir;
    CLogCollector log;
    SRecording r(dir);
    auto closing = std::make_shared<SGate>();
    closing->holdClose = true;
    closing->open.release(1000);
    auto hanging = std::make_shared<SGate>();
    std::vector<std::shared_ptr<SGate>> gates{closing, hanging};
    r.service->setWriterFactory([&gates] {
        auto gate = gates.front();
        gates.erase(gates.begin());
        return new CGatedDisk(gate);
    });
    r.service->setFinishMilliseconds(300);
    ASSERT_TRUE(r.start());
    const DR::CameraInfoPtr other(new CFakeCameraInfo(QStringLiteral("Cam B")));
    {
        QSignalSpy started(r.service.get(), &ITapedeckService::recordingStarted);
        r.service->startRecording(other, tiffSequence(dir));
        ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
    }
    r.frames(2);
    for (int i = 0; i < 3; ++i)
        emit r.status->cameraImageGrabbed(other, r.frame);
    ASSERT_TRUE(waitFor([&] { return hanging->entered.available() == 1; })); // Cam B's first write hangs
    emit r.status->deviceClosing(r.info);
    ASSERT_TRUE(waitFor([&] { return closing->closing.available() == 1; })); // Cam A's file is being closed

    CProgressWindowShows shows;
    shows.onFirst = [&] { closing->closeOpen.release(); }; // Cam A's file is finished meanwhile
    r.service.reset();
    EXPECT_EQ(shows.count, 1);
    EXPECT_EQ(closing->written, 2);
    EXPECT_EQ(log.matching(QStringLiteral("could not be finished: a write to its disk has not returned. It holds 0 "
                                          "frames so far"))
                  .size(),
              1);
    hanging->open.release(10);
    EXPECT_TRUE(waitFor([&] { return hanging->released.load(); }));
}

// The viewer quits while the recording's disk stalls (a disk of its own,
// ZS_STALLING_DISK, frozen by the test): with frames still queued, in the
// video's final close with the queue written, and in the final close of a
// recording that its camera's close at the quit ended. Quitting waits a
// bounded time and serves the window meanwhile, the log says what the file
// holds, and the file plays with those frames under its name while the
// disk is still stalled. Once the disk goes on, the file is finished.
TEST(RecordingService, QuittingWhileTheDiskStallsIsBoundedAndLeavesAPlayableMp4)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_STALLING_DISK"));
    if (disk.isEmpty())
        GTEST_SKIP() << "runs as RecordingService.StalledDisk, on a loop-mounted file system of its own (as root)";
    if (QProcess::execute(QStringLiteral("ffprobe"), {QStringLiteral("-version")}) != 0)
        GTEST_SKIP() << "ffprobe is not installed";
    enum class EStall
    {
        Queued,
        Close,
        CameraClosed
    };
    for (const EStall stall : {EStall::Queued, EStall::Close, EStall::CameraClosed}) {
        const bool queued = stall == EStall::Queued;
        const char* const names[] = {"queued", "close", "camera-closed"};
        const char* const name = names[int(stall)];
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        CLogCollector log;
        SRecording r(dir, 1000);
        const QString folder = disk + QLatin1Char('/') + QLatin1String(name);
        r.recordVideo(folder);
        std::atomic<CVideoMediaWriterAdapter*>& writer = r.videoWriter;
        r.service->setFinishMilliseconds(300);
        ASSERT_TRUE(r.start());
        ASSERT_TRUE(writer.load());
        // Frames until the file holds some (a fragment is written after
        // about a second of writing).
        ASSERT_TRUE(framesUntilKept(r, *writer.load()));
        // The writer waits for frames now: what the file holds stays.
        const int64_t kept = writer.load()->GetCountOfKeptImages();
        ASSERT_GT(kept, 0);
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        const QString file = QDir(folder).filePath(files.first());

        CFrozenDisk frozen(folder);
        ASSERT_TRUE(frozen.frozen());
        if (queued) {
            ASSERT_TRUE(framesUntilStalled(r, *writer.load())); // the writer stalls on its next fragment
        }
        CEventLoopLateness lateness;
        QElapsedTimer quitting;
        quitting.start();
        bool windowShown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                windowShown = windowShown || (qobject_cast<QProgressDialog*>(w) && w->isVisible());
        });
        watch.start(50);
        if (stall == EStall::CameraClosed) {
            // The camera closes first as the viewer quits: its recording
            // ends, and the service's thread finishes the file.
            emit r.status->deviceClosing(r.info);
            ASSERT_TRUE(waitFor([&] {
                const CRecordingController* c = r.service->controllerOf(r.info);
                return c && c->GetState() == ERecordingState::Stopped;
            }));
        }
        r.service.reset();
        watch.stop();
        EXPECT_LT(quitting.elapsed(), 30000);
        EXPECT_LT(lateness.worstMs(), kHeldEventLoopMs);
        EXPECT_TRUE(windowShown) << "the window says what is left while the viewer closes";
        EXPECT_EQ(log.matching(QStringLiteral("could not be finished: a write to its disk has not returned. It holds "
                                              "%1 frames so far")
                                   .arg(kept))
                      .size(),
                  1);
        // The file plays with them under its name, beside no temporary file.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), files);
        EXPECT_EQ(framesInVideo(file), kept);

        EXPECT_EQ(log.matching(QStringLiteral("Its file is finished with the frames written until then.")).size(), 1);

        frozen.thaw();
        EXPECT_TRUE(waitFor([&] { return framesInVideo(file) > kept; }));
        // Once the write returns, the summary tells what the finished file
        // holds and what became of every other frame the camera delivered.
        ASSERT_TRUE(waitFor([&] { return log.matching(QStringLiteral(" the camera delivered, ")).size() == 1; }));
        const QString summary = log.matching(QStringLiteral(" the camera delivered, ")).first();
        const QRegularExpressionMatch counts =
            QRegularExpression(QStringLiteral("holds (\\d+) frames?\\.(?: (\\d+) more (?:was|were) written but may be "
                                              "missing\\.)? Of the (\\d+) frames? the camera delivered, (.*)\\.$"))
                .match(summary);
        ASSERT_TRUE(counts.hasMatch()) << summary.toStdString();
        EXPECT_EQ(counts.captured(1).toInt(), framesInVideo(file)) << summary.toStdString();
        // Those the camera delivered after the freeze too.
        EXPECT_EQ(counts.captured(3).toInt(), r.fed) << summary.toStdString();
        int told = counts.captured(1).toInt() + counts.captured(2).toInt();
        auto parts = QRegularExpression(QStringLiteral("(\\d+) (?:was|were) ")).globalMatch(counts.captured(4));
        while (parts.hasNext())
            told += parts.next().captured(1).toInt();
        EXPECT_EQ(told, counts.captured(3).toInt()) << summary.toStdString();
        // Once finished, the file takes the disk its length needs: the room
        // it held ahead is given back.
        const auto allocated = [&] {
            struct stat info;
            return ::stat(file.toLocal8Bit().constData(), &info) == 0 ? int64_t(info.st_blocks) * 512 : -1;
        };
        const int64_t slack = 128 << 10;
        EXPECT_TRUE(waitFor([&] { return allocated() <= QFileInfo(file).size() + slack; }))
            << QFileInfo(file).size() << " bytes long take " << allocated() << " bytes of the disk";
    }
}

// The viewer quits while the recording's disk stalls (ZS_FAILING_DISK,
// frozen by the test), and the disk then fails: it thaws read-only, and the
// write that hung fails once the recording has gone. Nothing is told to the
// recording that has gone; the summary, told as the write returns, says
// what the file holds and that the frames of the refused write were lost
// when the disk failed.
TEST(RecordingService, ADiskThatStallsAndFailsAfterTheViewerQuitIsToldTrue)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK"));
    const QString trigger = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK_ERROR"));
    if (disk.isEmpty() || trigger.isEmpty())
        GTEST_SKIP() << "runs as RecordingService.StalledDisk, on a loop-mounted file system of its own (as root)";
    if (QProcess::execute(QStringLiteral("ffprobe"), {QStringLiteral("-version")}) != 0)
        GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir dir;
    CLogCollector log;
    SRecording r(dir, 1000);
    const QString folder = disk + QStringLiteral("/stalls-then-fails");
    r.recordVideo(folder);
    std::atomic<CVideoMediaWriterAdapter*>& writer = r.videoWriter;
    r.service->setFinishMilliseconds(300);
    ASSERT_TRUE(r.start());
    ASSERT_TRUE(framesUntilKept(r, *writer.load()));
    const int64_t kept = writer.load()->GetCountOfKeptImages();
    ASSERT_GT(kept, 0);
    const QString file = QDir(folder).filePath(QDir(folder).entryList(QDir::Files).value(0));

    CFrozenDisk frozen(folder);
    ASSERT_TRUE(frozen.frozen());
    ASSERT_TRUE(framesUntilStalled(r, *writer.load())); // the writer stalls on its next fragment
    r.service.reset();
    ASSERT_EQ(log.matching(QStringLiteral("could not be finished: a write to its disk has not returned. It holds %1 "
                                          "frames so far")
                               .arg(kept))
                  .size(),
              1);
    EXPECT_TRUE(log.matching(QStringLiteral(" the camera delivered, ")).isEmpty());

    // The disk fails while it stalls, and thaws read-only.
    QFile error(trigger);
    ASSERT_TRUE(error.open(QIODevice::WriteOnly)) << trigger.toStdString();
    ASSERT_GT(error.write("test: the disk fails"), 0);
    error.close();
    frozen.thaw();
    ASSERT_TRUE(waitFor([&] { return log.matching(QStringLiteral(" the camera delivered, ")).size() == 1; }));
    const QString summary = log.matching(QStringLiteral(" the camera delivered, ")).first();
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("holds (\\d+) frames?\\.(?: (\\d+) more (?:was|were) written but may be "
                                          "missing\\.)? Of the (\\d+) frames? the camera delivered, (.*)\\.$"))
            .match(summary);
    ASSERT_TRUE(counts.hasMatch()) << summary.toStdString();
    EXPECT_EQ(counts.captured(1).toInt(), kept) << summary.toStdString();
    EXPECT_EQ(counts.captured(3).toInt(), r.fed) << "the frames delivered after the freeze are named too";
    // Frames written but not confirmed before the disk failed may be in
    // the file too.
    EXPECT_GE(framesInVideo(file), kept) << "the file plays with the frames the summary counts";
    EXPECT_LE(framesInVideo(file), kept + counts.captured(2).toInt());
    const QRegularExpressionMatch lost =
        QRegularExpression(QStringLiteral("(\\d+) (?:was|were) lost when the disk failed$")).match(counts.captured(4));
    ASSERT_TRUE(lost.hasMatch()) << summary.toStdString();
    EXPECT_GT(lost.captured(1).toInt(), 0);
    int told = counts.captured(1).toInt() + counts.captured(2).toInt();
    auto parts = QRegularExpression(QStringLiteral("(\\d+) (?:was|were) ")).globalMatch(counts.captured(4));
    while (parts.hasNext())
        told += parts.next().captured(1).toInt();
    EXPECT_EQ(told, counts.captured(3).toInt()) << summary.toStdString();
}

// A write fails and the disk then stalls (a disk of its own,
// ZS_STALLING_DISK, frozen by the test): the recording reads the disk to
// tell why the write failed, and that read waits for the disk. The user's
// Stop returns to the event loop at once, and so does quitting the viewer,
// within its bound. Once the disk goes on, the summary names every frame the
// camera delivered, those after the freeze too.
TEST(RecordingService, ADiskThatFailsAndThenStallsHoldsUpNeitherTheStopNorTheQuit)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_STALLING_DISK"));
    if (disk.isEmpty())
        GTEST_SKIP() << "runs as RecordingService.StalledDisk, on a loop-mounted file system of its own (as root)";
    QTemporaryDir dir;
    CLogCollector log;
    SRecording r(dir);
    const QString folder = disk + QStringLiteral("/fails-then-stalls");
    r.options->setOutputFolder(folder);
    auto gate = std::make_shared<SGate>();
    r.service->setWriterFactory([gate] { return new CGatedDisk(gate); });
    r.service->setFinishMilliseconds(300);
    ASSERT_TRUE(r.start());
    r.frames(3);
    ASSERT_TRUE(waitFor([&] { return gate->entered.available() == 1; }));
    CFrozenDisk frozen(folder);
    ASSERT_TRUE(frozen.frozen());
    gate->failWrites = true;
    gate->open.release(1); // the write fails; what the disk says then waits for it
    ASSERT_TRUE(waitFor(aThreadWaitsForTheDisk));
    r.frames(5);
    flush(*r.service);

    // Stop as the recording pane does, from the window's thread.
    CEventLoopLateness lateness;
    QElapsedTimer stopping;
    stopping.start();
    qint64 servedAfter = -1;
    QTimer::singleShot(0, [&] { servedAfter = stopping.elapsed(); });
    r.service->stopRecording(r.info);
    ASSERT_TRUE(waitFor([&] { return servedAfter >= 0; }));
    EXPECT_LT(servedAfter, 1000) << "the window waited for the disk";
    EXPECT_TRUE(aThreadWaitsForTheDisk()) << "the disk was read while the window was served";

    QElapsedTimer quitting;
    quitting.start();
    r.service.reset();
    EXPECT_LT(quitting.elapsed(), 30000);
    EXPECT_LT(lateness.worstMs(), kHeldEventLoopMs);
    EXPECT_EQ(log.matching(QStringLiteral("could not be finished: a write to its disk has not returned.")).size(), 1);
    EXPECT_TRUE(log.matching(QStringLiteral(" the camera delivered, ")).isEmpty());

    frozen.thaw();
    ASSERT_TRUE(waitFor([&] { return gate->released.load(); }));
    const QStringList summaries = log.matching(QStringLiteral(" the camera delivered, "));
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_TRUE(summaries.first().endsWith(QStringLiteral(" holds 0 frames. Of the 8 frames the camera delivered, 7 "
                                                          "were dropped and 1 was lost when the recording failed.")))
        << summaries.first().toStdString();
}

// The disk stops answering while the camera records (a disk of its own,
// ZS_STALLING_DISK, frozen by the test): the frames that find the queue full
// are dropped, and the log says that the disk does not answer, not that
// the recording cannot keep up. Once the disk goes on, the recording does,
// and its summary accounts for every frame.
TEST(RecordingService, ADiskThatStallsIsToldAsNotAnswering)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_STALLING_DISK"));
    if (disk.isEmpty())
        GTEST_SKIP() << "runs as RecordingService.StalledDisk, on a loop-mounted file system of its own (as root)";
    QTemporaryDir dir;
    CLogCollector log;
    SRecording r(dir);
    const QString folder = disk + QStringLiteral("/not-answering");
    r.recordVideo(folder);
    ASSERT_TRUE(r.start());
    r.frames(60);
    ASSERT_TRUE(waitFor([&] { return r.videoWriter.load()->GetCountOfAddedImages() == 60; }));
    {
        CFrozenDisk frozen(folder);
        ASSERT_TRUE(frozen.frozen());
        // Frames come on as from a camera; the writer stalls on its next
        // fragment and the queue fills.
        const QString told = QStringLiteral("2|Cam A|The disk of the folder %1 does not answer: a write to it has not "
                                            "returned for ")
                                 .arg(QDir::toNativeSeparators(folder));
        for (int i = 0; i < 200 && log.matching(told).isEmpty(); ++i) {
            r.frames(10);
            waitFor([&] { return !log.matching(told).isEmpty(); }, 100);
        }
        EXPECT_EQ(log.matching(told).size(), 1);
        EXPECT_TRUE(log.matching(QStringLiteral("cannot keep up")).isEmpty())
            << log.matching(QStringLiteral("cannot keep up")).join(QLatin1Char('\n')).toStdString();
    }
    r.frames(10);
    emit r.status->cameraGrabStopped(r.info);
    ASSERT_TRUE(waitFor([&] { return !r.service->controllerOf(r.info); }));
    const QStringList summary = log.matching(QStringLiteral(" the camera delivered, "));
    ASSERT_EQ(summary.size(), 1);
    EXPECT_TRUE(summary.first().contains(QStringLiteral(" were dropped"))) << summary.first().toStdString();
    EXPECT_TRUE(log.matching(QStringLiteral("cannot keep up")).isEmpty());
}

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

    // A lost camera ends its recording.
    service.startRecording(info, options);
    ASSERT_TRUE(waitFor([&] { return started.count() == 3; }));
    emit status->cameraConnectionLost(info);
    ASSERT_TRUE(waitFor([&] { return !service.controllerOf(info); }));
    flush(service);
    EXPECT_EQ(stopped.count(), 2);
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
    // The user reads why, in plain words: the exception's kind and source
    // go to standard error only.
    const QString details = failed.first().at(2).toString();
    EXPECT_FALSE(details.isEmpty());
    for (const char* developers : {"Exception", ".cpp", "std::"})
        EXPECT_FALSE(details.contains(QLatin1String(developers))) << details.toStdString();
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
