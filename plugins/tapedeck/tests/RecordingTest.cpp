// One recording from an emulated camera through the controller, the writer
// queue and the real writers: the files that come out, the queue under a
// slow writer, and the failures that end a recording.

#include "TestSupport.h" // the emulated cameras of the image-processing node tests
#include "VideoProbe.h"

#include "BufferedImageSink.h"
#include "MediaImageController.h"
#include "MediaWriters.h"
#include "RecordingController.h"

#include <Zelto/Mirrox.h>
#include <ZsTest/LogCollector.h>

#include <QDir>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace TapedeckTest;
using namespace FlowworksTest;
using namespace Plugin::Tapedeck;
using namespace Plugin::Tapedeck::Internal;

namespace {

QSharedPointer<CRecordingOptions> options(const QString& folder, EOutputType type, int queueSize = 100)
{
    auto o = QSharedPointer<CRecordingOptions>::create();
    o->setOutputType(type);
    o->setImageOutputType(EImageOutputType::Tiff);
    o->setOutputFolder(folder);
    o->setQueueBufferSize(queueSize);
    o->setSampleRateUnit(ETimeUnit::Frames);
    o->setSampleRate(1);
    return o;
}

IMediaImageController* everyFrame()
{
    return new CTimeUnitMediaImageController(false, ETimeUnit::Minutes, 5, ETimeUnit::Frames, 1);
}

// Grabs n frames and hands each to the controller as the service would;
// the frames' bytes are kept when asked for.
void feed(Zelto::CInstantCamera& camera, CRecordingController& controller, int n,
          std::vector<std::vector<uint8_t>>* kept = nullptr)
{
    camera.StartGrabbing(size_t(n));
    Zelto::CGrabResultPtr result;
    while (camera.IsGrabbing() && camera.RetrieveResult(5000, result)) {
        ASSERT_TRUE(result->GrabSucceeded());
        if (kept) {
            const auto* p = static_cast<const uint8_t*>(result->GetBuffer());
            kept->emplace_back(p, p + result->GetPayloadSize());
        }
        controller.onCameraBufferAvailable(result);
    }
}

bool stopped(CRecordingController& controller)
{
    controller.stopRecording();
    return waitFor([&] { return controller.GetState() == ERecordingState::Stopped; });
}

// Blocks in Add until released; counts what it wrote.
class CGatedWriter : public IMediaWriter
{
public:
    QSemaphore entered, gate;
    std::atomic<int> written{0};
    void Open(const GenICam::gcstring&) override { m_open = true; }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }
    void Add(const void*, size_t, Zelto::EPixelType, uint32_t, uint32_t, size_t, Zelto::EImageOrientation) override
    {
        entered.release();
        gate.acquire();
        ++written;
    }
    void Add(const Zelto::IImage&) override { Add(nullptr, 0, Zelto::PixelType_Mono8, 0, 0, 0, {}); }
    bool CanAddWithoutConversion(Zelto::EPixelType, uint32_t, uint32_t, size_t, Zelto::EImageOrientation) override
    {
        return true;
    }
    bool CanAddWithoutConversion(const Zelto::IImage&) override { return true; }
    int64_t GetCountOfAddedImages() const override { return written; }
    int64_t GetImageDataBytesWritten() const override { return 0; }

private:
    bool m_open = false;
};

// Fails every Add with the given exception.
template <class Exception>
class CFailingWriter : public CGatedWriter
{
public:
    void Add(const Zelto::IImage&) override { throw Exception("disk full 100% <b>", __FILE__, __LINE__); }
};

// Fails every Add with the given exception; closing the file then leaves
// the disk looking full (as another writer taking the room would).
template <class Exception>
class CFailingWriterBeforeAFullDisk : public CFailingWriter<Exception>
{
public:
    void Close() override
    {
        CDiskSpaceGuard::SetReserveBytes(uint64_t(1) << 62);
        CFailingWriter<Exception>::Close();
    }
};

// The numbers of the one summary in the log: the frames the file holds, and
// of those the camera delivered, the frames dropped, skipped by the
// sampling and lost when the writing failed, with the reason told (-1: no
// summary).
struct SSummary
{
    int held = -1, delivered = -1, dropped = 0, skipped = 0, lost = 0;
    int unconfirmed = 0; // written, but not confirmed by the disk before it failed
    QString lostWhen;    // "the disk failed", ...
};

SSummary summaryOf(const CLogCollector& log)
{
    SSummary summary;
    const QStringList lines = log.matching(QStringLiteral(" the camera delivered, "));
    if (lines.size() != 1)
        return summary;
    const QRegularExpression whole(
        QStringLiteral("holds (\\d+) frames?\\.(?: (\\d+) more (?:was|were) written but may be missing\\.)? Of the "
                       "(\\d+) frames? the camera delivered, (.*)\\.$"));
    const QRegularExpressionMatch match = whole.match(lines.first());
    if (!match.hasMatch())
        return summary;
    summary.held = match.captured(1).toInt();
    summary.unconfirmed = match.captured(2).toInt();
    summary.delivered = match.captured(3).toInt();
    const auto part = [&](const char* what) {
        const QRegularExpression one(QStringLiteral("(\\d+) (?:was|were) %1").arg(QLatin1String(what)));
        const QRegularExpressionMatch found = one.match(match.captured(4));
        return found.hasMatch() ? found.captured(1).toInt() : 0;
    };
    summary.dropped = part("dropped");
    summary.skipped = part("skipped by the chosen sampling");
    summary.lost = part("lost when");
    summary.lostWhen = QRegularExpression(QStringLiteral("lost when (.*)$")).match(match.captured(4)).captured(1);
    return summary;
}

// What a failed disk holds as the next mount finds it (after a power cut,
// or once the system is started again): a copy of its image as it is on
// the disk now (what the system still caches for it is not in there), its
// journal recovered by e2fsck, mounted read-only below the image's folder.
// Needs root in a mount namespace of the test's own (with-failing-disk.sh).
class CRecoveredDisk
{
public:
    CRecoveredDisk(const QString& image, const QString& disk) : m_disk(disk)
    {
        const QString folder = QFileInfo(image).absolutePath();
        m_copy = folder + QStringLiteral("/recovered.img");
        m_mount = folder + QStringLiteral("/recovered");
        QFile::remove(m_copy);
        QDir().mkpath(m_mount);
        if (!QFile::copy(image, m_copy)) {
            m_error = QStringLiteral("the image could not be copied");
            return;
        }
        int status = -1;
        const QString fsck = run(QStringLiteral("e2fsck"), {QStringLiteral("-fy"), m_copy}, &status);
        if (status < 0 || status >= 4) { // 1 and 2: errors corrected
            m_error = QStringLiteral("e2fsck: ") + fsck;
            return;
        }
        const QString mount =
            run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop,ro"), m_copy, m_mount}, &status);
        if (status != 0)
            m_error = QStringLiteral("mount: ") + mount;
        m_mounted = status == 0;
    }
    ~CRecoveredDisk()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_mount});
        QFile::remove(m_copy);
    }
    CRecoveredDisk(const CRecoveredDisk&) = delete;
    CRecoveredDisk& operator=(const CRecoveredDisk&) = delete;

    // Empty when the copy is mounted.
    const QString& error() const { return m_error; }
    // Where a path on the failed disk is found on the copy.
    QString pathOf(const QString& onDisk) const { return m_mount + onDisk.mid(m_disk.size()); }

private:
    QString m_disk, m_copy, m_mount, m_error;
    bool m_mounted = false;
};

} // namespace

TEST(Recording, FiftyFramesAt25FpsMakeAPlayableTwoSecondMp4)
{
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir dir;
    auto camera = openCamera("RGB8", 160, 120);
    auto o = options(dir.path() + QStringLiteral("/videos"), EOutputType::Video);
    CRecordingController controller(o, everyFrame(),
                                    new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_RGB8packed, 160, 120, 85));
    controller.StartRecording(QStringLiteral("Emulated (0)"));
    ASSERT_EQ(controller.GetState(), ERecordingState::Started);
    EXPECT_FALSE(o->isEditable());
    feed(*camera, controller, 50);
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    EXPECT_TRUE(waitFor([&] { return o->isEditable(); }));

    const QString file = controller.baseFileName() + QStringLiteral(".mp4");
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("Emulated__0__"))) << file.toStdString();
    const QString info = run(QStringLiteral("ffprobe"),
                             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                              QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                              QStringLiteral("stream=nb_read_frames,width,height,duration"), QStringLiteral("-of"),
                              QStringLiteral("default=nw=1"), file});
    EXPECT_TRUE(info.contains(QStringLiteral("nb_read_frames=50"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("width=160"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("height=120"))) << info.toStdString();
    const int at = info.indexOf(QStringLiteral("duration="));
    ASSERT_GE(at, 0) << info.toStdString();
    const double duration = info.mid(at + 9).section(QLatin1Char('\n'), 0, 0).toDouble();
    EXPECT_NEAR(duration, 2.0, 0.05) << info.toStdString();
    EXPECT_EQ(decodeErrors(file), QString());
}

TEST(Recording, MissedFramesAreCountedAsDroppedAndKeepTheirTimeInTheVideo)
{
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 160, 120);
    node<GenApi::IBoolean>(camera->GetNodeMap(), "AcquisitionFrameRateEnable")->SetValue(true);
    node<GenApi::IFloat>(camera->GetNodeMap(), "AcquisitionFrameRate")->SetValue(25.0);
    auto o = options(dir.path(), EOutputType::Video);
    o->setFpsPlaybackRate(25.0);
    CRecordingController controller(o, everyFrame(),
                                    new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 160, 120, 50));
    // Frames arrive on the camera's beat, 40 ms apart, however late this
    // test gets to them on a busy machine.
    const auto start = CRecordingController::Clock::now();
    CRecordingController::Clock::time_point now = start;
    controller.setClock([&] { return now; });
    controller.StartRecording(QStringLiteral("Gaps"));
    // Two seconds of frames; every third one never reaches the recorder (as
    // when the camera had no free buffer for it). The camera itself has a
    // buffer for each, so only those are missing, however late they are read.
    camera->MaxNumBuffer.SetValue(50);
    camera->StartGrabbing(size_t(50));
    Zelto::CGrabResultPtr result;
    int handed = 0, seen = 0;
    while (camera->IsGrabbing() && camera->RetrieveResult(5000, result)) {
        now = start + std::chrono::milliseconds(40) * seen;
        if (++seen % 3 == 2 && seen < 50)
            continue;
        controller.onCameraBufferAvailable(result);
        ++handed;
    }
    result.Release();
    controller.UpdateStatistics();
    EXPECT_EQ(controller.GetStatistics().framesDropped, quint64(seen - handed));
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    const QString info = run(QStringLiteral("ffprobe"),
                             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                              QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                              QStringLiteral("stream=nb_read_frames,duration"), QStringLiteral("-of"),
                              QStringLiteral("default=nw=1"), controller.baseFileName() + QStringLiteral(".mp4")});
    EXPECT_TRUE(info.contains(QStringLiteral("nb_read_frames=%1").arg(handed))) << info.toStdString();
    const int at = info.indexOf(QStringLiteral("duration="));
    ASSERT_GE(at, 0) << info.toStdString();
    // 50 frames of 25 fps: two seconds, within a frame.
    EXPECT_NEAR(info.mid(at + 9).section(QLatin1Char('\n'), 0, 0).toDouble(), 2.0, 0.041) << info.toStdString();
}

// Sampling that the test steps itself: Step() offers the current frame to
// the recording, as the sampling timer or the frame count would.
class CSteppedSampling : public IMediaImageController
{
public:
    void Start() override { Step(); }
    void Stop() override { m_callback = nullptr; }
    void OnFrameAvailable() override {}
    bool IsLimited() const override { return false; }
    void RegisterImageSelectedCallback(const std::function<bool()>& callback) override { m_callback = callback; }
    void DeregisterImageSelectedCallback(const std::function<bool()>&) override { m_callback = nullptr; }
    void Step()
    {
        if (m_callback)
            m_callback();
    }

private:
    std::function<bool()> m_callback;
};

// A fixed playback speed plays one sampling step per video frame where a
// step is longer than a frame (a time-lapse); the automatic rate keeps the
// recording's time.
TEST(Recording, SampledFramesMakeATimeLapseAtAFixedPlaybackSpeed)
{
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    struct Case
    {
        const char* name;
        bool fixed;
        ETimeUnit unit;
        int every;       // the sampling setting
        int frames;      // camera frames, 40 ms apart
        int takeEvery;   // the frames the sampling takes
        double duration; // of the video, seconds
    };
    const Case cases[] = {
        // A frame every second at 25 fps: three seconds and a frame in four
        // frames.
        {"each second, fixed", true, ETimeUnit::Seconds, 1, 76, 25, 4 / 25.0},
        // The same with the automatic rate: the recording's time, up to the
        // last frame and its own time.
        {"each second, automatic", false, ETimeUnit::Seconds, 1, 76, 25, 3.04},
        // Every fifth frame at 25 fps: fifty frames in ten.
        {"every fifth frame, fixed", true, ETimeUnit::Frames, 5, 50, 5, 10 / 25.0},
        // A step shorter than a video frame keeps the recording's time.
        {"each 10 ms, fixed", true, ETimeUnit::Milliseconds, 10, 50, 1, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        auto camera = openCamera("Mono8", 160, 120);
        auto o = options(dir.path(), EOutputType::Video);
        o->setFixedFpsPlaybackEnabled(c.fixed);
        o->setFpsPlaybackRate(25.0);
        o->setSampleRateUnit(c.unit);
        o->setSampleRate(c.every);
        auto* sampling = new CSteppedSampling;
        CRecordingController controller(o, sampling,
                                        new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 160, 120, 50));
        const auto start = CRecordingController::Clock::now();
        CRecordingController::Clock::time_point now = start;
        controller.setClock([&] { return now; });
        controller.StartRecording(QStringLiteral("Sampled"));
        camera->StartGrabbing(size_t(c.frames));
        Zelto::CGrabResultPtr result;
        int seen = 0;
        while (camera->IsGrabbing() && camera->RetrieveResult(5000, result)) {
            now = start + std::chrono::milliseconds(40) * seen;
            controller.onCameraBufferAvailable(result);
            if (seen > 0 && seen % c.takeEvery == 0)
                sampling->Step();
            ++seen;
        }
        result.Release();
        ASSERT_EQ(seen, c.frames);
        ASSERT_TRUE(stopped(controller));
        controller.shutDown();
        const QString info = run(
            QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"), QStringLiteral("stream=duration"), QStringLiteral("-of"),
             QStringLiteral("default=nw=1:nk=1"), controller.baseFileName() + QStringLiteral(".mp4")});
        EXPECT_NEAR(info.trimmed().toDouble(), c.duration, 0.021) << info.toStdString();
    }
}

// The camera falls silent a while before the recording is stopped (it
// vanished, the viewer quits later): the video ends with its last frame and
// has no frozen stretch for the silence.
TEST(Recording, TheVideoEndsWithTheLastFrameTheCameraDelivered)
{
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 160, 120);
    node<GenApi::IBoolean>(camera->GetNodeMap(), "AcquisitionFrameRateEnable")->SetValue(true);
    node<GenApi::IFloat>(camera->GetNodeMap(), "AcquisitionFrameRate")->SetValue(25.0);
    auto o = options(dir.path(), EOutputType::Video);
    o->setFpsPlaybackRate(25.0);
    CRecordingController controller(o, everyFrame(),
                                    new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 160, 120, 50));
    controller.StartRecording(QStringLiteral("Silent"));
    feed(*camera, controller, 25); // one second of frames
    // The silence: a stretch as long as the frames took, with no frame.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    const QString file = controller.baseFileName() + QStringLiteral(".mp4");
    const QString info = run(QStringLiteral("ffprobe"),
                             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                              QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=duration"),
                              QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), file});
    // 25 frames of 25 fps, within a few frames of a loaded machine's delays.
    EXPECT_NEAR(info.trimmed().toDouble(), 1.0, 0.2) << info.toStdString();
}

TEST(Recording, TheQueueHoldsFewCameraBuffersAndReusesItsCopies)
{
    auto camera = openCamera("Mono8", 32, 24);
    camera->MaxNumBuffer.SetValue(8);
    auto* writer = new CGatedWriter;
    {
        CBufferedImageSink sink(writer, 5, 2);
        camera->StartGrabbing();
        std::vector<Zelto::CGrabResultPtr> frames(7);
        for (auto& frame : frames)
            ASSERT_TRUE(camera->RetrieveResult(5000, frame));
        ASSERT_TRUE(sink.Add(frames[0]));
        ASSERT_TRUE(writer->entered.tryAcquire(1, 10000)); // frame 0 is being written
        for (int i = 1; i < 7; ++i)
            EXPECT_EQ(sink.Add(frames[size_t(i)]), i <= 5) << i; // room for five behind the one in the writer
        EXPECT_EQ(sink.GetDroppedCount(), 1u);
        // Two of the queued frames keep their camera buffer, the others are
        // copies: the camera gets those buffers back at once.
        int held = 0;
        for (auto& frame : frames) {
            const bool shared = frame.IsValid() && !frame.IsUnique();
            held += shared ? 1 : 0;
        }
        EXPECT_EQ(held, 2);
        writer->gate.release(100);
        EXPECT_TRUE(waitFor([&] { return writer->written == 6; }));
        camera->StopGrabbing();
    }
    {
        // The copies stay within their byte budget: two 32 x 24 frames here.
        CBufferedImageSink sink(writer, 10, 0, 2 * 32 * 24);
        writer->written = 0;
        Zelto::CZeltoImage frame(Zelto::PixelType_Mono8, 32, 24);
        ASSERT_TRUE(sink.Add(frame));
        ASSERT_TRUE(writer->entered.tryAcquire(1, 10000));
        EXPECT_TRUE(sink.Add(frame));
        EXPECT_FALSE(sink.Add(frame)); // both buffers busy, the budget spent
        EXPECT_EQ(sink.GetDroppedCount(), 1u);
        writer->gate.release(100);
        EXPECT_TRUE(waitFor([&] { return writer->written == 2; }));
    }
    delete writer;
}

TEST(Recording, AFullDiskStopsTheRecordingWithAPlayableMp4AndSaysWhy)
{
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 64, 48);
    QString file;
    {
        CRecordingController controller(options(dir.path(), EOutputType::Video), everyFrame(),
                                        new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 64, 48, 85));
        QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
        controller.StartRecording(QStringLiteral("Full"));
        feed(*camera, controller, 10);
        ASSERT_TRUE(waitFor([&] {
            controller.UpdateStatistics();
            return controller.GetStatistics().imagesWritten == 10;
        }));
        // The disk fills up: no free space beyond the reserve any more
        // (the disk itself keeps room: it is not full).
        const uint64_t reserve = CDiskSpaceGuard::ReserveBytes();
        CDiskSpaceGuard::SetReserveBytes(uint64_t(1) << 62);
        feed(*camera, controller, 1);
        const bool failed = waitFor([&] { return failures.count() == 1; });
        CDiskSpaceGuard::SetReserveBytes(reserve);
        ASSERT_TRUE(failed);
        EXPECT_EQ(controller.GetState(), ERecordingState::Error);
        EXPECT_TRUE(failures.at(0).at(1).toString().contains(
            QStringLiteral("Too little space is left on the disk for the recording: ")))
            << failures.at(0).at(1).toString().toStdString();
        EXPECT_TRUE(failures.at(0).at(0).toString().startsWith(
            QStringLiteral("Too little space is left on the disk of the folder %1 for the recording: ")
                .arg(QDir::toNativeSeparators(dir.path()))))
            << failures.at(0).at(0).toString().toStdString();
        file = controller.baseFileName() + QStringLiteral(".mp4");
    } // the controller goes, as the service lets it go after a failure
    EXPECT_EQ(framesInVideo(file), 10);
}

// A small disk of its own (a size-limited file system that the test command
// mounts in a private mount namespace, named by ZS_SMALL_DISK) that another
// writer fills while the camera records: the video is finished with the
// frames written until then, under its chosen name, and plays; the message
// says that the disk is full.
TEST(Recording, ADiskFilledByAnotherWriterLeavesAPlayableMp4)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_SMALL_DISK"));
    if (disk.isEmpty())
        GTEST_SKIP() << "runs as Recording.SmallDiskFilledByAnotherWriter, on a file system of its own";
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    const uint64_t reserve = CDiskSpaceGuard::ReserveBytes();
    CDiskSpaceGuard::SetReserveBytes(0); // only the disk itself stops the recording
    auto camera = openCamera("Mono8", 320, 240);
    CLogCollector log;
    QString file;
    QString message;
    int fed = 0;
    {
        auto* writer = new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 320, 240, 100);
        CRecordingController controller(options(disk + QStringLiteral("/videos"), EOutputType::Video, 1000),
                                        everyFrame(), writer);
        QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
        controller.StartRecording(QStringLiteral("Small disk"));
        ASSERT_EQ(controller.GetState(), ERecordingState::Started);
        // Frames until the file holds fragments (each about a second of
        // writing).
        for (int i = 0; i < 1000 && writer->GetCountOfKeptImages() < 50; ++i) {
            feed(*camera, controller, 10);
            fed += 10;
            ASSERT_TRUE(waitFor([&] { return writer->GetCountOfAddedImages() == fed; }));
        }
        ASSERT_GE(writer->GetCountOfKeptImages(), 50);

        // Another program writes until nothing is left.
        std::thread filler([&] {
            QFile other(disk + QStringLiteral("/other-program.bin"));
            if (!other.open(QIODevice::WriteOnly))
                return;
            const QByteArray block(1 << 16, 'x');
            while (other.write(block) == block.size() && other.flush()) {
            }
        });
        filler.join();
        for (int i = 0; i < 20 && failures.isEmpty(); ++i) {
            feed(*camera, controller, 10);
            fed += 10;
            waitFor([&] { return !failures.isEmpty(); }, 200);
        }
        ASSERT_EQ(failures.count(), 1);
        message = failures.at(0).at(0).toString();
        file = controller.baseFileName() + QStringLiteral(".mp4");
        controller.shutDown(true);
    }
    CDiskSpaceGuard::SetReserveBytes(reserve);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The disk is full."))) << message.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file)) << "the recording is kept under its name: " << file.toStdString();
    const int frames = framesInVideo(file);
    EXPECT_GE(frames, 50) << "most of what was written before the disk filled";
    EXPECT_LE(frames, fed);
    EXPECT_EQ(decodeErrors(file), QString());
    // The frames the full disk could not take are named.
    const SSummary summary = summaryOf(log);
    EXPECT_EQ(summary.held, frames);
    EXPECT_GT(summary.lost, 0);
    EXPECT_EQ(summary.lostWhen, QStringLiteral("the disk was full"));
    EXPECT_EQ(summary.delivered, summary.held + summary.unconfirmed + summary.dropped + summary.skipped + summary.lost)
        << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();
    QFile::remove(disk + QStringLiteral("/other-program.bin"));
}

// A disk of its own (a small ext4 file system that the test command mounts,
// named by ZS_FAILING_DISK) fails half-way through a video: it turns
// read-only, as a disk with errors does, and refuses every later write. The
// video plays under its name with the frames written before, in their
// order; the status bar counts the frames in the file, the message and the
// summary say how many, and the summary accounts for every frame the camera
// delivered, naming those lost when the disk failed; no temporary file is
// left. What the viewer counts is on the disk: the file as the next mount
// finds it (journal recovered) plays with at least as many frames.
TEST(Recording, ADiskThatTurnsReadOnlyHalfWayLeavesAPlayableMp4WithTheFramesWritten)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK"));
    const QString trigger = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK_ERROR"));
    const QString image = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK_IMAGE"));
    if (disk.isEmpty() || trigger.isEmpty() || image.isEmpty())
        GTEST_SKIP() << "runs as Recording.DiskTurningReadOnly, on a loop-mounted file system of its own (as root)";
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    CLogCollector log;
    auto camera = openCamera("Mono8", 320, 240);
    auto* writer = new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 320, 240, 85);
    const QString folder = disk + QStringLiteral("/videos");
    QString file;
    QString message;
    int64_t kept = 0;
    int64_t unconfirmed = 0; // written, but the disk did not confirm them before it failed
    int fed = 0;
    int shown = -1; // the status bar's count after the failure
    {
        CRecordingController controller(options(folder, EOutputType::Video, 1000), everyFrame(), writer);
        QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
        controller.StartRecording(QStringLiteral("Read-only"));
        ASSERT_EQ(controller.GetState(), ERecordingState::Started);
        file = controller.baseFileName() + QStringLiteral(".mp4");
        // Frames until the file holds fragments (each about a second of
        // writing).
        for (int i = 0; i < 1000 && writer->GetCountOfKeptImages() < 50; ++i) {
            feed(*camera, controller, 10);
            fed += 10;
            ASSERT_TRUE(waitFor([&] { return writer->GetCountOfAddedImages() == fed; }));
        }
        ASSERT_GE(writer->GetCountOfKeptImages(), 50);
        // The writer waits for frames: the status bar shows what the file
        // holds, not what went into the encoder.
        RecordingStatusBar* bar = controller.getRecordingStatusBar();
        ASSERT_TRUE(bar);
        const QString recorded = QStringLiteral(" Recorded frames %1 ").arg(writer->GetCountOfKeptImages());
        EXPECT_TRUE(waitFor([&] { return bar->recordedText() == recorded; }, 5000))
            << bar->recordedText().toStdString() << " instead of " << recorded.toStdString();

        // The disk fails and turns read-only.
        QFile error(trigger);
        ASSERT_TRUE(error.open(QIODevice::WriteOnly)) << trigger.toStdString();
        ASSERT_GT(error.write("test: the disk fails"), 0);
        error.close();
        for (int i = 0; i < 30 && failures.isEmpty(); ++i) {
            feed(*camera, controller, 10);
            fed += 10;
            waitFor([&] { return !failures.isEmpty(); }, 500);
        }
        ASSERT_EQ(failures.count(), 1);
        message = failures.at(0).at(0).toString();
        kept = writer->GetCountOfKeptImages();
        unconfirmed = writer->GetCountOfUnconfirmedImages();
        controller.shutDown(true);
        shown = bar->recordedText().section(QLatin1Char(' '), 3, 3).toInt();
    }
    EXPECT_GE(kept, 50) << "the frames of the fragments written before the failure";
    if (unconfirmed > 0) {
        EXPECT_TRUE(message.contains(QStringLiteral(" %1 more were written but may be missing.").arg(unconfirmed)))
            << message.toStdString();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("The disk of the folder %1 is read-only. ").arg(folder)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("The recording was stopped; its file %1 keeps the %2 frames written "
                                                "until then and plays with them.")
                                     .arg(file)
                                     .arg(kept)))
        << message.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file)) << "the recording is kept under its name: " << file.toStdString();
    // A fragment the system took but the disk did not confirm is cut back
    // out of the file where the disk takes that; otherwise it may be in the
    // file, counted apart.
    const QList<double> times = frameTimes(file);
    EXPECT_GE(times.size(), kept);
    EXPECT_LE(times.size(), kept + unconfirmed);
    for (int i = 1; i < times.size(); ++i)
        EXPECT_GT(times.at(i), times.at(i - 1)) << "frame " << i << " in its place";
    EXPECT_EQ(decodeErrors(file), QString());
    EXPECT_EQ(log.matching(QStringLiteral("The recording %1 holds %2 frames.").arg(file).arg(kept)).size(), 1);
    EXPECT_TRUE(log.matching(QStringLiteral("could not be finished")).isEmpty());
    // The status bar never counted more than reached the file; the summary
    // adds up to what the camera delivered while the recording ran.
    EXPECT_LE(shown, kept);
    const SSummary summary = summaryOf(log);
    EXPECT_EQ(summary.held, kept);
    EXPECT_EQ(summary.unconfirmed, unconfirmed);
    EXPECT_EQ(summary.delivered, summary.held + summary.unconfirmed + summary.dropped + summary.skipped + summary.lost)
        << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(summary.lost, 0) << "the frames of the fragment the disk refused";
    EXPECT_EQ(summary.lostWhen, QStringLiteral("the disk failed"));
    EXPECT_LE(summary.delivered, fed);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QFileInfo(file).fileName()})
        << "no temporary file is left";
    // The room the file held ahead cannot be given back on a disk that is
    // read-only now: it is no more than the end of the file needed.
    struct stat info;
    ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &info), 0);
    EXPECT_LE(int64_t(info.st_blocks) * 512, int64_t(info.st_size) + (1 << 20))
        << info.st_size << " bytes long take " << int64_t(info.st_blocks) * 512 << " bytes of the disk";

    const CRecoveredDisk recovered(image, disk);
    ASSERT_EQ(recovered.error(), QString());
    const QString onDisk = recovered.pathOf(file);
    ASSERT_TRUE(QFileInfo::exists(onDisk)) << "the file's name is on the disk";
    const int framesOnDisk = framesInVideo(onDisk);
    EXPECT_GE(framesOnDisk, kept) << "the frames counted are on the disk";
    EXPECT_LE(framesOnDisk, kept + unconfirmed) << "beyond those, only the frames named as not confirmed";
    if (unconfirmed == 0) {
        EXPECT_EQ(framesOnDisk, kept) << "the file was cut back to what the disk confirmed";
    }
    EXPECT_GE(framesOnDisk, shown);
    EXPECT_EQ(decodeErrors(onDisk), QString());
}

// The same for a TIFF sequence (a disk of its own that turns read-only
// while images are being written): every image the status bar, the message
// and the summary count has its file on the disk as the next mount finds
// it, whole; the images written but not confirmed on the disk when it
// failed are named apart (the disk holds some of them, or all, or none),
// and the summary adds up. A partial image the disk does not let go is
// named in the message.
TEST(Recording, ADiskThatTurnsReadOnlyKeepsEveryImageOfTheSequenceItCounts)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK"));
    const QString trigger = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK_ERROR"));
    const QString image = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK_IMAGE"));
    if (disk.isEmpty() || trigger.isEmpty() || image.isEmpty())
        GTEST_SKIP() << "runs as Recording.TiffDiskTurningReadOnly, on a loop-mounted file system of its own (as root)";
    CLogCollector log;
    auto camera = openCamera("Mono8", 320, 240);
    auto* writer = new CTiffMediaWriter;
    const QString folder = disk + QStringLiteral("/images");
    QString base, message;
    int64_t kept = 0, unconfirmed = 0, written = 0;
    int shown = -1;
    {
        CRecordingController controller(options(folder, EOutputType::ImageSequence, 1000), everyFrame(), writer);
        QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
        controller.StartRecording(QStringLiteral("Read-only"));
        ASSERT_EQ(controller.GetState(), ERecordingState::Started);
        base = controller.baseFileName();
        // Images until the folder was flushed more than once (once a
        // second), and some more after them.
        int fed = 0;
        for (int i = 0; i < 200 && writer->GetCountOfKeptImages() < 2; ++i) {
            feed(*camera, controller, 5);
            fed += 5;
            waitFor([&] { return writer->GetCountOfAddedImages() == fed; }, 5000);
        }
        ASSERT_GE(writer->GetCountOfKeptImages(), 2);
        RecordingStatusBar* bar = controller.getRecordingStatusBar();
        ASSERT_TRUE(bar);
        // The disk fails while the writer works through a queue of images.
        feed(*camera, controller, 200);

        QFile error(trigger);
        ASSERT_TRUE(error.open(QIODevice::WriteOnly)) << trigger.toStdString();
        ASSERT_GT(error.write("test: the disk fails"), 0);
        error.close();
        for (int i = 0; i < 30 && failures.isEmpty(); ++i) {
            feed(*camera, controller, 5);
            waitFor([&] { return !failures.isEmpty(); }, 500);
        }
        ASSERT_EQ(failures.count(), 1);
        message = failures.at(0).at(0).toString();
        kept = writer->GetCountOfKeptImages();
        unconfirmed = writer->GetCountOfUnconfirmedImages();
        written = writer->GetCountOfAddedImages();
        controller.shutDown(true);
        shown = bar->recordedText().section(QLatin1Char(' '), 3, 3).toInt();
    }
    EXPECT_GT(kept, 0);
    EXPECT_LE(shown, kept);
    EXPECT_EQ(kept + unconfirmed, written);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The disk of the folder %1 is read-only. ").arg(folder)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("the %1 images written until then have been kept.").arg(kept)))
        << message.toStdString();
    if (unconfirmed > 0) {
        EXPECT_TRUE(message.contains(QStringLiteral(" %1 more were written but may be missing.").arg(unconfirmed)))
            << message.toStdString();
    }
    // A partial image left in the folder (the disk refused its removal) is
    // named in the message.
    for (const QString& hidden : QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        EXPECT_TRUE(message.contains(QDir(folder).filePath(hidden)))
            << hidden.toStdString() << " is left, not named: " << message.toStdString();
    const SSummary summary = summaryOf(log);
    EXPECT_EQ(summary.held, kept);
    EXPECT_EQ(summary.unconfirmed, unconfirmed);
    EXPECT_EQ(summary.delivered, summary.held + summary.unconfirmed + summary.dropped + summary.skipped + summary.lost)
        << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();

    const CRecoveredDisk recovered(image, disk);
    ASSERT_EQ(recovered.error(), QString());
    // The images counted are those numbered from 1: each is on the disk,
    // with all its rows.
    for (int64_t n = 1; n <= kept; ++n) {
        const QString name = recovered.pathOf(base) + QStringLiteral("_%1.tiff").arg(n);
        SCOPED_TRACE(name.toStdString());
        TIFF* tiff = TIFFOpen(name.toLocal8Bit().constData(), "r");
        ASSERT_TRUE(tiff) << "the image is on the disk";
        uint32_t width = 0, height = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        EXPECT_EQ(width, 320u);
        EXPECT_EQ(height, 240u);
        std::vector<uint8_t> row(size_t(TIFFScanlineSize(tiff)));
        bool whole = true;
        for (uint32_t y = 0; y < height; ++y)
            whole = whole && TIFFReadScanline(tiff, row.data(), y) == 1;
        EXPECT_TRUE(whole);
        TIFFClose(tiff);
    }
    // Beyond them, at most the images written but not confirmed.
    const QFileInfo recoveredBase(recovered.pathOf(base));
    const int onDisk = QDir(recoveredBase.absolutePath())
                           .entryList({recoveredBase.fileName() + QStringLiteral("_*.tiff")}, QDir::Files)
                           .size();
    EXPECT_GE(onDisk, kept);
    EXPECT_LE(onDisk, kept + unconfirmed);
}

// What a power cut leaves while a recording runs: a copy of its disk's
// image taken while frames are still being written (a disk of its own,
// ZS_FAILING_DISK, that never fails), its journal recovered, holds every
// frame the status bar counted before the copy began, whole: a TIFF
// sequence and a video.
TEST(Recording, ACopyOfTheDiskTakenWhileRecordingHoldsWhatTheStatusBarCounted)
{
    const QString disk = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK"));
    const QString image = QString::fromLocal8Bit(qgetenv("ZS_FAILING_DISK_IMAGE"));
    if (disk.isEmpty() || image.isEmpty())
        GTEST_SKIP()
            << "runs as Recording.DiskCopiedWhileRecording, on a loop-mounted file system of its own (as root)";
    if (run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    auto camera = openCamera("Mono8", 320, 240);
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "images");
        IMediaWriter* writer = video
            ? static_cast<IMediaWriter*>(new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 320, 240, 85))
            : new CTiffMediaWriter;
        const QString folder = disk + (video ? QStringLiteral("/video") : QStringLiteral("/images"));
        CRecordingController controller(options(folder, video ? EOutputType::Video : EOutputType::ImageSequence, 1000),
                                        everyFrame(), writer);
        controller.StartRecording(QStringLiteral("Copied"));
        ASSERT_EQ(controller.GetState(), ERecordingState::Started);
        RecordingStatusBar* bar = controller.getRecordingStatusBar();
        ASSERT_TRUE(bar);
        const auto counted = [&] { return bar->recordedText().section(QLatin1Char(' '), 3, 3).toInt(); };
        // Frames until the status bar counts some of them in the files.
        int fed = 0;
        for (int i = 0; i < 1000 && counted() == 0; ++i) {
            feed(*camera, controller, 10);
            fed += 10;
            ASSERT_TRUE(waitFor([&] { return writer->GetCountOfAddedImages() == fed; }));
            waitFor([&] { return counted() > 0; }, 200);
        }
        const int said = counted();
        ASSERT_GT(said, 0);
        // The copy is taken while the camera's frames keep coming.
        std::unique_ptr<CRecoveredDisk> recovered;
        std::atomic<bool> copied{false};
        std::thread copier([&] {
            recovered = std::make_unique<CRecoveredDisk>(image, disk);
            copied = true;
        });
        while (!copied)
            feed(*camera, controller, 5);
        copier.join();
        const QString base = controller.baseFileName();
        ASSERT_TRUE(stopped(controller));
        controller.shutDown();
        ASSERT_EQ(recovered->error(), QString());
        if (video) {
            const QString onDisk = recovered->pathOf(base + QStringLiteral(".mp4"));
            EXPECT_GE(framesInVideo(onDisk), said) << onDisk.toStdString();
            EXPECT_EQ(decodeErrors(onDisk), QString());
            continue;
        }
        for (int n = 1; n <= said; ++n) {
            const QString name = recovered->pathOf(base) + QStringLiteral("_%1.tiff").arg(n);
            SCOPED_TRACE(name.toStdString());
            TIFF* tiff = TIFFOpen(name.toLocal8Bit().constData(), "r");
            ASSERT_TRUE(tiff) << "the image is on the disk";
            std::vector<uint8_t> row(size_t(TIFFScanlineSize(tiff)));
            bool whole = true;
            for (uint32_t y = 0; y < 240; ++y)
                whole = whole && TIFFReadScanline(tiff, row.data(), y) == 1;
            EXPECT_TRUE(whole);
            TIFFClose(tiff);
        }
    }
}

TEST(Recording, TiffSequenceHoldsEveryFrameWithItsPixels)
{
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 80, 60);
    auto o = options(dir.path(), EOutputType::ImageSequence);
    CRecordingController controller(o, everyFrame(), new CTiffMediaWriter);
    controller.StartRecording(QStringLiteral("B"));
    std::vector<std::vector<uint8_t>> frames;
    feed(*camera, controller, 6, &frames);
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6);
    for (size_t i = 0; i < frames.size(); ++i) {
        const QString name = controller.baseFileName() + QStringLiteral("_%1.tiff").arg(i + 1);
        SCOPED_TRACE(name.toStdString());
        TIFF* tiff = TIFFOpen(name.toLocal8Bit().constData(), "r");
        ASSERT_TRUE(tiff);
        uint32_t width = 0, height = 0;
        uint16_t bits = 0, samples = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
        EXPECT_EQ(width, 80u);
        EXPECT_EQ(height, 60u);
        EXPECT_EQ(bits, 8);
        EXPECT_EQ(samples, 1);
        std::vector<uint8_t> row(TIFFScanlineSize(tiff));
        bool same = true;
        for (uint32_t y = 0; y < height; ++y) {
            ASSERT_EQ(TIFFReadScanline(tiff, row.data(), y), 1);
            same = same && std::memcmp(row.data(), frames[i].data() + y * 80, 80) == 0;
        }
        EXPECT_TRUE(same);
        TIFFClose(tiff);
    }
}

// The images of a sequence are flushed to the disk together, at most once a
// second: a burst of images that then stops (a triggered camera) is
// flushed and counted kept a second after its last image, not left for the
// next image or the stop.
TEST(Recording, ABurstOfImagesIsOnTheDiskASecondAfterItsLast)
{
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 80, 60);
    auto* writer = new CTiffMediaWriter;
    CRecordingController controller(options(dir.path(), EOutputType::ImageSequence), everyFrame(), writer);
    controller.StartRecording(QStringLiteral("B"));
    feed(*camera, controller, 6);
    ASSERT_TRUE(waitFor([&] { return writer->GetCountOfAddedImages() == 6; }));
    EXPECT_TRUE(waitFor([&] { return writer->GetCountOfKeptImages() == 6; }))
        << writer->GetCountOfKeptImages() << " of 6 images kept while no image came";
    EXPECT_EQ(controller.GetState(), ERecordingState::Started);
    EXPECT_EQ(writer->GetCountOfUnconfirmedImages(), 0);
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6);
}

TEST(Recording, ASlowWriterDropsAndCountsFramesAndStoppingDrainsTheQueue)
{
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 32, 24);
    auto* writer = new CGatedWriter;
    CLogCollector log;
    CRecordingController controller(options(dir.path(), EOutputType::ImageSequence, 2), everyFrame(), writer);
    QSignalSpy states(&controller, &CRecordingController::stateChanged);
    controller.StartRecording(QStringLiteral("Slow"));
    Zelto::CGrabResultPtr frame;
    ASSERT_TRUE(camera->GrabOne(5000, frame));
    controller.onCameraBufferAvailable(frame);
    ASSERT_TRUE(writer->entered.tryAcquire(1, 10000)); // the first image is being written
    for (int i = 0; i < 6; ++i)
        controller.onCameraBufferAvailable(frame);
    controller.UpdateStatistics();
    EXPECT_EQ(controller.GetStatistics().imagesQueued, 2u);
    EXPECT_EQ(controller.GetStatistics().queueCapacity, 2u);
    EXPECT_EQ(controller.GetStatistics().framesDropped, 4u);
    EXPECT_EQ(controller.GetStatistics().framesSkipped, 0u);
    // The writer cannot keep up: the recording says so once.
    for (int i = 0; i < 2 * CRecordingController::SlowWriterDrops; ++i)
        controller.onCameraBufferAvailable(frame);
    EXPECT_EQ(log.matching(QStringLiteral("2|Slow|The recording cannot keep up with the camera")).size(), 1);

    controller.stopRecording();
    EXPECT_EQ(controller.GetState(), ERecordingState::StoppingWaitingForQueueEmptied);
    controller.stopRecording(); // repeated requests change nothing
    writer->gate.release(3);
    ASSERT_TRUE(waitFor([&] { return controller.GetState() == ERecordingState::Stopped; }));
    EXPECT_EQ(writer->written, 3);
    QList<ERecordingState> seen;
    for (const auto& args : states)
        seen << args.at(0).value<ERecordingState>();
    EXPECT_EQ(seen,
              (QList<ERecordingState>{ERecordingState::Started, ERecordingState::StoppingWaitingForQueueEmptied,
                                      ERecordingState::Stopped}));
    controller.shutDown();
}

// The real writers behind a fast camera, into a queue of 2: the recording
// says once that it cannot keep up, whatever the writer spends its time on
// (the TIFF writer's whole save is a write to the disk, the MP4 writer
// mostly encodes), and never that the disk does not answer. The TIFF
// writer's frames are refused while one of its saves is under way.
TEST(Recording, AWriterThatCannotKeepUpIsToldOnceWhateverItWrites)
{
    auto camera = openCamera("Mono8", 2048, 2048);
    const Zelto::CGrabResultPtr frame = grabOne(*camera);
    for (const EOutputType type : {EOutputType::ImageSequence, EOutputType::Video}) {
        const bool video = type == EOutputType::Video;
        SCOPED_TRACE(video ? "MP4" : "TIFF");
        QTemporaryDir dir;
        CLogCollector log;
        IMediaWriter* writer = video
            ? static_cast<IMediaWriter*>(new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 2048, 2048, 85))
            : new CTiffMediaWriter;
        {
            CRecordingController controller(options(dir.path(), type, 2), everyFrame(), writer);
            controller.StartRecording(QStringLiteral("Behind"));
            ASSERT_EQ(controller.GetState(), ERecordingState::Started);
            const auto refused = [&] {
                controller.UpdateStatistics();
                return controller.GetStatistics().framesDropped;
            };
            while (refused() < quint64(2 * CRecordingController::SlowWriterDrops)) {
                // A TIFF image finds the queue full only while a save has been
                // under way for a while.
                if (!video) {
                    ASSERT_TRUE(waitFor([&] {
                        controller.UpdateStatistics();
                        return controller.GetStatistics().imagesQueued < 2 || writer->GetMillisecondsInDiskWrite() > 0;
                    }));
                }
                controller.onCameraBufferAvailable(frame);
            }
            ASSERT_TRUE(stopped(controller));
            controller.shutDown();
        }
        EXPECT_EQ(log.matching(QStringLiteral("2|Behind|The recording cannot keep up with the camera")).size(), 1);
        EXPECT_EQ(log.matching(QStringLiteral("does not answer")).size(), 0);
        const SSummary summary = summaryOf(log);
        EXPECT_GE(summary.dropped, 2 * CRecordingController::SlowWriterDrops);
        EXPECT_EQ(summary.delivered,
                  summary.held + summary.unconfirmed + summary.dropped + summary.skipped + summary.lost)
            << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();
    }
}

// The status bar's counts are read at once: a frame the queue is taking
// (a copy of a large image, while the writer holds the first) is neither
// dropped nor skipped meanwhile. However often they are read while frames
// are queued, they show no drop and no skip; nor does the summary.
TEST(Recording, TheCountsReadWhileFramesAreQueuedShowNoDropTheSummaryDoesNot)
{
    QTemporaryDir dir;
    CLogCollector log;
    auto camera = openCamera("Mono8", 2048, 2048); // 4 MiB a frame
    const Zelto::CGrabResultPtr frame = grabOne(*camera);
    auto* writer = new CGatedWriter;
    // The camera buffers the queue holds and the copies its budget takes.
    const int frames = CBufferedImageSink::DefaultHeldCameraBuffers
        + int(CBufferedImageSink::DefaultCopyBudgetBytes / frame->GetPayloadSize()) - 1;
    quint64 mostDropped = 0, mostSkipped = 0;
    int readings = 0;
    {
        CRecordingController controller(options(dir.path(), EOutputType::ImageSequence, 100), everyFrame(), writer);
        controller.StartRecording(QStringLiteral("Counts"));
        std::atomic<bool> fed{false};
        std::thread grabbing([&] {
            for (int i = 0; i < frames; ++i)
                controller.onCameraBufferAvailable(frame);
            fed = true;
        });
        while (!fed) {
            controller.UpdateStatistics();
            mostDropped = std::max(mostDropped, controller.GetStatistics().framesDropped);
            mostSkipped = std::max(mostSkipped, controller.GetStatistics().framesSkipped);
            ++readings;
        }
        grabbing.join();
        writer->gate.release(frames);
        ASSERT_TRUE(stopped(controller));
        controller.shutDown();
    }
    const SSummary summary = summaryOf(log);
    ASSERT_EQ(summary.delivered, frames);
    EXPECT_EQ(summary.dropped, 0);
    EXPECT_EQ(summary.held, frames);
    EXPECT_EQ(mostDropped, 0u) << readings << " readings";
    EXPECT_EQ(mostSkipped, 0u) << readings << " readings";
}

// The queue is bounded by frames and by the bytes of its copies: with large
// frames the bytes fill first, and the buffer usage shows that bound, full
// while frames are dropped for it, not the share of the frame count.
TEST(Recording, TheBufferUsageShowsTheFullerOfTheQueuesBounds)
{
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 2048, 2048); // 4 MiB a frame
    auto* writer = new CGatedWriter;
    CRecordingController controller(options(dir.path(), EOutputType::ImageSequence, 100), everyFrame(), writer);
    controller.StartRecording(QStringLiteral("Large"));
    ASSERT_EQ(controller.GetState(), ERecordingState::Started);
    RecordingStatusBar* bar = controller.getRecordingStatusBar();
    ASSERT_TRUE(bar);
    feed(*camera, controller, 30);
    ASSERT_TRUE(waitFor([&] {
        controller.UpdateStatistics();
        return controller.GetStatistics().framesDropped > 0;
    }));
    EXPECT_LT(controller.GetStatistics().imagesQueued, 30u);
    EXPECT_TRUE(waitFor([&] { return bar->bufferUsageText() == QStringLiteral(" Buffer usage 100 % "); }))
        << bar->bufferUsageText().toStdString();
    writer->gate.release(1000);
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
}

TEST(Recording, FailuresEndTheRecordingWithTheirMessage)
{
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 32, 24);
    Zelto::CGrabResultPtr frame;
    ASSERT_TRUE(camera->GrabOne(5000, frame));
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));

    struct Case
    {
        const char* name;
        QString folder;
        std::function<IMediaWriter*()> writer;
        bool compression;
        QString messagePart;
        QString detailPart;
    };
    const Case cases[] = {
        {"folder", blocker.fileName() + QStringLiteral("/sub"), [] { return new CTiffMediaWriter; }, false,
         QStringLiteral("The output folder %1 could not be created.").arg(blocker.fileName() + QStringLiteral("/sub")),
         QString()},
        {"bmp", dir.path(), [] { return new CBitmapMediaWriter; }, false,
         QStringLiteral("The recording could not be started. The file %1/Cam_").arg(dir.path()),
         QStringLiteral("Unsupported format.")},
        {"write", dir.path(), [] { return new CFailingWriter<GenICam::RuntimeException>; }, false,
         QStringLiteral(": disk full 100% <b>. The recording was stopped; no image had been written."),
         QStringLiteral("disk full 100% <b>")},
        // A video the writer cannot make names the file it was to be, without
        // the writer's exception type and source file.
        {"video", dir.path(), [] { return new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 16385, 24, 85); },
         false, QStringLiteral("The recording could not be started. The file %1/Cam_").arg(dir.path()),
         QStringLiteral("A video frame of 16385x24 pixels is not supported.")},
        {"fatal", dir.path(), [] { return new CFailingWriter<FatalMediaWriterException>; }, true,
         QStringLiteral("An error occurred during recording. The codec reported a fatal error. The recording was "
                        "stopped.\n\nTry another codec or change the pixel format or image size."),
         QStringLiteral("disk full 100% <b>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = options(c.folder, EOutputType::ImageSequence);
        o->setCompressionEnabled(c.compression);
        CRecordingController controller(o, everyFrame(), c.writer());
        QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
        controller.StartRecording(QStringLiteral("Cam"));
        if (controller.GetState() == ERecordingState::Started)
            controller.onCameraBufferAvailable(frame);
        ASSERT_TRUE(waitFor([&] { return failures.count() == 1; }));
        EXPECT_EQ(controller.GetState(), ERecordingState::Error);
        const QString message = failures.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(c.messagePart)) << message.toStdString();
        if (QByteArray(c.name) == "video") {
            EXPECT_TRUE(message.contains(QStringLiteral(".mp4 could not be created: A video frame of 16385x24 pixels "
                                                        "is not supported.")))
                << message.toStdString();
        }
        EXPECT_FALSE(message.contains(QStringLiteral("thrown"))) << message.toStdString();
        // The texts are the user's: no source file of the writer in them.
        EXPECT_FALSE(message.contains(QStringLiteral(".cpp"))) << message.toStdString();
        EXPECT_TRUE(failures.at(0).at(1).toString().contains(c.detailPart))
            << failures.at(0).at(1).toString().toStdString();
        EXPECT_FALSE(failures.at(0).at(1).toString().contains(QStringLiteral(".cpp")))
            << failures.at(0).at(1).toString().toStdString();
        EXPECT_TRUE(waitFor([&] { return o->isEditable(); }));
    }
}

// A write that fails on a disk with room is told as the writer's failure,
// also when the disk looks full once the writer was closed: the disk is
// read when the write failed.
TEST(Recording, AFailedWriteIsToldByTheDiskAsItWasWhenTheWriteFailed)
{
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 32, 24);
    Zelto::CGrabResultPtr frame;
    ASSERT_TRUE(camera->GrabOne(5000, frame));
    struct Case
    {
        const char* name;
        std::function<IMediaWriter*()> writer;
        QString message;
    };
    const Case cases[] = {
        {"write", [] { return new CFailingWriterBeforeAFullDisk<GenICam::RuntimeException>; },
         QStringLiteral(": disk full 100% <b>. The recording was stopped; no image had been written.")},
        {"fatal", [] { return new CFailingWriterBeforeAFullDisk<FatalMediaWriterException>; },
         QStringLiteral("An error occurred during recording. The codec reported a fatal error.")},
    };
    const uint64_t reserve = CDiskSpaceGuard::ReserveBytes();
    const std::shared_ptr<void> restore(nullptr, [reserve](void*) { CDiskSpaceGuard::SetReserveBytes(reserve); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDiskSpaceGuard::SetReserveBytes(reserve);
        auto o = options(dir.path(), EOutputType::ImageSequence);
        o->setCompressionEnabled(true);
        CRecordingController controller(o, everyFrame(), c.writer());
        QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
        controller.StartRecording(QStringLiteral("Cam"));
        ASSERT_EQ(controller.GetState(), ERecordingState::Started);
        controller.onCameraBufferAvailable(frame);
        ASSERT_TRUE(waitFor([&] { return failures.count() == 1; }));
        ASSERT_EQ(CDiskSpaceGuard::ReserveBytes(), uint64_t(1) << 62); // the disk looks full now
        const QString message = failures.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("The disk is full"))
                     || message.contains(QStringLiteral("Too little space is left")))
            << message.toStdString();
    }
}

// A camera whose image size changes while it records (a GigE camera takes a
// new width while grabbing) ends the video with the frames of the first size
// and says what happened.
TEST(Recording, AnImageSizeChangeEndsTheVideoAndSaysSo)
{
    QTemporaryDir dir;
    auto camera = openCamera("Mono8", 32, 24);
    const Zelto::CGrabResultPtr first = grabOne(*camera);
    node<GenApi::IInteger>(camera->GetNodeMap(), "Width")->SetValue(16);
    const Zelto::CGrabResultPtr narrower = grabOne(*camera);
    ASSERT_EQ(narrower->GetWidth(), 16u);
    auto o = options(dir.path(), EOutputType::Video);
    CRecordingController controller(o, everyFrame(),
                                    new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 32, 24, 85));
    QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
    controller.StartRecording(QStringLiteral("Cam"));
    ASSERT_EQ(controller.GetState(), ERecordingState::Started);
    controller.onCameraBufferAvailable(first);
    controller.onCameraBufferAvailable(narrower);
    ASSERT_TRUE(waitFor([&] { return failures.count() == 1; }));
    EXPECT_EQ(controller.GetState(), ERecordingState::Error);
    const QString message = failures.at(0).at(0).toString();
    const QString file = controller.baseFileName() + QStringLiteral(".mp4");
    EXPECT_TRUE(message.contains(QStringLiteral("A frame could not be written to %1: ").arg(file)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("changed from 32 x 24 to 16 x 24 pixels"))) << message.toStdString();
    // What the file holds is told as it is on the disk.
    EXPECT_TRUE(message.endsWith(QStringLiteral("The recording was stopped; its file %1 keeps the 1 frame written "
                                                "until then and plays with it.")
                                     .arg(file)))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("unknown"))) << message.toStdString();
    EXPECT_FALSE(failures.at(0).at(1).toString().contains(QStringLiteral(".cpp")))
        << failures.at(0).at(1).toString().toStdString();
    CLogCollector log;
    controller.shutDown();
    // The frame of the other size was taken for the video and is not in it
    // (the camera may have sent frames between the two grabs).
    const SSummary summary = summaryOf(log);
    EXPECT_EQ(summary.held, 1);
    EXPECT_EQ(summary.lost, 1);
    EXPECT_EQ(summary.lostWhen, QStringLiteral("the recording failed"));
    EXPECT_EQ(summary.delivered, summary.held + summary.unconfirmed + summary.dropped + summary.skipped + summary.lost)
        << log.matching(QString()).join(QLatin1Char('\n')).toStdString();
    if (!run(QStringLiteral("ffprobe"), {QStringLiteral("-version")}).isEmpty()) {
        EXPECT_EQ(framesInVideo(file), 1);
    }
}

// A frame that arrives incomplete (packets lost on the link; the emulated
// camera delivers it as a failed grab) is counted as dropped, and the
// recording goes on with the next frame.
TEST(Recording, AnIncompleteFrameIsDroppedAndTheRecordingGoesOn)
{
    QTemporaryDir dir;
    CLogCollector log;
    auto camera = openCamera("Mono8", 32, 24);
    CRecordingController controller(options(dir.path(), EOutputType::ImageSequence), everyFrame(),
                                    new CTiffMediaWriter);
    QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
    controller.StartRecording(QStringLiteral("Lossy"));
    camera->StartGrabbing(size_t(6));
    Zelto::CGrabResultPtr result;
    int incomplete = 0;
    for (int n = 1; camera->IsGrabbing() && camera->RetrieveResult(5000, result); ++n) {
        incomplete += result->GrabSucceeded() ? 0 : 1;
        controller.onCameraBufferAvailable(result);
        if (n == 2)
            Zelto::Mirrox::FailNextGrab(camera->GetDeviceInfo().GetSerialNumber());
    }
    result.Release();
    ASSERT_EQ(incomplete, 1);
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    EXPECT_EQ(failures.count(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tiff")}, QDir::Files).size(), 5);
    EXPECT_EQ(
        log.matching(QStringLiteral("holds 5 frames. Of the 6 frames the camera delivered, 1 was dropped.")).size(), 1);
}

// A frame that comes after a newer one (its packets were resent while the
// next frame was complete) was counted as missed when the newer one came:
// it is counted once, and the recording keeps the camera's order.
TEST(Recording, AFrameThatComesLateIsCountedOnce)
{
    QTemporaryDir dir;
    CLogCollector log;
    auto camera = openCamera("Mono8", 32, 24);
    camera->MaxNumBuffer.SetValue(10);
    camera->StartGrabbing(size_t(6));
    std::vector<Zelto::CGrabResultPtr> results;
    Zelto::CGrabResultPtr result;
    while (camera->IsGrabbing() && camera->RetrieveResult(5000, result))
        results.push_back(result);
    result.Release();
    ASSERT_EQ(results.size(), 6u);
    {
        CRecordingController controller(options(dir.path(), EOutputType::ImageSequence), everyFrame(),
                                        new CTiffMediaWriter);
        controller.StartRecording(QStringLiteral("Late"));
        for (const size_t i : {0, 2, 1, 3, 4, 5})
            controller.onCameraBufferAvailable(results.at(i));
        results.clear();
        ASSERT_TRUE(stopped(controller));
        controller.shutDown();
    }
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tiff")}, QDir::Files).size(), 5);
    const SSummary summary = summaryOf(log);
    EXPECT_EQ(summary.held, 5);
    EXPECT_EQ(summary.delivered, 6) << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(summary.dropped, 1);
}

namespace {

// The Mono8 pixels of a TIFF file (empty when it cannot be read).
std::vector<uint8_t> tiffPixels(const QString& name)
{
    std::vector<uint8_t> pixels;
    TIFF* tiff = TIFFOpen(name.toLocal8Bit().constData(), "r");
    if (!tiff)
        return pixels;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    std::vector<uint8_t> row(size_t(TIFFScanlineSize(tiff)));
    for (uint32_t y = 0; y < height && TIFFReadScanline(tiff, row.data(), y) == 1; ++y)
        pixels.insert(pixels.end(), row.begin(), row.end());
    TIFFClose(tiff);
    return pixels;
}

std::vector<uint8_t> pixelsOf(const Zelto::CGrabResultPtr& result)
{
    const auto* p = static_cast<const uint8_t*>(result->GetBuffer());
    return std::vector<uint8_t>(p, p + result->GetPayloadSize());
}

} // namespace

// Whatever the camera's frame ids do, every frame it delivered is counted
// once, in one bucket of the summary, and the files keep the camera's
// order: frames in order, one that comes late (counted as missed when a
// newer one came), the same frame handed twice, a counter that starts again
// (a new sequence, however near its last id), and the wrap of a 16-bit GigE
// Vision block id from 65535 to 1 with late frames across it. The camera's
// counter is set for each run of frames.
TEST(Recording, EveryFrameIsCountedOnceWhateverTheCamerasFrameIdsDo)
{
    struct SRun
    {
        uint64_t firstId;
        int frames;
    };
    const struct
    {
        const char* name;
        bool shortIds;
        std::vector<SRun> runs;      // the frames grabbed, in the camera's order
        std::vector<size_t> fed;     // the order they reach the recording
        std::vector<size_t> inFiles; // the frames the files hold, in order
        int delivered, dropped;
    } cases[] = {
        {"in order", false, {{1, 6}}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 6, 0},
        {"late", false, {{1, 6}}, {0, 2, 1, 3, 5, 4}, {0, 2, 3, 5}, 6, 2},
        {"handed twice", false, {{1, 4}}, {0, 1, 1, 2, 3}, {0, 1, 1, 2, 3}, 5, 0},
        {"restart at 3", false, {{1, 3}, {1, 3}}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 6, 0},
        {"restart at 6",
         false,
         {{1, 6}, {1, 6}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         12,
         0},
        {"restart at 40", false, {{38, 3}, {1, 3}}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 6, 0},
        {"restart at 65535", false, {{65533, 3}, {1, 3}}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 6, 0},
        {"16-bit restart at 3", true, {{1, 3}, {1, 3}}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 6, 0},
        {"16-bit wrap in order", true, {{65533, 6}}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 6, 0},
        // 65533, 1 (65534 and 65535 missed), 65535 and 65534 late, 2, 3.
        {"16-bit wrap, late across it", true, {{65533, 6}}, {0, 3, 2, 1, 4, 5}, {0, 3, 4, 5}, 6, 2},
        // 65534, 65535, 2 (1 missed), 1 late.
        {"16-bit wrap, late after it", true, {{65534, 4}}, {0, 1, 3, 2}, {0, 1, 3}, 4, 1},
    };
    auto camera = openCamera("Mono8", 32, 24);
    // A moving image: each frame id has pixels of its own.
    node<GenApi::IEnumeration>(camera->GetNodeMap(), "TestImageSelector")->FromString("Off");
    camera->MaxNumBuffer.SetValue(16);
    const GenICam::gcstring serial = camera->GetDeviceInfo().GetSerialNumber();
    const std::shared_ptr<void> restore(nullptr, [serial](void*) { Zelto::Mirrox::SetNextBlockId(serial, 1, false); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Zelto::CGrabResultPtr> results;
        std::vector<uint64_t> ids, expectedIds;
        for (const SRun& run : c.runs) {
            Zelto::Mirrox::SetNextBlockId(serial, run.firstId, c.shortIds);
            camera->StartGrabbing(size_t(run.frames));
            Zelto::CGrabResultPtr result;
            while (camera->IsGrabbing() && camera->RetrieveResult(5000, result)) {
                ASSERT_TRUE(result->GrabSucceeded());
                results.push_back(result);
                ids.push_back(result->GetBlockID());
            }
            uint64_t id = run.firstId;
            for (int n = 0; n < run.frames; ++n) {
                expectedIds.push_back(id);
                id = c.shortIds && id == 0xFFFF ? 1 : id + 1;
            }
        }
        ASSERT_EQ(ids, expectedIds);
        QTemporaryDir dir;
        CLogCollector log;
        QString base;
        {
            CRecordingController controller(options(dir.path(), EOutputType::ImageSequence), everyFrame(),
                                            new CTiffMediaWriter);
            controller.StartRecording(QStringLiteral("Ids"));
            for (const size_t i : c.fed)
                controller.onCameraBufferAvailable(results.at(i));
            ASSERT_TRUE(stopped(controller));
            controller.shutDown();
            base = controller.baseFileName();
        }
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tiff")}, QDir::Files).size(), int(c.inFiles.size()));
        for (size_t n = 0; n < c.inFiles.size(); ++n)
            EXPECT_TRUE(tiffPixels(base + QStringLiteral("_%1.tiff").arg(n + 1)) == pixelsOf(results.at(c.inFiles[n])))
                << "file " << n + 1 << " holds the frame of id " << ids.at(c.inFiles[n]);
        results.clear();
        const SSummary summary = summaryOf(log);
        EXPECT_EQ(summary.held, int(c.inFiles.size()));
        EXPECT_EQ(summary.delivered, c.delivered)
            << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(summary.dropped, c.dropped);
        EXPECT_EQ(summary.delivered,
                  summary.held + summary.unconfirmed + summary.dropped + summary.skipped + summary.lost);
    }
}

// A camera whose counter starts again while it streams, from anywhere in
// the range of its 16-bit or 64-bit ids, beside frames that really never
// arrived (the camera found no free buffer for them: it counts them): the
// recording and the grab tell the two apart by the frames' times. A restart
// costs no frame, a loss counts as many as the camera lost, and the summary
// adds up.
TEST(Recording, ACounterThatStartsAgainIsNoLossAndFramesThatNeverCameAre)
{
    constexpr uint64_t M = uint64_t(1) << 20;
    const struct
    {
        const char* name;
        bool shortIds;
        uint64_t firstId;
        bool lose;                                 // frames are lost before the restart
        std::function<uint64_t(uint64_t)> restart; // the id after the newest one; null: none
    } cases[] = {
        {"16-bit restart from above half the range", true, 39990, false, [](uint64_t) { return 1; }},
        {"16-bit restart from near the wrap", true, 64990, false, [](uint64_t) { return 1; }},
        {"16-bit restart from below half the range", true, 29990, false, [](uint64_t) { return 1; }},
        {"16-bit loss across the wrap, then a restart", true, 65512, true, [](uint64_t) { return 1; }},
        {"64-bit jump just under 2^20", false, 1, false, [](uint64_t id) { return id + M - 1; }},
        {"64-bit jump just over 2^20", false, 1, false, [](uint64_t id) { return id + M + 1; }},
        {"64-bit loss, then a jump just under 2^20", false, 1000, true, [](uint64_t id) { return id + M - 1; }},
        {"64-bit loss alone", false, 1, true, nullptr},
    };
    auto camera = openCamera("Mono8", 32, 24);
    node<GenApi::IBoolean>(camera->GetNodeMap(), "AcquisitionFrameRateEnable")->SetValue(true);
    node<GenApi::IFloat>(camera->GetNodeMap(), "AcquisitionFrameRate")->SetValue(100.0);
    camera->MaxNumBuffer.SetValue(16);
    auto* underruns = node<GenApi::IInteger>(camera->GetStreamGrabberNodeMap(), "Statistic_Buffer_Underrun_Count");
    const GenICam::gcstring serial = camera->GetDeviceInfo().GetSerialNumber();
    const std::shared_ptr<void> restore(nullptr, [serial](void*) { Zelto::Mirrox::SetNextBlockId(serial, 1, false); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CLogCollector log;
        int fed = 0;
        int64_t skippedByTheGrab = 0;
        int64_t lostAtTheRestart = -1;
        int64_t lost = 0;
        {
            CRecordingController controller(options(dir.path(), EOutputType::ImageSequence), everyFrame(),
                                            new CTiffMediaWriter);
            controller.StartRecording(QStringLiteral("Ids"));
            Zelto::Mirrox::SetNextBlockId(serial, c.firstId, c.shortIds);
            camera->StartGrabbing(Zelto::GrabStrategy_OneByOne, Zelto::GrabLoop_ProvidedByUser);
            const int64_t underrunsBefore = underruns->GetValue();
            uint64_t newest = 0;
            // Hands the next frame to the recording as the service would.
            const auto next = [&] {
                Zelto::CGrabResultPtr result;
                if (!camera->RetrieveResult(5000, result) || !result->GrabSucceeded())
                    return Zelto::CGrabResultPtr();
                newest = result->GetBlockID();
                skippedByTheGrab += result->GetNumberOfSkippedImages();
                controller.onCameraBufferAvailable(result);
                ++fed;
                return result;
            };
            for (int i = 0; i < 5; ++i)
                ASSERT_TRUE(next().IsValid());
            if (c.lose) {
                // Nothing is taken until the camera has lost frames for want
                // of a buffer; then what it holds, and more.
                ASSERT_TRUE(waitFor([&] { return underruns->GetValue() >= underrunsBefore + 5; }));
                for (int i = 0; i < 20; ++i)
                    ASSERT_TRUE(next().IsValid());
            }
            if (c.restart) {
                const uint64_t first = c.restart(newest);
                Zelto::Mirrox::SetNextBlockId(serial, first, c.shortIds);
                Zelto::CGrabResultPtr result;
                do {
                    result = next();
                    ASSERT_TRUE(result.IsValid());
                } while (result->GetBlockID() != first);
                lostAtTheRestart = result->GetNumberOfSkippedImages();
                for (int i = 0; i < 5; ++i)
                    ASSERT_TRUE(next().IsValid());
            }
            camera->StopGrabbing();
            lost = underruns->GetValue() - underrunsBefore;
            ASSERT_TRUE(stopped(controller));
            controller.shutDown();
        }
        if (c.lose) {
            EXPECT_GE(lost, 5);
        }
        if (c.restart) {
            EXPECT_EQ(lostAtTheRestart, 0) << "the grab counts the restart as frames skipped";
        }
        EXPECT_EQ(skippedByTheGrab, lost);
        const SSummary summary = summaryOf(log);
        EXPECT_EQ(summary.held, fed);
        EXPECT_EQ(summary.delivered, fed + lost)
            << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(summary.dropped, lost);
        EXPECT_EQ(summary.delivered, summary.held + summary.dropped + summary.skipped + summary.lost);
    }
}

// The chosen sampling leaves frames out on purpose: they are counted as
// skipped, apart from the frames that were lost, in the status bar and in
// the summary.
TEST(Recording, FramesTheSamplingSkipsAreCountedApartFromDroppedOnes)
{
    QTemporaryDir dir;
    CLogCollector log;
    auto camera = openCamera("Mono8", 32, 24);
    CRecordingController controller(
        options(dir.path(), EOutputType::ImageSequence),
        new CTimeUnitMediaImageController(false, ETimeUnit::Minutes, 5, ETimeUnit::Frames, 3), new CTiffMediaWriter);
    controller.StartRecording(QStringLiteral("Sampled"));
    feed(*camera, controller, 9);
    ASSERT_TRUE(waitFor([&] {
        controller.UpdateStatistics();
        return controller.GetStatistics().imagesWritten == 3;
    }));
    EXPECT_EQ(controller.GetStatistics().framesSkipped, 6u);
    EXPECT_EQ(controller.GetStatistics().framesDropped, 0u);
    RecordingStatusBar* bar = controller.getRecordingStatusBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(waitFor([&] { return bar->skippedText().contains(QStringLiteral(" 6 ")); }))
        << bar->skippedText().toStdString();
    EXPECT_TRUE(bar->droppedText().contains(QStringLiteral(" 0 "))) << bar->droppedText().toStdString();
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    EXPECT_EQ(log.matching(QStringLiteral("holds 3 frames. Of the 9 frames the camera delivered, 0 were dropped and 6 "
                                          "were skipped by the chosen sampling."))
                  .size(),
              1);
}

// A timed sampling takes the newest frame at its next tick: until then the
// frame waits and the status bar does not count it as skipped; one that a
// newer frame replaced before the tick, or that no tick took before the
// stop, is.
TEST(Recording, AFrameWaitingForTheSamplingsTickIsNotCountedAsSkipped)
{
    QTemporaryDir dir;
    CLogCollector log;
    auto camera = openCamera("Mono8", 32, 24);
    // A tick a minute: none comes while the test runs.
    CRecordingController controller(
        options(dir.path(), EOutputType::ImageSequence),
        new CTimeUnitMediaImageController(false, ETimeUnit::Minutes, 5, ETimeUnit::Minutes, 1), new CTiffMediaWriter);
    controller.StartRecording(QStringLiteral("Timed"));
    // Read after every frame of a grab, as the status bar's timer may: the
    // first frame is taken as it comes, the newest waits for the tick, and
    // each one between was replaced before it.
    constexpr int Frames = 300;
    camera->StartGrabbing(size_t(Frames));
    Zelto::CGrabResultPtr result;
    int fed = 0;
    while (camera->IsGrabbing() && camera->RetrieveResult(5000, result)) {
        ASSERT_TRUE(result->GrabSucceeded());
        controller.onCameraBufferAvailable(result);
        ++fed;
        controller.UpdateStatistics();
        ASSERT_EQ(controller.GetStatistics().framesSkipped, uint64_t(std::max(0, fed - 2))) << "after frame " << fed;
    }
    ASSERT_EQ(fed, Frames);
    ASSERT_TRUE(stopped(controller));
    controller.shutDown();
    EXPECT_EQ(log.matching(QStringLiteral("holds 1 frame. Of the 300 frames the camera delivered, 0 were dropped and "
                                          "299 were skipped by the chosen sampling."))
                  .size(),
              1)
        << log.matching(QStringLiteral("the camera delivered")).join(QLatin1Char('\n')).toStdString();
}

// Disks that cannot take a recording, each a file system of its own that
// the test command mounts in a private mount namespace (ZS_TEST_DISKS names
// the folder holding them): the message says what is wrong and where, and
// no empty file is left behind. A disk whose file entries run out while a
// sequence is written stops the recording with the frames written so far.
TEST(Recording, DisksThatCannotTakeTheRecordingAreNamedAndLeaveNoEmptyFile)
{
    const QString disks = QString::fromLocal8Bit(qgetenv("ZS_TEST_DISKS"));
    if (disks.isEmpty())
        GTEST_SKIP() << "runs as Recording.DiskProblems, on file systems of its own";
    auto camera = openCamera("Mono8", 64, 48);
    Zelto::CGrabResultPtr frame;
    ASSERT_TRUE(camera->GrabOne(5000, frame));
    // The file entries of that disk run out but for three.
    const QString entries = disks + QStringLiteral("/entries");
    for (int i = 0;; ++i) {
        QFile f(entries + QStringLiteral("/filler%1").arg(i));
        if (!f.open(QIODevice::WriteOnly))
            break;
    }
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(QFile::remove(entries + QStringLiteral("/filler%1").arg(i)));

    const struct
    {
        const char* name;
        QString folder;
        EOutputType type;
        QString message;
        int written; // -1: the start fails
    } cases[] = {
        {"below the reserve", disks + QStringLiteral("/small"), EOutputType::Video,
         QStringLiteral("The recording could not be started. Too little space is left on the disk of the folder %1 "
                        "for the recording: 8 MiB are free, and a recording keeps at least 32 MiB free to finish its "
                        "file.")
             .arg(disks + QStringLiteral("/small")),
         -1},
        {"read-only", disks + QStringLiteral("/readonly"), EOutputType::Video,
         QStringLiteral("The recording could not be started. The disk of the folder %1 is read-only.")
             .arg(disks + QStringLiteral("/readonly")),
         -1},
        {"file entries", entries, EOutputType::ImageSequence,
         QStringLiteral("The disk of the folder %1 can take no more files: it has no free file entries (inodes) left. "
                        "The recording was stopped; the 3 images written until then have been kept.")
             .arg(entries),
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLogCollector log;
        const QStringList before = QDir(c.folder).entryList(QDir::Files);
        auto o = options(c.folder, c.type);
        IMediaWriter* writer = c.type == EOutputType::Video
            ? static_cast<IMediaWriter*>(new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 64, 48, 85))
            : new CTiffMediaWriter;
        CRecordingController controller(o, everyFrame(), writer);
        QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
        controller.StartRecording(QStringLiteral("Disk"));
        for (int i = 0; i < 5 && controller.GetState() == ERecordingState::Started; ++i) {
            controller.onCameraBufferAvailable(frame);
            waitFor([&] {
                controller.UpdateStatistics();
                return failures.count() > 0 || controller.GetStatistics().imagesQueued == 0;
            });
        }
        ASSERT_TRUE(waitFor([&] { return failures.count() == 1; }));
        EXPECT_EQ(failures.at(0).at(0).toString(), c.message);
        controller.shutDown(true);
        QStringList added = QDir(c.folder).entryList(QDir::Files);
        for (const QString& name : before)
            added.removeAll(name);
        if (c.written < 0) {
            EXPECT_TRUE(added.isEmpty()) << added.join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_EQ(added.size(), c.written);
            EXPECT_EQ(
                log.matching(QStringLiteral("2|Disk|The recording ")).filter(QStringLiteral("holds 3 frames")).size(),
                1);
            // The image the disk refused is named, with any that were
            // queued behind it when the write failed.
            const SSummary summary = summaryOf(log);
            EXPECT_EQ(summary.held, c.written);
            EXPECT_GE(summary.lost, 1);
            EXPECT_EQ(summary.lostWhen, QStringLiteral("the disk failed"));
            EXPECT_EQ(summary.delivered,
                      summary.held + summary.unconfirmed + summary.dropped + summary.skipped + summary.lost);
        }
    }
}

// The disk fills while the camera records, until the room beyond the reserve
// kept to finish the file is less than the next frames need: the message
// says so with the figures, once that the recording was stopped, and the
// summary names the frame the disk could not take. On a disk of its own (a
// small file system that the test command mounts), so that no other writer
// changes its free space.
TEST(Recording, ADiskThatFillsMidRecordingSaysWhyOnce)
{
    const QString disks = QString::fromLocal8Bit(qgetenv("ZS_TEST_DISKS"));
    if (disks.isEmpty())
        GTEST_SKIP() << "runs as Recording.DiskProblems, on file systems of its own";
    auto camera = openCamera("Mono8", 640, 480);
    const Zelto::CGrabResultPtr frame = grabOne(*camera);
    const uint64_t reserve = CDiskSpaceGuard::ReserveBytes();
    const std::shared_ptr<void> restore(nullptr, [reserve](void*) { CDiskSpaceGuard::SetReserveBytes(reserve); });
    for (const EOutputType type : {EOutputType::Video, EOutputType::ImageSequence}) {
        const bool video = type == EOutputType::Video;
        SCOPED_TRACE(video ? "video" : "images");
        QTemporaryDir dir(disks + QStringLiteral("/small/fills-XXXXXX"));
        ASSERT_TRUE(dir.isValid());
        CDiskSpaceGuard::SetReserveBytes(0);
        CLogCollector log;
        IMediaWriter* writer = video
            ? static_cast<IMediaWriter*>(new CVideoMediaWriterAdapter(25.0, Zelto::PixelType_Mono8, 640, 480, 85))
            : new CTiffMediaWriter;
        QString message;
        {
            CRecordingController controller(options(dir.path(), type), everyFrame(), writer);
            QSignalSpy failures(&controller, &CRecordingController::recordingFailure);
            controller.StartRecording(QStringLiteral("Filling"));
            ASSERT_EQ(controller.GetState(), ERecordingState::Started);
            for (int i = 0; i < 5; ++i)
                controller.onCameraBufferAvailable(frame);
            ASSERT_TRUE(waitFor([&] { return writer->GetCountOfAddedImages() == 5; }));
            // What is left beyond the reserve takes half a frame.
            const GenICam::gcstring base(controller.baseFileName().toUtf8().constData());
            CDiskSpaceGuard::SetReserveBytes(CDiskSpaceGuard::AvailableBytes(base) - frame->GetPayloadSize() / 2);
            controller.onCameraBufferAvailable(frame);
            ASSERT_TRUE(waitFor([&] { return failures.count() == 1; }));
            message = failures.at(0).at(0).toString();
            controller.shutDown(true);
        }
        EXPECT_TRUE(message.startsWith(QStringLiteral("Too little space is left on the disk of the folder "))
                    && message.contains(
                        QStringLiteral("MiB free to finish its file, beside room for the next frames (1 MiB).")))
            << message.toStdString();
        EXPECT_EQ(message.count(QStringLiteral("The recording was stopped")), 1) << message.toStdString();
        const SSummary summary = summaryOf(log);
        EXPECT_EQ(summary.held, 5);
        EXPECT_EQ(summary.delivered, 6);
        EXPECT_EQ(summary.lost, 1) << log.matching(QStringLiteral("holds")).join(QLatin1Char('\n')).toStdString();
        // The disk did not fail: the recording kept its reserve.
        EXPECT_EQ(summary.lostWhen, QStringLiteral("the disk was full"));
    }
}

TEST(Recording, FileNamesAreMadeSafeFromTheCameraName)
{
    const QDateTime t(QDate(2020, 12, 1), QTime(10, 15, 30, 123));
    EXPECT_EQ(CRecordingController::makeBaseFileName(QStringLiteral("/data/rec"), QStringLiteral("Cam 1 (left)"), t),
              QStringLiteral("/data/rec/Cam_1__left__20201201_101530123"));
    EXPECT_EQ(CRecordingController::makeBaseFileName(QStringLiteral("/data/rec/"), QStringLiteral("A/B"), t),
              QStringLiteral("/data/rec/A_B_20201201_101530123"));
    EXPECT_EQ(CRecordingController::makeBaseFileName(QStringLiteral("/r"), QStringLiteral("()\\/*?:\"<>| \n."), t),
              QStringLiteral("/r/_____________._20201201_101530123"));
}

TEST(MediaWriters, FatalTextIsCutTo255CharactersAndTakenLiterally)
{
    const std::string text = std::string(300, 'x').replace(0, 4, "%s%n");
    FatalMediaWriterException e(text.c_str(), __FILE__, __LINE__);
    EXPECT_EQ(std::string(e.GetDescription()), text.substr(0, 255));
    EXPECT_STREQ(e.GetExceptionType(), "FatalMediaWriterException");
}
