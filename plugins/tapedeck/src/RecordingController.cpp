#include "RecordingController.h"

#include "MediaImageController.h"
#include "MediaWriters.h"

#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Plugin {
namespace Tapedeck {
namespace Internal {

// Hears the writer thread when a write fails, whether or not its controller
// is still there (a write that had not returned may return after it has
// gone, and fail). The disk is read here, from the writer thread and under
// no lock: a disk that fails and then hangs holds up nothing but the
// thread. The controller, while there, is told under this callee's lock,
// which its destructor takes, of what was read; once it has gone, how the
// writing ended is kept for the summary told as the thread ends, and the
// failure itself has nobody left to be told to.
class CRecordingController::CWriterCallee final : public CBufferedImageSink::IWriteFrameFailedCallee
{
public:
    CWriterCallee(CRecordingController* owner, IMediaWriter* writer, std::shared_ptr<std::atomic<EFailure>> failure)
        : m_owner(owner), m_writer(writer), m_failure(std::move(failure))
    {}
    void setBaseFileName(const QString& baseFileName)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_baseFileName = baseFileName;
    }
    // The controller goes: from the return on, it is not told.
    void detach()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_owner = nullptr;
    }
    // The bytes of the frame queued last: the room the next writes need.
    std::atomic<uint64_t> frameBytes{0};

    void WriteFailing() override
    {
        // Read before the writer is closed: a frame is written only with
        // room for it and the next beyond the reserve, and a disk with less
        // is full for the recording.
        m_disk = readDisk(CDiskSpaceGuard::NeededBytes(frameBytes), true);
    }
    void WriteFrameFailed(const char* text) override { tell(EReport::Write, text); }
    void FatalErrorOccured(const char* text) override { tell(EReport::Fatal, text); }
    void FileLimitReached() override
    {
        *m_failure = EFailure::Writer;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_owner)
            m_owner->FileLimitReached();
    }

private:
    enum class EReport
    {
        Write,
        Fatal
    };
    struct SDisk
    {
        QString problem; // empty: the disk is not to blame
        bool full = false;
    };
    SDisk readDisk(uint64_t bytes, bool afterFailedWrite) const
    {
        QString base;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            base = m_baseFileName;
        }
        SDisk disk;
        disk.problem = diskProblemOf(base, bytes, afterFailedWrite, &disk.full);
        return disk;
    }
    void tell(EReport report, const char* text)
    {
        // The sink reads the disk before it closes the writer (closing gives
        // back the room the file held ahead); where that was not done it is
        // read now. What the files hold is read once closed.
        const SDisk disk = m_disk ? *m_disk : readDisk(0, false);
        const QString kept = keptTextOf(m_writer);
        *m_failure = disk.problem.isEmpty() ? EFailure::Writer : disk.full ? EFailure::DiskFull : EFailure::Disk;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_owner)
            return;
        if (report == EReport::Fatal)
            m_owner->fatalError(text, disk.problem, disk.full, kept);
        else
            m_owner->writeFailed(text, disk.problem, disk.full, kept);
    }

    mutable std::mutex m_mutex;
    CRecordingController* m_owner; // under m_mutex
    QString m_baseFileName;        // under m_mutex
    IMediaWriter* const m_writer;  // goes after the writer thread has ended
    const std::shared_ptr<std::atomic<EFailure>> m_failure;
    std::optional<SDisk> m_disk; // writer thread
};

CRecordingController::CRecordingController(QSharedPointer<CRecordingOptions> options,
                                           IMediaImageController* imageController, IMediaWriter* writer,
                                           QObject* parent)
    : QObject(parent), m_writer(writer), m_imageController(imageController), m_options(std::move(options))
{
    static const int registered = qRegisterMetaType<ERecordingState>("Plugin::Tapedeck::ERecordingState");
    Q_UNUSED(registered)
    m_statusBar = new RecordingStatusBar(QApplication::activeWindow());
    m_state = ERecordingState::Initializing;
    m_sink = new CBufferedImageSink(m_writer, m_options ? m_options->getQueueBufferSize() : 0);
    m_writerCallee = std::make_shared<CWriterCallee>(this, m_writer, m_failure);
    m_sink->RegisterWriteFrameFailedCallee(m_writerCallee);
    connect(m_imageController, &IMediaImageController::requestStopRecording, this,
            &CRecordingController::stopRecording);
    m_imageController->RegisterImageSelectedCallback([this] { return AddImageToBufferedSink(); });
    connect(&m_statisticsTimer, &QTimer::timeout, this, &CRecordingController::onUpdateStatisticsTimer);
}

CRecordingController::~CRecordingController()
{
    m_statisticsTimer.stop();
    // What the writer thread tells from now on goes to the callee alone,
    // which the sink keeps.
    m_sink->DeregisterQueueEmptyProgressCallee(this);
    m_writerCallee->detach();
    if (!m_sink->stopUnlessWriting()) {
        // A write that has not returned (a stalled disk) is never waited
        // for here: the sink and the writer go once it has. The writer
        // finishes its file when it is deleted.
        CBufferedImageSink* sink = m_sink;
        IMediaWriter* writer = m_writer;
        auto done = std::make_shared<std::atomic<bool>>(false);
        const auto release = [sink, writer, done] {
            if (done->exchange(true))
                return;
            delete writer;
            sink->deleteLater();
        };
        connect(sink, &QThread::finished, sink, release, Qt::QueuedConnection);
        // A thread that is finishing may still be telling the summary with
        // the writer: it has left the writer's writes, and is waited for.
        if (sink->isFinished() && sink->wait())
            release();
    } else {
        // The writer is idle when it goes and finishes its file when deleted.
        delete m_sink;
        delete m_writer;
    }
    delete m_imageController;
#ifdef __GLIBC__
    // The queue's buffers and the encoder's frames were freed; give the
    // memory back to the system rather than keep it for the next recording.
    malloc_trim(0);
#endif
    // A bar that no window took over (no active window, a start that
    // failed) would be left behind; one in a window goes with the window.
    if (m_statusBar && !m_statusBar->parentWidget())
        delete m_statusBar.data();
}

ERecordingState CRecordingController::GetState() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_state;
}

void CRecordingController::SetState(ERecordingState state)
{
    {
        QMutexLocker lock(&m_stateMutex);
        if (m_state == state)
            return;
        m_state = state;
        if (state == ERecordingState::Error)
            makeOptionsEditable();
    }
    emit stateChanged(state);
}

void CRecordingController::makeOptionsEditable()
{
    // Queued into the options' thread when called from another one.
    if (m_options)
        QMetaObject::invokeMethod(m_options.data(), "setEditable", Qt::AutoConnection, Q_ARG(bool, true));
}

void CRecordingController::stopStatisticsTimer() { QMetaObject::invokeMethod(&m_statisticsTimer, "stop"); }

void CRecordingController::fail(const QString& message, const QString& detail)
{
    SetState(ERecordingState::Error);
    emit recordingFailure(message, detail);
}

QString CRecordingController::makeBaseFileName(const QString& folder, const QString& cameraName, const QDateTime& time)
{
    QString base = folder;
    const QChar separator = QDir::separator();
    if (!base.endsWith(separator))
        base += separator;
    QString safe = cameraName;
    for (const QChar c :
         {QLatin1Char('('), QLatin1Char(')'), QLatin1Char(' '), QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('*'),
          QLatin1Char('?'), QLatin1Char(':'), QLatin1Char('"'), QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|')})
        safe.replace(c, QLatin1Char('_'));
    // Control characters never reach a file name either.
    for (QChar& c : safe)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return base + safe + QLatin1Char('_') + time.toString(QStringLiteral("yyyyMMdd_hhmmsszzz"));
}

void CRecordingController::StartRecording(const QString& cameraName)
{
    m_addingBlocked = false;
    m_cameraName = cameraName;
    if (m_options)
        m_options->setEditable(false);
    const QString folder = m_options ? m_options->getOutputFolder() : QString();
    if (folder.isEmpty() || !QDir(folder).mkpath(QStringLiteral("."))) {
        fail(tr("The output folder %1 could not be created.").arg(folder), QString());
        return;
    }
    m_baseFileName = makeBaseFileName(folder, cameraName, QDateTime::currentDateTime());
    m_writerCallee->setBaseFileName(m_baseFileName);
    // A disk that cannot take the recording is named before any file is
    // made: no empty file is left behind.
    const QString problem = diskProblem(0);
    if (!problem.isEmpty()) {
        fail(tr("The recording could not be started. %1").arg(problem), QString());
        return;
    }
    {
        QMutexLocker lock(&m_imageMutex);
        // The playback rate, automatic or fixed, is the video's frame rate.
        // With the automatic rate the frames keep the time they arrived at,
        // so the video plays as long as the recording ran. A fixed playback
        // speed makes each sampling step one frame of the video where a step
        // is longer than a frame: a frame every second played at 25 fps runs
        // 25 times as fast (a time-lapse). Steps of N camera frames count the
        // camera's frames, those that never arrived among them.
        m_timed = m_options && m_options->getFpsPlaybackRate() > 0;
        m_playbackRate = m_options ? m_options->getFpsPlaybackRate() : 25.0;
        m_framesPerStep = 0;
        m_stepsPerSecond = m_playbackRate;
        if (m_timed && m_options->isFixedFpsPlaybackEnabled()) {
            const ETimeUnit unit = m_options->getSampleRateUnit();
            const int count = m_options->getSampleRate();
            if (unit == ETimeUnit::Frames) {
                m_framesPerStep = uint64_t(std::max(1, count));
            } else {
                const int64_t step = CTimeUnitMediaImageController::GetPosixTimeDuration(unit, count);
                if (step > 0)
                    m_stepsPerSecond = std::min(m_playbackRate, 1000.0 / double(step));
            }
        }
        m_paused = Clock::duration(0);
        m_stopMarked = false;
        m_frameIds.Reset();
        m_delivered = 0;
        m_accepted = 0;
        m_lost = 0;
        m_selected = 0;
        m_refused = 0;
        m_currentSelected = false;
        m_slowWriterTold = false;
        m_stalledDiskTold = false;
        m_slowRefusals = 0;
        m_writerCallee->frameBytes = 0;
        *m_failure = EFailure::None;
        m_shutDown = false;
        m_queueDiscarded = false;
    }
    const GenICam::gcstring base(m_baseFileName.toUtf8().constData());
    const QString file = QString::fromUtf8(m_writer->FileNameFor(base).c_str());
    const bool existed = !file.isEmpty() && QFileInfo::exists(file);
    QString cause;
    try {
        m_writer->Open(base);
        m_opened = true;
        SetState(ERecordingState::Started);
        QMutexLocker lock(&m_imageMutex);
        m_firstFramePending = true;
        m_statisticsTimer.start(200);
        return;
    } catch (const GenICam::GenericException& e) {
        cause = QString::fromLocal8Bit(e.GetDescription());
    } catch (const std::exception& e) {
        cause = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    // What the writer began is not left behind.
    if (!file.isEmpty() && !existed)
        QFile::remove(file);
    QString reason = diskProblem(0);
    if (reason.isEmpty()) {
        const QString name = QDir::toNativeSeparators(file.isEmpty() ? m_baseFileName : file);
        reason = cause.isEmpty() ? tr("The file %1 could not be created.").arg(name)
                                 : tr("The file %1 could not be created: %2").arg(name, cause);
    }
    fail(tr("The recording could not be started. %1").arg(reason), cause);
}

void CRecordingController::setClock(std::function<Clock::time_point()> now)
{
    QMutexLocker lock(&m_imageMutex);
    m_now = std::move(now);
}

void CRecordingController::PauseRecording(bool pause)
{
    {
        QMutexLocker lock(&m_imageMutex);
        const bool paused = m_state == ERecordingState::Paused;
        if (pause && !paused) {
            m_pauseStart = m_now();
        } else if (!pause && paused) {
            m_paused += m_now() - m_pauseStart;
            m_frameIds.Forget(); // frames during the pause are not missed ones
        }
    }
    SetState(pause ? ERecordingState::Paused : ERecordingState::Started);
}

void CRecordingController::onCameraBufferAvailable(const Zelto::CGrabResultPtr& grabResult)
{
    if (m_state != ERecordingState::Started || !grabResult.IsValid())
        return;
    QMutexLocker lock(&m_imageMutex);
    // The frame is counted and the sampling takes it or leaves it under
    // one lock: the statistics never read it half counted.
    QMutexLocker counting(&m_countMutex);
    const Clock::time_point now = m_now();
    // Frames the camera sent that never reached the recorder (its buffers
    // were all taken, the link lost them) count as dropped too.
    // Counted from the frame ids, across the wrap of a 16-bit block id; the
    // frames' times tell the camera's counter starting again from a loss.
    const uint64_t id = grabResult->GetBlockID();
    const uint64_t timestamp = grabResult->GetTimeStamp();
    using EStep = Zelto::CFrameIdFollower::EStep;
    const Zelto::CFrameIdFollower::SStep step = m_frameIds.Classify(id, grabResult->HasShortBlockID(), timestamp);
    uint64_t missed = 0;
    if (step.kind == EStep::Behind && uint64_t(-step.steps) <= LateFrames
        && (m_missedBehind >> (-step.steps - 1)) & 1u) {
        // A frame the recording counted as missed when a newer one came
        // came late after all (its packets were resent while the next
        // frame was complete): it stays counted as dropped, and the video
        // keeps the camera's order.
        m_missedBehind &= ~(uint64_t(1) << (-step.steps - 1));
        return;
    }
    if (step.kind == EStep::Next) {
        missed = step.missed;
        m_missedBehind = uint64_t(step.steps) >= LateFrames ? 0 : m_missedBehind << step.steps;
        m_missedBehind |= (uint64_t(1) << std::min<uint64_t>(missed, LateFrames)) - 1;
        m_missedBehind &= (uint64_t(1) << LateFrames) - 1;
    } else if (step.kind != EStep::Same) {
        // Any other step back, a restart ahead, or no frame before: a new
        // sequence of frames begins. (The same id again is one more frame
        // the camera delivered.)
        m_missedBehind = 0;
    }
    m_frameIds.Take(id, timestamp, step);
    m_delivered += missed + 1;
    m_lost += missed;
    // An incomplete frame (packets lost on the link) is dropped like one
    // that never came; the recording goes on with the next.
    if (!grabResult->GrabSucceeded()) {
        ++m_lost;
        return;
    }
    m_grabResult = grabResult;
    m_currentSelected = false;
    m_frameTime = now;
    if (m_firstFramePending) {
        m_firstFramePending = false;
        m_firstFrameTime = now;
        m_firstDelivered = m_delivered;
        m_imageController->Start();
    }
    m_lastFrameIndex = frameIndex();
    m_imageController->OnFrameAvailable();
}

void CRecordingController::markStopTime()
{
    QMutexLocker lock(&m_imageMutex);
    if (m_stopMarked)
        return;
    m_stopMarked = true;
    m_stopTime = m_now();
    if (m_state == ERecordingState::Paused)
        m_paused += m_stopTime - m_pauseStart; // a pause lasts until the stop
}

int64_t CRecordingController::frameIndex() const
{
    if (!m_timed)
        return -1;
    if (m_framesPerStep > 0)
        return int64_t((m_delivered - m_firstDelivered) / m_framesPerStep);
    const double seconds = std::chrono::duration<double>(m_frameTime - m_firstFrameTime - m_paused).count();
    return std::max<int64_t>(0, int64_t(std::llround(seconds * m_stepsPerSecond)));
}

bool CRecordingController::AddImageToBufferedSink()
{
    if (m_state != ERecordingState::Started)
        return false;
    QMutexLocker lock(&m_imageMutex);
    QMutexLocker counting(&m_countMutex);
    // A frame is taken once: a sampling tick that finds no newer frame
    // adds nothing (the video holds the frame until the next).
    if (!m_grabResult.IsValid() || m_addingBlocked || m_currentSelected)
        return false;
    m_currentSelected = true;
    ++m_selected;
    try {
        m_writerCallee->frameBytes = m_grabResult->GetPayloadSize();
        const bool queued = m_sink->Add(m_grabResult, frameIndex());
        if (queued) {
            ++m_accepted;
        } else {
            ++m_refused;
            tellRefused();
        }
        return queued;
    } catch (const std::bad_alloc& e) {
        m_addingBlocked = true;
        // The kind goes to standard error; the user reads what happened.
        Core::Logging::failureText(e, "recording");
        fail(tr("The recording was stopped: there was not enough memory to queue the next frame."), QString());
    } catch (...) {
        m_addingBlocked = true;
        fail(tr("An error occurred during recording. Frame could not be placed into buffer. The recording was "
                "stopped."),
             QString());
    }
    return false;
}

void CRecordingController::tellRefused()
{
    // A write that has not returned for long is a disk that does not
    // answer (it stalls, or hangs on an error); other refusals are a writer
    // behind the camera, whatever it spends its time on.
    const int64_t writing = m_writer->GetMillisecondsInDiskWrite();
    if (writing >= StalledDiskMilliseconds) {
        m_slowRefusals = 0;
        if (m_stalledDiskTold)
            return;
        m_stalledDiskTold = true;
        const QString folder = QDir::toNativeSeparators(QFileInfo(m_baseFileName).absolutePath());
        Core::Logging::log(Core::Logging::ELogLevel::Warning,
                           tr("The disk of the folder %1 does not answer: a write to it has not returned for %n "
                              "seconds. The frames chosen for the recording are dropped while its queue is full; the "
                              "recording goes on when the disk answers again.",
                              nullptr, int(writing / 1000))
                               .arg(folder),
                           m_cameraName);
        return;
    }
    if (m_slowRefusals++ == 0)
        m_writtenAtRefusal = m_sink->GetWrittenBuffers();
    tellSlowWriter();
}

void CRecordingController::tellSlowWriter()
{
    QMutexLocker counting(&m_countMutex);
    if (m_slowWriterTold || m_slowRefusals < SlowWriterDrops)
        return;
    // Refusals while one write to the disk is under way and nothing has
    // been written since the first of them may be a disk that stalls: that
    // is told once the write returns (the writer was slow) or has not
    // returned for long (the disk does not answer).
    if (m_sink->isRunning() && m_writer->GetMillisecondsInDiskWrite() > 0
        && m_sink->GetWrittenBuffers() == m_writtenAtRefusal)
        return;
    m_slowWriterTold = true;
    Core::Logging::log(Core::Logging::ELogLevel::Warning,
                       tr("The recording cannot keep up with the camera: the frames chosen for it come faster than "
                          "they can be written, and those that find the queue full are dropped. A longer sampling "
                          "interval or a smaller image keeps them all."),
                       m_cameraName);
}

void CRecordingController::stopRecording()
{
    {
        QMutexLocker lock(&m_stateMutex);
        if (m_state == ERecordingState::Stopped || m_state == ERecordingState::StoppingWaitingForQueueEmptied)
            return;
    }
    markStopTime();
    m_imageController->Stop();
    if (m_sink->GetQueuedCount() > 0 && m_sink->RegisterQueueEmptyProgressCallee(this)) {
        SetState(ERecordingState::StoppingWaitingForQueueEmptied);
        return;
    }
    SetState(ERecordingState::Stopped);
    stopStatisticsTimer();
    makeOptionsEditable();
}

void CRecordingController::QueueEmptyProgress(unsigned long remaining)
{
    if (remaining != 0) {
        emit waitingForQueueEmptied();
        return;
    }
    SetState(ERecordingState::Stopped);
    makeOptionsEditable();
    stopStatisticsTimer();
}

void CRecordingController::ForceStop()
{
    {
        QMutexLocker lock(&m_imageMutex);
        if (m_state == ERecordingState::Stopped)
            return;
    }
    markStopTime();
    SetState(ERecordingState::Stopped);
    stopStatisticsTimer();
    makeOptionsEditable();
}

bool CRecordingController::shutDown(bool warn)
{
    beginShutDown();
    return completeShutDown(QDeadlineTimer(FinishMilliseconds), warn);
}

void CRecordingController::beginShutDown()
{
    QMutexLocker lock(&m_imageMutex);
    m_imageController->Stop();
    markStopTime();
    // The video ends with the last frame the camera delivered: frames
    // dropped at the end keep their time, and a camera that fell silent
    // before the stop adds no frozen stretch.
    if (m_timed && m_selected > 0)
        m_sink->setEndFrameIndex(m_lastFrameIndex + 1);
    // The writer thread writes what is queued, finishes the file and ends;
    // nothing waits here.
    m_sink->beginFinish();
}

quint64 CRecordingController::framesLeft() const { return m_sink->isRunning() ? m_sink->GetQueuedCount() : 0; }

void CRecordingController::discardQueued()
{
    QMutexLocker counting(&m_countMutex);
    const uint64_t discarded = m_sink->discard();
    // Once discarded, the queue stays as it was (the writer thread takes no
    // more frames): its frames are counted once.
    if (m_queueDiscarded)
        return;
    m_queueDiscarded = true;
    // After a failed write they were lost with it, and are told so.
    if (*m_failure == EFailure::None)
        m_accepted -= std::min<uint64_t>(discarded, m_accepted);
}

bool CRecordingController::completeShutDown(QDeadlineTimer deadline, bool warn, int graceMilliseconds)
{
    QMutexLocker lock(&m_imageMutex);
    if (m_shutDown)
        return true;
    // A recording ended without waiting for its queue (the viewer quits,
    // the camera is lost) still writes what is queued, within the bound;
    // the rest counts as dropped. The file is finished only once the
    // writer thread has left the writer.
    // (A failed write leaves its queue behind too.)
    const bool ended = m_sink->wait(deadline);
    discardQueued();
    if (!ended)
        m_sink->wait(QDeadlineTimer(graceMilliseconds));
    // Frames dropped while the writer could not keep up are told before
    // the summary counts them.
    tellSlowWriter();
    const QString category = m_cameraName;
    const GenICam::gcstring file = m_writer->GetFileName();
    const QString name = QDir::toNativeSeparators(file.empty() ? m_baseFileName : QString::fromUtf8(file.c_str()));
    if (m_sink->isRunning()) {
        // The file holds the frames written to it so far and plays with them.
        Core::Logging::log(Core::Logging::ELogLevel::Warning,
                           tr("The recording %1 could not be finished: a write to its disk has not returned. It "
                              "holds %n frames so far. The file is closed once the write returns.",
                              nullptr, int(m_writer->GetCountOfKeptImages()))
                               .arg(name),
                           category);
        tellOutcomeOnceFinished(warn);
        m_grabResult.Release();
        return false;
    }
    m_shutDown = true;
    // A recording that never started has no file to tell of.
    if (!m_opened) {
        m_grabResult.Release();
        return true;
    }
    tellOutcome(m_writer, m_sink, m_baseFileName, summaryCounts(), warn, m_state == ERecordingState::Error, category);
    m_grabResult.Release();
    return true;
}

void CRecordingController::tellOutcomeOnceFinished(bool warn)
{
    // The recording has ended: its counts are final. What the file holds
    // is told from the writer thread as it ends, once the write has returned
    // and the file is finished, whether or not this controller is still
    // there and events are served then (the viewer may be closing).
    if (m_outcomePending || !m_opened)
        return;
    m_outcomePending = true;
    IMediaWriter* writer = m_writer;
    CBufferedImageSink* sink = m_sink;
    const SSummaryCounts counts = summaryCounts();
    const QString base = m_baseFileName;
    const QString category = m_cameraName;
    const bool failed = m_state == ERecordingState::Error;
    // The write that returns may fail, with this controller or after it:
    // the summary tells how the frames were lost as it is told.
    const std::shared_ptr<std::atomic<EFailure>> failure = m_failure;
    auto told = std::make_shared<std::atomic<bool>>(false);
    const auto tell = [=] {
        if (told->exchange(true))
            return;
        SSummaryCounts now = counts;
        now.failure = *failure;
        tellOutcome(writer, sink, base, now, warn, failed, category);
    };
    // The sink and the writer go only after the thread has ended.
    connect(sink, &QThread::finished, sink, tell, Qt::DirectConnection);
    if (sink->isFinished())
        tell();
}

CRecordingController::SSummaryCounts CRecordingController::summaryCounts() const
{
    QMutexLocker counting(&m_countMutex);
    SSummaryCounts counts;
    counts.delivered = m_delivered;
    counts.accepted = m_accepted;
    counts.dropped = framesDropped();
    counts.skipped = framesSkipped();
    counts.failure = *m_failure;
    return counts;
}

void CRecordingController::tellOutcome(IMediaWriter* writer, CBufferedImageSink* sink, const QString& baseFileName,
                                       const SSummaryCounts& counts, bool warn, bool failed, const QString& category)
{
    // The writer thread has finished the file (or kept what a failure left
    // of it): what it holds is told as it is on the disk.
    const auto log = [&](const QString& text) {
        Core::Logging::log(warn ? Core::Logging::ELogLevel::Warning : Core::Logging::ELogLevel::Info, text, category);
    };
    const GenICam::gcstring file = writer->GetFileName();
    const QString name = QDir::toNativeSeparators(file.empty() ? baseFileName : QString::fromUtf8(file.c_str()));
    const QString closeError = QString::fromLocal8Bit(sink->closeError().c_str());
    if (!closeError.isEmpty() && !failed)
        Core::Logging::logCritical(tr("The recording file %1 could not be finished: %2").arg(name, closeError),
                                   category);
    const int64_t frames = writer->GetCountOfKeptImages();
    const QString path = QString::fromUtf8(file.c_str());
    if (frames == 0 && !file.empty()) {
        // A file without a frame plays nowhere: it is not kept.
        if (QFileInfo::exists(path))
            QFile::remove(path);
        log(QFileInfo::exists(path)
                ? tr("The recording %1 received no frames; its file could not be removed.").arg(name)
                : tr("The recording %1 received no frames. No file was kept.").arg(name));
    } else {
        log(summaryText(name, frames, writer->GetCountOfUnconfirmedImages(), counts));
    }
}

QString CRecordingController::unconfirmedText(int64_t unconfirmed)
{
    return tr("%n more were written but may be missing.", nullptr,
              int(std::min<int64_t>(unconfirmed, int64_t(INT_MAX))));
}

QString CRecordingController::summaryText(const QString& name, int64_t frames, int64_t unconfirmedFrames,
                                          const SSummaryCounts& counts)
{
    // Every frame the camera delivered is told once: in the file, written
    // to it but not confirmed by the disk before it failed, dropped (never
    // arrived, arrived incomplete, refused by the full queue), skipped by
    // the sampling, or taken for the file but lost when the writing failed
    // (queued, inside the encoder, in the fragment not yet written).
    const uint64_t kept = uint64_t(std::max<int64_t>(0, frames));
    const uint64_t accepted = counts.accepted;
    const uint64_t unconfirmed =
        std::min(uint64_t(std::max<int64_t>(0, unconfirmedFrames)), accepted > kept ? accepted - kept : 0);
    const uint64_t lost = accepted > kept + unconfirmed ? accepted - kept - unconfirmed : 0;
    const auto count = [](uint64_t n) { return int(std::min<uint64_t>(n, uint64_t(INT_MAX))); };
    QStringList parts{tr("%n were dropped", nullptr, count(counts.dropped))};
    if (const uint64_t skipped = counts.skipped)
        parts << tr("%n were skipped by the chosen sampling", nullptr, count(skipped));
    if (lost > 0) {
        switch (counts.failure) {
        case EFailure::Disk:
            parts << tr("%n were lost when the disk failed", nullptr, count(lost));
            break;
        case EFailure::DiskFull:
            parts << tr("%n were lost when the disk was full", nullptr, count(lost));
            break;
        case EFailure::Writer:
            parts << tr("%n were lost when the recording failed", nullptr, count(lost));
            break;
        case EFailure::None:
            parts << tr("%n were lost when the file could not be finished", nullptr, count(lost));
            break;
        }
    }
    QString list = parts.takeLast();
    if (!parts.isEmpty())
        list = tr("%1 and %2").arg(parts.join(tr(", ")), list);
    QString text = tr("The recording %1 holds %n frames.", nullptr, count(kept)).arg(name) + QLatin1Char(' ');
    if (unconfirmed > 0)
        text += unconfirmedText(int64_t(unconfirmed)) + QLatin1Char(' ');
    return text + tr("Of the %n frames the camera delivered, %1.", nullptr, count(counts.delivered)).arg(list);
}

CDiskSpaceGuard::EState CRecordingController::diskState(const QString& baseFileName, uint64_t bytes,
                                                        bool afterFailedWrite)
{
    const GenICam::gcstring base(baseFileName.toUtf8().constData());
    const CDiskSpaceGuard::EState state =
        afterFailedWrite ? CDiskSpaceGuard::StateAfterFailedWrite(base, bytes) : CDiskSpaceGuard::StateOf(base, bytes);
    if (state == CDiskSpaceGuard::EState::Writable && CDiskSpaceGuard::IsFull(base))
        return CDiskSpaceGuard::EState::Full;
    return state;
}

QString CRecordingController::diskProblem(uint64_t bytes, bool afterFailedWrite, bool* full) const
{
    return diskProblemOf(m_baseFileName, bytes, afterFailedWrite, full);
}

QString CRecordingController::diskProblemOf(const QString& baseFileName, uint64_t bytes, bool afterFailedWrite,
                                            bool* full)
{
    const GenICam::gcstring base(baseFileName.toUtf8().constData());
    const QString folder = QDir::toNativeSeparators(QFileInfo(baseFileName).absolutePath());
    const CDiskSpaceGuard::EState state = diskState(baseFileName, bytes, afterFailedWrite);
    if (full)
        *full = state == CDiskSpaceGuard::EState::Full;
    switch (state) {
    case CDiskSpaceGuard::EState::ReadOnly:
        return tr("The disk of the folder %1 is read-only.").arg(folder);
    case CDiskSpaceGuard::EState::NoFileEntries:
        return tr("The disk of the folder %1 can take no more files: it has no free file entries (inodes) left.")
            .arg(folder);
    case CDiskSpaceGuard::EState::Full: {
        const uint64_t available = CDiskSpaceGuard::AvailableBytes(base);
        const uint64_t reserve = std::max<uint64_t>(CDiskSpaceGuard::ReserveBytes(), 1 << 20);
        // Full only where not a MiB is left; otherwise the recording's
        // reserve (and the room for the next frames) is what is missing.
        if (available < (1 << 20))
            return tr("The disk is full. %1 MiB are free in %2; a recording keeps at least %3 MiB free to finish "
                      "its file.")
                .arg(available >> 20)
                .arg(folder)
                .arg(reserve >> 20);
        if (bytes == 0 || available < reserve)
            return tr("Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and "
                      "a recording keeps at least %3 MiB free to finish its file.")
                .arg(folder)
                .arg(available >> 20)
                .arg(reserve >> 20);
        // Beyond the reserve, too little for the frames to come.
        return tr("Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and a "
                  "recording keeps %3 MiB free to finish its file, beside room for the next frames (%4 MiB).")
            .arg(folder)
            .arg(available >> 20)
            .arg(reserve >> 20)
            .arg((bytes + (1 << 20) - 1) >> 20);
    }
    case CDiskSpaceGuard::EState::Failing:
        return tr("The disk of the folder %1 fails: it refuses to write (input/output error).").arg(folder);
    case CDiskSpaceGuard::EState::Writable:
        break;
    }
    return QString();
}

QString CRecordingController::keptTextOf(IMediaWriter* writer)
{
    // Told from the writer thread once it has closed the writer: the files
    // hold what they will hold.
    const int64_t kept = writer->GetCountOfKeptImages();
    // Frames the disk did not confirm before it failed are named apart:
    // they may be on it or not.
    const int64_t unconfirmed = writer->GetCountOfUnconfirmedImages();
    const QString more = unconfirmed > 0 ? QLatin1Char(' ') + unconfirmedText(unconfirmed) : QString();
    const GenICam::gcstring file = writer->GetFileName();
    const QString path = QString::fromUtf8(file.c_str());
    const bool exists = !file.empty() && QFileInfo::exists(path);
    if (file.empty()) {
        QString text = kept > 0
            ? tr("The recording was stopped; the %n images written until then have been kept.", nullptr, int(kept))
                + more
            : unconfirmed > 0 ? tr("The recording was stopped; the %n images written could not be confirmed on the "
                                   "disk and may be missing.",
                                   nullptr, int(unconfirmed))
                              : tr("The recording was stopped; no image had been written.");
        // A partial image that the disk did not let go stays hidden in the
        // folder: the user is told where.
        const GenICam::gcstring leftover = writer->GetLeftoverFile();
        if (!leftover.empty())
            text += QLatin1Char(' ')
                + tr("The partial file %1 of the image being written could not be removed from the disk.")
                      .arg(QDir::toNativeSeparators(QString::fromUtf8(leftover.c_str())));
        return text;
    }
    if (kept == 0 && unconfirmed > 0 && exists)
        return tr("The recording was stopped; the %n frames written could not be confirmed on the disk and may be "
                  "missing.",
                  nullptr, int(unconfirmed));
    const QString name = QDir::toNativeSeparators(path);
    if (kept > 0 && exists)
        return tr("The recording was stopped; its file %1 keeps the %n frames written until then and plays with "
                  "them.",
                  nullptr, int(kept))
                   .arg(name)
            + more;
    if (exists)
        return tr("The recording was stopped; no frame had been written to its file %1, which could not be removed.")
            .arg(name);
    return tr("The recording was stopped; no frame had been written, and no file was left.");
}

void CRecordingController::writeFailed(const char* text, QString problem, bool diskFull, const QString& kept)
{
    *m_failure = problem.isEmpty() ? EFailure::Writer : diskFull ? EFailure::DiskFull : EFailure::Disk;
    const QString detail = QString::fromLocal8Bit(text ? text : "");
    if (problem.isEmpty()) {
        const GenICam::gcstring file = m_writer->GetFileName();
        problem = tr("A frame could not be written to %1%2")
                      .arg(QDir::toNativeSeparators(file.empty() ? m_baseFileName : QString::fromUtf8(file.c_str())),
                           detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detail);
        if (!problem.endsWith(QLatin1Char('.')))
            problem += QLatin1Char('.');
    }
    fail(problem + QLatin1Char(' ') + kept, detail);
}

void CRecordingController::FileLimitReached()
{
    *m_failure = EFailure::Writer;
    fail(tr("An error occurred during recording. Maximum AVI file size has been reached. The recording was stopped."),
         QString());
}

void CRecordingController::fatalError(const char* text, const QString& disk, bool diskFull, const QString& kept)
{
    const QString detail = QString::fromLocal8Bit(text ? text : "");
    // A writer that failed for want of a disk says so.
    if (!disk.isEmpty()) {
        writeFailed(text, disk, diskFull, kept);
        return;
    }
    *m_failure = EFailure::Writer;
    if (m_options && m_options->isCompressionEnabled())
        fail(tr("An error occurred during recording. The codec reported a fatal error. The recording was "
                "stopped.\n\nTry another codec or change the pixel format or image size."),
             detail);
    else
        fail(tr("An unknown fatal error occurred during recording. The recording was stopped."), detail);
}

void CRecordingController::UpdateStatistics()
{
    const ERecordingState state = m_state;
    if (state == ERecordingState::Stopped || state == ERecordingState::Error)
        return;
    m_statistics.imagesWritten = quint64(std::max<int64_t>(0, m_sink->GetWrittenBuffers()));
    m_statistics.imagesInFile = quint64(std::max<int64_t>(0, m_writer->GetCountOfKeptImages()));
    m_statistics.imagesQueued = m_sink->GetQueuedCount();
    m_statistics.queueCapacity = quint64(std::max<int64_t>(0, m_sink->GetCapacity()));
    m_statistics.queueUsage = m_sink->GetUsage();
    {
        // One reading of the counts: a frame being queued is not dropped.
        QMutexLocker counting(&m_countMutex);
        m_statistics.framesDropped = framesDropped();
        m_statistics.framesSkipped = framesSkipped();
        // Nor is a frame skipped that waits for the sampling's next tick.
        if (m_statistics.framesSkipped > 0 && m_grabResult.IsValid() && !m_currentSelected
            && m_imageController->OffersLater())
            --m_statistics.framesSkipped;
    }
    m_statistics.state = state;
    tellSlowWriter();
}

uint64_t CRecordingController::framesDropped() const
{
    // Frames that never arrived or arrived incomplete, and frames the
    // sampling chose that the queue could not take or write.
    const uint64_t selected = m_selected;
    const uint64_t accepted = m_accepted;
    return m_lost + (std::max(selected, accepted) - accepted);
}

uint64_t CRecordingController::framesSkipped() const
{
    // The frames the chosen sampling leaves out on purpose.
    const uint64_t taken = m_lost + m_selected;
    const uint64_t delivered = m_delivered;
    return std::max(delivered, taken) - taken;
}

CRecordingController::Statistics CRecordingController::GetStatistics() const { return m_statistics; }

bool CRecordingController::writesSequence() const { return m_writer->GetFileName().empty(); }

bool CRecordingController::IsRecordingModeAutomaticStop() const { return m_imageController->IsLimited(); }

void CRecordingController::onUpdateStatisticsTimer()
{
    UpdateStatistics();
    // What the files hold: a video's frames count once their fragment is
    // written, so the count is what a failing disk leaves.
    m_statusInfo.recordedFrames = m_statistics.imagesInFile;
    m_statusInfo.queuedImages = m_statistics.imagesQueued;
    m_statusInfo.bufferCapacity = m_statistics.queueCapacity;
    m_statusInfo.bufferUsage = m_statistics.queueUsage;
    m_statusInfo.droppedFrames = m_statistics.framesDropped;
    m_statusInfo.skippedFrames = m_statistics.framesSkipped;
    m_statusInfo.state = m_statistics.state;
    if (m_statusBar)
        m_statusBar->update(&m_statusInfo);
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
