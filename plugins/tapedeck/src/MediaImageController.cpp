/*
 * Chooses the frames of a recording by count or by clock and asks for its end through
 * requestStopRecording. Counted sampling is decided in OnFrameAvailable as frames arrive; timed
 * sampling takes one frame in Start and the others when the sample timer fires in the worker
 * thread. Both go through SelectImage, where the registered callback decides whether the image
 * counts, so the callback has to be registered before Start for the first timed frame to be taken.
 */
#include "MediaImageController.h"

#include <QMetaObject>
#include <QTimer>

#include <climits>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

CTimeUnitMediaImageController::CTimeUnitMediaImageController(bool stopLimitEnabled, ETimeUnit stopUnit, int stopLimit,
                                                             ETimeUnit sampleUnit, int sampleRate)
    : IMediaImageController(nullptr)
    , m_stopLimitEnabled(stopLimitEnabled)
    , m_stopUnit(stopUnit)
    , m_stopLimit(stopLimit)
    , m_sampleUnit(sampleUnit)
    , m_sampleRate(sampleRate)
    , m_imageLimit(stopLimitEnabled && stopUnit == ETimeUnit::Frames ? stopLimit : 0)
{
    // Qt moves only objects without a parent to another thread, hence the null parent above.
    // Queued calls and timer events of this object then run in m_thread.
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

CTimeUnitMediaImageController::~CTimeUnitMediaImageController()
{
    // The timers live in the worker thread: they are stopped and deleted
    // there before the thread ends.
    if (m_thread.isRunning()) {
        // Waits until the worker has run the lambda, so the destructor must be called from another
        // thread: in the worker it would wait for itself.
        QMetaObject::invokeMethod(
            this,
            [this] {
                delete m_sampleTimer;
                delete m_stopTimer;
                m_sampleTimer = m_stopTimer = nullptr;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // After the branch above both pointers are null and this does nothing; it counts only when the
    // thread was not running.
    delete m_sampleTimer;
    delete m_stopTimer;
}

void CTimeUnitMediaImageController::RegisterImageSelectedCallback(const std::function<bool()>& callback)
{
    m_callback = callback;
}

void CTimeUnitMediaImageController::DeregisterImageSelectedCallback(const std::function<bool()>&)
{
    m_callback = nullptr;
}

bool CTimeUnitMediaImageController::IsLimited() const { return m_stopLimitEnabled && m_imageLimit > 0; }

bool CTimeUnitMediaImageController::IsLimitReached() const
{
    // m_imageLimit is above 0 only for a limit in frames; a limit in time shows solely through the
    // flag that the stop timer sets.
    return m_stopLimitEnabled && ((m_imageLimit > 0 && m_imagesSelected >= m_imageLimit) || m_timeLimitReached);
}

int64_t CTimeUnitMediaImageController::GetPosixTimeDuration(ETimeUnit unit, int count)
{
    // Widened before the multiplication: 30 days are 2,592,000,000 ms, more than a 32-bit int
    // holds. TimerInterval clamps the result afterwards.
    const int64_t n = count;
    switch (unit) {
    case ETimeUnit::Milliseconds:
        return n;
    case ETimeUnit::Seconds:
        return n * 1000;
    case ETimeUnit::Minutes:
        return n * 60000;
    case ETimeUnit::Hours:
        return n * 3600000;
    case ETimeUnit::Days:
        return n * 86400000;
    default:
        return 1000;
    }
}

int CTimeUnitMediaImageController::TimerInterval(int64_t milliseconds)
{
    if (milliseconds < 1)
        return 1;
    if (milliseconds > INT_MAX)
        return INT_MAX;
    return static_cast<int>(milliseconds);
}

void CTimeUnitMediaImageController::SelectImage()
{
    // An image that the callback turns down does not count towards the limit.
    if (m_callback && m_callback())
        ++m_imagesSelected;
}

void CTimeUnitMediaImageController::CheckLimit()
{
    if (!m_stopLimitEnabled)
        return;
    if (m_imageLimit > 0 && m_imagesSelected >= m_imageLimit)
        emit requestStopRecording();
    else if (m_timeLimitReached)
        emit requestStopRecording();
}

void CTimeUnitMediaImageController::Start()
{
    m_running = true;
    if (isTimeUnit(m_sampleUnit))
        SelectImage(); // a timed recording begins with its first frame
    // A limit of one image can already be reached by the frame taken above; no timer is then set
    // up.
    if (IsLimitReached()) {
        emit requestStopRecording();
        return;
    }
    // Called from another thread, this is queued to the worker, so that the timers are made and
    // started in the thread where they fire.
    QMetaObject::invokeMethod(this, "SetupTimers", Qt::AutoConnection);
}

// The timers keep running; a tick of the sample timer then returns at its check of m_running.
void CTimeUnitMediaImageController::Stop() { m_running = false; }

void CTimeUnitMediaImageController::OnFrameAvailable()
{
    const int n = ++m_framesSeen;
    if (isTimeUnit(m_sampleUnit))
        return;
    // A rate of 3 takes frames 1, 4 and 7, where n % 3 is 1. A rate of 1 needs its own test,
    // because n % 1 is always 0.
    const int rate = m_sampleRate;
    // Frames 1, N+1, 2N+1, ...; a rate of 0 takes the first frame only.
    if (rate == 1 || (rate != 0 && n % rate == 1) || (rate == 0 && n == 1))
        SelectImage();
    CheckLimit();
}

void CTimeUnitMediaImageController::SetupTimers()
{
    // Timers from an earlier Start are kept, and starting them again below begins their intervals
    // anew.
    if (isTimeUnit(m_sampleUnit) && !m_sampleTimer) {
        m_sampleTimer = new QTimer;
        m_sampleTimer->setInterval(TimerInterval(GetPosixTimeDuration(m_sampleUnit, m_sampleRate)));
        connect(m_sampleTimer, &QTimer::timeout, this, &CTimeUnitMediaImageController::onSampleTimerElapsed);
    }
    if (m_stopLimitEnabled && isTimeUnit(m_stopUnit) && !m_stopTimer) {
        m_stopTimer = new QTimer;
        m_stopTimer->setInterval(TimerInterval(GetPosixTimeDuration(m_stopUnit, m_stopLimit)));
        connect(m_stopTimer, &QTimer::timeout, this, &CTimeUnitMediaImageController::onStopTimerElapsed);
    }
    if (m_stopTimer)
        m_stopTimer->start();
    if (m_sampleTimer)
        m_sampleTimer->start();
}

void CTimeUnitMediaImageController::onSampleTimerElapsed()
{
    if (!m_running)
        return;
    SelectImage();
    CheckLimit();
}

void CTimeUnitMediaImageController::onStopTimerElapsed()
{
    m_timeLimitReached = true;
    if (m_stopTimer)
        QMetaObject::invokeMethod(m_stopTimer, "stop");
    if (m_sampleTimer)
        QMetaObject::invokeMethod(m_sampleTimer, "stop");
    emit requestStopRecording();
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
