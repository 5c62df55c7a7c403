#pragma once

#include "BufferedImageSink.h"
#include "MediaWriters.h"
#include "RecordingStatusBar.h"

#include "Tapedeck/RecordingOptions.h"
#include "Tapedeck/RecordingState.h"

#include <Zelto/FrameIds.h>
#include <Zelto/GrabResult.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

class IMediaImageController;
class IMediaWriter;

// Runs one recording of one camera: opens the writer on a name made of the
// output folder, the camera name and the start time, lets the sampling
// controller pick frames, queues them in the sink, keeps the statistics for
// the status bar and reports every state change and failure by signal.
class CRecordingController
    : public QObject
    , public CBufferedImageSink::IQueueEmptyProgressCallee
{
    Q_OBJECT
public:
    struct Statistics
    {
        quint64 imagesWritten = 0; // taken by the writer
        quint64 imagesInFile = 0;  // of those, in the files (a video's fragments written)
        quint64 imagesQueued = 0;
        quint64 queueCapacity = 0;
        double queueUsage = 0; // 0..1, the fuller of the queue's bounds (frames, bytes)
        quint64 framesDropped = 0;
        quint64 framesSkipped = 0; // left out by the chosen sampling
        ERecordingState state = ERecordingState::Initializing;
    };

    // Takes over the sampling controller and the writer.
    CRecordingController(QSharedPointer<CRecordingOptions> options, IMediaImageController* imageController,
                         IMediaWriter* writer, QObject* parent = nullptr);
    ~CRecordingController() override;

    void StartRecording(const QString& cameraName);
    void PauseRecording(bool pause);
    void ForceStop();
    // Ends sampling, sink and writer after a stop; the queued frames are
    // written (for at most FinishMilliseconds, the rest dropped), the file
    // is finished and its summary logged here, as a warning when the
    // recording did not end as the user wanted. Answers false when a write
    // did not return in time: the file then stays open until it does.
    bool shutDown(bool warn = false);
    // The same in two steps: the first hands the queue to the writer
    // thread and returns; the second waits for it until the deadline.
    void beginShutDown();
    // Frames still queued when the deadline has passed are dropped; a write
    // in progress then gets graceMilliseconds more to return.
    bool completeShutDown(QDeadlineTimer deadline, bool warn, int graceMilliseconds = 1000);
    // Drops the frames still queued (they count as dropped); the writer
    // thread ends after the frame it is writing.
    void discardQueued();
    static constexpr int FinishMilliseconds = 10000;
    // Frames the queue refused before the recording says once that the
    // writer cannot keep up, or, when a write to the disk has not returned
    // for StalledDiskMilliseconds, that the disk does not answer.
    static constexpr int SlowWriterDrops = 10;
    static constexpr int StalledDiskMilliseconds = 2000;
    // A frame at most this many behind the newest one that was counted as
    // missed came late (a GigE stream has at most 16 frames in flight); any
    // other frame behind the newest is the camera's counter starting again,
    // as is a step ahead that the frames' times tell from a loss
    // (Zelto::CFrameIdFollower).
    static constexpr uint64_t LateFrames = 32;
    // Frames still to be written; true while the writer thread runs.
    quint64 framesLeft() const;
    bool isFinishing() const { return m_sink->isRunning(); }
    // The recording ends because its camera did (or the viewer closes):
    // its summary is then a warning.
    void setEndedUnasked() { m_endedUnasked = true; }
    bool endedUnasked() const { return m_endedUnasked; }
    bool AddImageToBufferedSink();

    ERecordingState GetRecordingState() const { return m_state; }
    ERecordingState GetState() const;
    RecordingStatusBar* getRecordingStatusBar() const { return m_statusBar.data(); }
    Statistics GetStatistics() const;
    void UpdateStatistics();
    bool IsRecordingModeAutomaticStop() const;
    QString baseFileName() const { return m_baseFileName; }
    // The writer makes a file per frame (an image sequence), not one file.
    bool writesSequence() const;

    // The base name of a recording: folder, separator (unless the folder
    // ends with one), the camera name made safe for a file name, "_" and the
    // time as "yyyyMMdd_hhmmsszzz".
    static QString makeBaseFileName(const QString& folder, const QString& cameraName, const QDateTime& time);

    // The clock that times frames, pauses and the stop (steady_clock unless
    // a test puts in its own).
    using Clock = std::chrono::steady_clock;
    void setClock(std::function<Clock::time_point()> now);

    void QueueEmptyProgress(unsigned long remaining) override;

public slots:
    void onCameraBufferAvailable(const Zelto::CGrabResultPtr& grabResult);
    void stopRecording();

signals:
    void stateChanged(Plugin::Tapedeck::ERecordingState state);
    void waitingForQueueEmptied();
    void recordingFailure(QString errorMessage, QString addlInfo);
    void queueEmptied();

private slots:
    void onUpdateStatisticsTimer();

private:
    void SetState(ERecordingState state);
    void fail(const QString& message, const QString& detail);
    void stopStatisticsTimer();
    void makeOptionsEditable();
    int64_t frameIndex() const;
    // Remembers when the recording was stopped (the first time only).
    void markStopTime();
    uint64_t framesDropped() const;
    uint64_t framesSkipped() const;
    // The reason a write failed or a file could not be made, from the state
    // of the disk (after a failed write, as the disk takes a write); empty
    // when the disk is not to blame.
    // With `full`, says whether the disk is full (for the recording).
    QString diskProblem(uint64_t bytes, bool afterFailedWrite = false, bool* full = nullptr) const;
    static QString diskProblemOf(const QString& baseFileName, uint64_t bytes, bool afterFailedWrite, bool* full);
    // Ends the recording after a failed write, with the disk's problem or,
    // where the disk is not to blame, the writer's text, and what the files
    // kept (read by the writer thread).
    void writeFailed(const char* text, QString problem, bool diskFull, const QString& kept);
    void fatalError(const char* text, const QString& disk, bool diskFull, const QString& kept);
    void FileLimitReached();
    // What the writer's files hold after a failure, as the user finds them.
    static QString keptTextOf(IMediaWriter* writer);
    // How the writing ended, when it failed (writer thread): frames taken
    // for the recording but not in its files were lost then.
    enum class EFailure
    {
        None,
        Disk,     // the disk was to blame
        DiskFull, // the disk was full (for the recording)
        Writer    // the writer refused a frame
    };
    // The counts a summary tells, read at once.
    struct SSummaryCounts
    {
        uint64_t delivered = 0;
        uint64_t accepted = 0; // taken by the queue
        uint64_t dropped = 0;
        uint64_t skipped = 0;
        EFailure failure = EFailure::None;
    };
    SSummaryCounts summaryCounts() const;
    // Hears the writer thread's failures, and outlives the controller.
    class CWriterCallee;
    // What keeps the disk of the recording's folder from taking the bytes
    // (a full disk also where less than the reserve is free).
    static CDiskSpaceGuard::EState diskState(const QString& baseFileName, uint64_t bytes, bool afterFailedWrite);
    // Tells what the files hold once the writer thread ends (a write that
    // did not return in time).
    void tellOutcomeOnceFinished(bool warn);
    // The summary of a finished recording that holds frames: what it holds
    // and what became of the other frames the camera delivered.
    static QString summaryText(const QString& name, int64_t frames, int64_t unconfirmedFrames,
                               const SSummaryCounts& counts);
    // Says how many frames were written beyond those kept that the disk
    // did not confirm.
    static QString unconfirmedText(int64_t unconfirmed);
    // Logs what the files of a finished writer hold (a file without a
    // frame is removed), with the counts.
    static void tellOutcome(IMediaWriter* writer, CBufferedImageSink* sink, const QString& baseFileName,
                            const SSummaryCounts& counts, bool warn, bool failed, const QString& category);
    // A frame the queue refused: says once why frames are dropped.
    void tellRefused();
    // Says once that the writer cannot keep up, when the refusals tell so.
    void tellSlowWriter();

    IMediaWriter* m_writer;
    IMediaImageController* m_imageController;
    QSharedPointer<CRecordingOptions> m_options;
    CBufferedImageSink* m_sink = nullptr;
    mutable QRecursiveMutex m_imageMutex;
    mutable QRecursiveMutex m_stateMutex;
    // Guards the frame counts below and the refusals, held while a frame is
    // counted and queued (inside m_imageMutex): one reading of the counts
    // for the statistics.
    mutable QRecursiveMutex m_countMutex;
    Zelto::CGrabResultPtr m_grabResult;
    std::atomic<ERecordingState> m_state{ERecordingState::Initializing};
    Statistics m_statistics;
    QString m_baseFileName;
    QString m_cameraName;
    bool m_firstFramePending = false;
    bool m_addingBlocked = false;
    // The video's time (under m_imageMutex): every frame is placed at its
    // arrival since the first frame, less the pauses, in video frames of
    // m_stepsPerSecond (the playback rate, or fewer for a time-lapse), or,
    // with m_framesPerStep, by the camera frames since the first.
    std::function<Clock::time_point()> m_now = &Clock::now;
    bool m_timed = false;
    double m_playbackRate = 25.0;
    double m_stepsPerSecond = 25.0;
    uint64_t m_framesPerStep = 0;
    uint64_t m_firstDelivered = 0;
    Clock::time_point m_firstFrameTime;
    Clock::time_point m_frameTime;
    Clock::time_point m_pauseStart;
    Clock::duration m_paused{0};
    Clock::time_point m_stopTime;
    int64_t m_lastFrameIndex = 0; // of the newest complete frame
    bool m_stopMarked = false;
    // Frames the camera sent while recording (its frame numbers tell the
    // ones that never arrived) and frames the queue took.
    Zelto::CFrameIdFollower m_frameIds;
    // The frames behind the newest counted as missed that have not come
    // late: bit n for the frame n + 1 behind it (LateFrames of them).
    uint64_t m_missedBehind = 0;
    std::atomic<uint64_t> m_delivered{0};
    std::atomic<uint64_t> m_accepted{0};
    // Of the delivered frames: never arrived or arrived incomplete; chosen
    // by the sampling (each frame once); chosen but refused by the queue.
    std::atomic<uint64_t> m_lost{0};
    std::atomic<uint64_t> m_selected{0};
    std::atomic<uint64_t> m_refused{0};
    bool m_currentSelected = false;
    bool m_slowWriterTold = false;
    bool m_stalledDiskTold = false;
    int m_slowRefusals = 0;         // refused while the disk answered
    int64_t m_writtenAtRefusal = 0; // frames written at the first of them
    // Shared with what outlives the controller: a write that had not
    // returned may fail after it has gone, and the summary told then says so.
    std::shared_ptr<std::atomic<EFailure>> m_failure = std::make_shared<std::atomic<EFailure>>(EFailure::None);
    std::shared_ptr<CWriterCallee> m_writerCallee;
    bool m_shutDown = false;
    bool m_queueDiscarded = false; // the frames still queued were counted as dropped
    bool m_opened = false;         // the writer's file was begun
    // What the files hold is told once the write that did not return does.
    bool m_outcomePending = false;
    std::atomic<bool> m_endedUnasked{false};
    QPointer<RecordingStatusBar> m_statusBar;
    QTimer m_statisticsTimer;
    RecordingStatusBar::StatusInfo m_statusInfo;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
