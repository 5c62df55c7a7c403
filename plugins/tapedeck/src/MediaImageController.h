#pragma once

#include "Tapedeck/RecordingOptions.h"

#include <QObject>
#include <QThread>

#include <functional>

class QTimer;

namespace Plugin {
namespace Tapedeck {
namespace Internal {

// Decides which frames go into a recording and when it stops by itself.
class IMediaImageController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~IMediaImageController() override = default;

    // The recording received its first frame.
    virtual void Start() = 0;
    // Select no more images.
    virtual void Stop() = 0;
    // A new frame is the current one.
    virtual void OnFrameAvailable() = 0;
    // A stop limit counted in images is in force.
    virtual bool IsLimited() const = 0;
    // The current frame may still be taken later (by a sampling timer);
    // otherwise a frame is taken or left as it arrives.
    virtual bool OffersLater() const { return false; }
    // The callback queues the current image and answers whether it was taken.
    virtual void RegisterImageSelectedCallback(const std::function<bool()>& callback) = 0;
    virtual void DeregisterImageSelectedCallback(const std::function<bool()>& callback) = 0;

signals:
    void requestStopRecording();
};

// Every N-th frame, or the newest frame every N time units, with an
// optional stop after a number of images or a time. The object lives in a
// worker thread of its own, where its timers run.
class CTimeUnitMediaImageController : public IMediaImageController
{
    Q_OBJECT
public:
    CTimeUnitMediaImageController(bool stopLimitEnabled, ETimeUnit stopUnit, int stopLimit, ETimeUnit sampleUnit,
                                  int sampleRate);
    ~CTimeUnitMediaImageController() override;

    void Start() override;
    void Stop() override;
    void OnFrameAvailable() override;
    bool IsLimited() const override;
    bool OffersLater() const override { return isTimeUnit(m_sampleUnit) && m_running; }
    void RegisterImageSelectedCallback(const std::function<bool()>& callback) override;
    void DeregisterImageSelectedCallback(const std::function<bool()>& callback) override;

    bool IsLimitReached() const;
    // Milliseconds of count units, computed in 64 bits; Frames (and any
    // unknown unit) give 1,000.
    static int64_t GetPosixTimeDuration(ETimeUnit unit, int count);
    // A duration as a timer interval: clamped to 1 .. INT_MAX ms (about
    // 24.8 days), so a long setting never wraps into a short interval.
    static int TimerInterval(int64_t milliseconds);

private slots:
    void SetupTimers();
    void onSampleTimerElapsed();
    void onStopTimerElapsed();

private:
    static bool isTimeUnit(ETimeUnit unit) { return unit != ETimeUnit::Frames; }
    void SelectImage();
    void CheckLimit();

    std::function<bool()> m_callback;
    const bool m_stopLimitEnabled;
    const ETimeUnit m_stopUnit;
    const int m_stopLimit;
    const ETimeUnit m_sampleUnit;
    const int m_sampleRate;
    int m_framesSeen = 0;
    int m_imagesSelected = 0;
    QTimer* m_sampleTimer = nullptr;
    QTimer* m_stopTimer = nullptr;
    QThread m_thread;
    std::atomic<bool> m_timeLimitReached{false};
    std::atomic<bool> m_running{false};
    const int m_imageLimit;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
