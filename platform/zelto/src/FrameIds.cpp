#include <Zelto/FrameIds.h>

#include "GrabSession.h"

#include <algorithm>

namespace Zelto {

CFrameIdFollower::SStep CFrameIdFollower::Classify(uint64_t id, bool shortIds, uint64_t timestamp) const
{
    SStep step;
    if (id == 0 || m_last == 0)
        return step;
    step.steps = Internal::BlockIdSteps(m_last, id, shortIds);
    if (step.steps == 0) {
        step.kind = EStep::Same;
        return step;
    }
    if (step.steps < 0) {
        step.kind = EStep::Behind;
        return step;
    }
    const uint64_t ahead = uint64_t(step.steps);
    step.kind = EStep::Next;
    step.missed = ahead - 1;
    if (ahead == 1)
        return step;
    // The camera's clock may wrap: the time is the step forward on it.
    const int64_t elapsed = int64_t(timestamp - m_lastTime);
    if (timestamp != 0 && m_lastTime != 0 && elapsed > 0 && m_period != UnknownPeriod && m_period > 0) {
        // N ids take at least N frame periods when the frames between them
        // were sent; a restart comes after about one.
        if (double(elapsed) * 2.0 < double(ahead) * double(m_period)) {
            step.kind = EStep::Restart;
            step.missed = 0;
        }
        return step;
    }
    if (!shortIds && step.missed > MaxLostFrames) {
        step.kind = EStep::Restart;
        step.missed = 0;
    }
    return step;
}

void CFrameIdFollower::Take(uint64_t id, uint64_t timestamp, const SStep& step)
{
    if (id == 0) {
        m_last = 0;
        return;
    }
    if (step.kind == EStep::Next && step.steps == 1 && timestamp != 0 && m_lastTime != 0) {
        // A clock that does not move from one frame to the next cannot
        // tell time (0 stays); one that went back (set again) teaches
        // nothing.
        const int64_t elapsed = int64_t(timestamp - m_lastTime);
        if (elapsed >= 0)
            m_period = std::min(m_period, uint64_t(elapsed));
    }
    m_last = id;
    m_lastTime = timestamp;
}

CFrameIdFollower::SStep CFrameIdFollower::Next(uint64_t id, bool shortIds, uint64_t timestamp)
{
    const SStep step = Classify(id, shortIds, timestamp);
    Take(id, timestamp, step);
    return step;
}

void CFrameIdFollower::Reset()
{
    m_last = 0;
    m_lastTime = 0;
    m_period = UnknownPeriod;
}

} // namespace Zelto
