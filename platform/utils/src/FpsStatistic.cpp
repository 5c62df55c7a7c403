#include "Utils/FpsStatistic.h"

#include <algorithm>

FpsStatistic::FpsStatistic(std::chrono::milliseconds window) : m_window(window) {}

void FpsStatistic::addSample(uint64_t bytes) { addSample(bytes, Clock::now()); }

void FpsStatistic::addNoSample() { addNoSample(Clock::now()); }

void FpsStatistic::addSample(uint64_t bytes, Clock::time_point now)
{
    m_started = true;
    if (now > m_latest)
        m_latest = now;
    m_samples.push_back({now, bytes});
    prune();
}

void FpsStatistic::addNoSample(Clock::time_point now)
{
    if (!m_started)
        return;
    if (now > m_latest)
        m_latest = now;
}

// The frames of the window before the last frame stay, the newest one at or
// before the window's start among them: the rate is measured from it, so
// that frames that arrive a little early or late neither add a frame to the
// window nor take one away. The last few frames stay whatever their age: a
// slow stream is rated over its own periods.
void FpsStatistic::prune()
{
    const Clock::time_point last = m_samples.back().time;
    while (m_samples.size() > KeptFrames && last - m_samples[1].time >= m_window)
        m_samples.pop_front();
}

FpsStatistic::Clock::duration FpsStatistic::period() const
{
    if (m_samples.size() < 2)
        return Clock::duration::zero();
    return (m_samples.back().time - m_samples.front().time) / Clock::rep(m_samples.size() - 1);
}

bool FpsStatistic::computeResult(double& fps, uint64_t& bps) const
{
    fps = 0.0;
    bps = 0;
    if (!m_started || m_samples.size() < MinimumFrames)
        return false;
    using Seconds = std::chrono::duration<double>;
    const double span = Seconds(m_samples.back().time - m_samples.front().time).count();
    if (span <= 0)
        return false;
    const double frames = double(m_samples.size() - 1);
    const double period = span / frames;
    const double gap = Seconds(m_latest - m_samples.back().time).count();
    if (gap <= LatePeriods * period) {
        // The first frame only opens the interval: the frames after it, and
        // their bytes, over the time since it.
        uint64_t bytes = 0;
        for (auto it = m_samples.begin() + 1; it != m_samples.end(); ++it)
            bytes += it->bytes;
        fps = frames / span;
        bps = static_cast<uint64_t>(double(bytes) / span);
        return true;
    }
    // Late: the frames of the horizon before the latest moment, over it. The
    // horizon is the window, or as many periods as the frames kept span.
    const double horizon = std::max(Seconds(m_window).count(), double(KeptFrames) * period);
    const Clock::time_point start = m_latest - std::chrono::duration_cast<Clock::duration>(Seconds(horizon));
    std::size_t inside = 0;
    uint64_t bytes = 0;
    for (const auto& s : m_samples)
        if (s.time > start) {
            ++inside;
            bytes += s.bytes;
        }
    fps = double(inside) / horizon;
    bps = static_cast<uint64_t>(double(bytes) / horizon);
    return true;
}

void FpsStatistic::reset()
{
    m_samples.clear();
    m_latest = Clock::time_point{};
    m_started = false;
}
