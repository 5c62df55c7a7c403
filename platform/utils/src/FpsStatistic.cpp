#include "Utils/FpsStatistic.h"

FpsStatistic::FpsStatistic(std::chrono::milliseconds window) : m_window(window) {}

void FpsStatistic::addSample(uint64_t bytes) { addSample(bytes, Clock::now()); }

void FpsStatistic::addNoSample() { addNoSample(Clock::now()); }

void FpsStatistic::addSample(uint64_t bytes, Clock::time_point now)
{
    m_started = true;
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
    prune();
}

// The newest sample at or before the window's start stays: the rate is
// measured from it, so that frames that arrive a little early or late
// neither add a frame to the window nor take one away.
void FpsStatistic::prune()
{
    while (m_samples.size() >= 2 && m_latest - m_samples[1].time >= m_window)
        m_samples.pop_front();
}

void FpsStatistic::computeResult(double& fps, uint64_t& bps) const
{
    fps = 0.0;
    bps = 0;
    if (!m_started || m_samples.empty())
        return;
    // The first sample (the one before the window, or the stream's first
    // while it is younger than the window) only opens the interval: the
    // frames after it, and their bytes, over the time since it. A single
    // frame therefore gives no rate yet rather than one frame per instant,
    // and a stream that stops shows a falling rate.
    uint64_t bytes = 0;
    for (const auto& s : m_samples)
        bytes += s.bytes;
    bytes -= m_samples.front().bytes;
    const double frames = double(m_samples.size() - 1);
    const double span = std::chrono::duration<double>(m_latest - m_samples.front().time).count();
    if (frames <= 0 || span <= 0)
        return;
    fps = frames / span;
    bps = static_cast<uint64_t>(double(bytes) / span);
}

void FpsStatistic::reset()
{
    m_samples.clear();
    m_started = false;
}
