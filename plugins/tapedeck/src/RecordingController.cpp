#include "RecordingController.h"

#include "MediaImageController.h"
#include "MediaWriters.h"

#include <Diarist/Logging.h>

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Plugin {
namespace Tapedeck {
namespace Internal {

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
    m_sink->RegisterWriteFrameFailedCallee(this);
    connect(m_imageController, &IMediaImageController::requestStopRecording, this,
            &CRecordingController::stopRecording);
    m_imageController->RegisterImageSelectedCallback([this] { return AddImageToBufferedSink(); });
    connect(&m_statisticsTimer, &QTimer::timeout, this, &CRecordingController::onUpdateStatisticsTimer);
}

CRecordingController::~CRecordingController()
{
    m_statisticsTimer.stop();
    // The sink waits for its thread, so the writer is idle when it goes;
    // the writer finishes its file when it is deleted.
    delete m_sink;
    delete m_writer;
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
    {
        QMutexLocker lock(&m_imageMutex);
        // The playback rate, automatic or fixed, is the video's frame rate;
        // the frames keep the time they arrived at.
        m_timed = m_options && m_options->getFpsPlaybackRate() > 0;
        m_playbackRate = m_options ? m_options->getFpsPlaybackRate() : 25.0;
        m_paused = Clock::duration(0);
        m_stopMarked = false;
        m_lastFrameId = 0;
        m_delivered = 0;
        m_accepted = 0;
    }
    try {
        m_writer->Open(GenICam::gcstring(m_baseFileName.toUtf8().constData()));
        SetState(ERecordingState::Started);
        QMutexLocker lock(&m_imageMutex);
        m_firstFramePending = true;
    } catch (const GenICam::RuntimeException& e) {
        fail(QString::fromLatin1(e.GetDescription()), QString::fromLatin1(e.what()));
    } catch (const GenICam::InvalidArgumentException& e) {
        fail(QString::fromLatin1(e.GetDescription()), QString::fromLatin1(e.what()));
    } catch (...) {
        fail(tr("Recording could not be started because an unknown error occurred."), QString());
    }
    m_statisticsTimer.start(200);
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
            m_lastFrameId = 0; // frames during the pause are not missed ones
        }
    }
    SetState(pause ? ERecordingState::Paused : ERecordingState::Started);
}

void CRecordingController::onCameraBufferAvailable(const Zelto::CGrabResultPtr& grabResult)
{
    if (m_state != ERecordingState::Started || !grabResult.IsValid())
        return;
    QMutexLocker lock(&m_imageMutex);
    const Clock::time_point now = m_now();
    // Frames the camera sent that never reached the recorder (its buffers
    // were all taken, the link lost them) count as dropped too.
    const uint64_t id = grabResult->GetBlockID();
    uint64_t missed = 0;
    if (m_lastFrameId != 0 && id > m_lastFrameId + 1 && id - m_lastFrameId < (1u << 20))
        missed = id - m_lastFrameId - 1;
    m_lastFrameId = id;
    m_delivered += missed + 1;
    m_grabResult = grabResult;
    m_frameTime = now;
    if (m_firstFramePending) {
        m_firstFramePending = false;
        m_firstFrameTime = now;
        m_imageController->Start();
    }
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
    const double seconds = std::chrono::duration<double>(m_frameTime - m_firstFrameTime - m_paused).count();
    return std::max<int64_t>(0, int64_t(std::llround(seconds * m_playbackRate)));
}

bool CRecordingController::AddImageToBufferedSink()
{
    if (m_state != ERecordingState::Started)
        return false;
    QMutexLocker lock(&m_imageMutex);
    if (!m_grabResult.IsValid() || m_addingBlocked)
        return false;
    try {
        const bool queued = m_sink->Add(m_grabResult, frameIndex());
        if (queued)
            ++m_accepted;
        return queued;
    } catch (const std::bad_alloc& e) {
        m_addingBlocked = true;
        fail(tr("The recording was stopped due to insufficient memory. Detail: %1").arg(QString::fromLatin1(e.what())),
             QString());
    } catch (...) {
        m_addingBlocked = true;
        fail(tr("An error occurred during recording. Frame could not be placed into buffer. The recording was "
                "stopped."),
             QString());
    }
    return false;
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

void CRecordingController::shutDown()
{
    QMutexLocker lock(&m_imageMutex);
    m_imageController->Stop();
    // A recording ended without waiting for its queue (the viewer quits,
    // the camera is lost) still writes what is queued, within a bound; the
    // rest counts as dropped. The writer thread has left the writer when
    // this returns: only then is the file finished.
    const uint64_t discarded = m_sink->finish(FinishMilliseconds);
    m_accepted -= std::min<uint64_t>(discarded, m_accepted);
    // The video ends where the recording was stopped: the last frame
    // lasts until then, so frames dropped at the end keep their time.
    if (m_timed && m_delivered > 0) {
        markStopTime();
        const double seconds = std::chrono::duration<double>(m_stopTime - m_firstFrameTime - m_paused).count();
        m_writer->SetEndFrameIndex(std::max(frameIndex() + 1, int64_t(std::llround(seconds * m_playbackRate))));
    }
    if (m_writer->IsOpen()) {
        try {
            const GenICam::gcstring file = m_writer->GetFileName();
            const QString name = file.empty() ? m_baseFileName : QString::fromUtf8(file.c_str());
            m_writer->Close();
            Core::Logging::logInfo(tr("The recording %1 holds %2 frames. Of the %3 frames the camera delivered, %4 "
                                      "were dropped.")
                                       .arg(QDir::toNativeSeparators(name))
                                       .arg(m_writer->GetCountOfAddedImages())
                                       .arg(quint64(m_delivered))
                                       .arg(framesDropped()),
                                   m_cameraName);
        } catch (const std::exception& e) {
            Core::Logging::logCritical(tr("The recording file %1 could not be finished: %2")
                                           .arg(m_baseFileName, QString::fromLocal8Bit(e.what())),
                                       m_cameraName);
        }
    }
    m_grabResult.Release();
}

void CRecordingController::WriteFrameFailed(const char* text)
{
    const QString detail = QString::fromLatin1(text ? text : "");
    if (CDiskSpaceGuard::IsFull(m_baseFileName.toUtf8().constData()))
        fail(tr("The disk is full. The recording was stopped; the frames recorded until then have been kept."), detail);
    else
        fail(tr("An error occurred during recording. Frame could not be written from buffer to disk. The recording "
                "was stopped."),
             detail);
}

void CRecordingController::FileLimitReached()
{
    fail(tr("An error occurred during recording. Maximum AVI file size has been reached. The recording was stopped."),
         QString());
}

void CRecordingController::FatalErrorOccured(const char* text)
{
    const QString detail = QString::fromLatin1(text ? text : "");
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
    m_statistics.imagesQueued = m_sink->GetQueuedCount();
    m_statistics.queueCapacity = quint64(std::max<int64_t>(0, m_sink->GetCapacity()));
    m_statistics.framesDropped = framesDropped();
    m_statistics.state = state;
}

uint64_t CRecordingController::framesDropped() const
{
    // Whatever the camera delivered and the queue did not take: queue full,
    // frames the sampling leaves aside, frames that never arrived.
    const uint64_t delivered = m_delivered;
    const uint64_t accepted = m_accepted;
    return std::max(delivered, accepted) - accepted;
}

CRecordingController::Statistics CRecordingController::GetStatistics() const { return m_statistics; }

bool CRecordingController::IsRecordingModeAutomaticStop() const { return m_imageController->IsLimited(); }

void CRecordingController::onUpdateStatisticsTimer()
{
    UpdateStatistics();
    m_statusInfo.recordedFrames = m_statistics.imagesWritten;
    m_statusInfo.queuedImages = m_statistics.imagesQueued;
    m_statusInfo.bufferCapacity = m_statistics.queueCapacity;
    m_statusInfo.droppedFrames = m_statistics.framesDropped;
    m_statusInfo.state = m_statistics.state;
    if (m_statusBar)
        m_statusBar->update(&m_statusInfo);
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
