#include "Utils/FpsStatistic.h"

FpsStatistic::FpsStatistic(std::chrono::milliseconds window) : m_window(window) {}

void FpsStatistic::addSample(uint64_t bytes) { addSample(bytes, Clock::now()); }

void FpsStatistic::addNoSample() { addNoSample(Clock::now()); }

void FpsStatistic::addSample(uint64_t bytes, Clock::time_point now)
{
    if (!m_started) {
        m_started = true;
        m_start = now;
    }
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

void FpsStatistic::prune()
{
    while (!m_samples.empty() && m_latest - m_samples.front().time >= m_window)
        m_samples.pop_front();
}

void FpsStatistic::computeResult(double& fps, uint64_t& bps) const
{
    fps = 0.0;
    bps = 0;
    if (!m_started || m_samples.empty())
        return;
    uint64_t bytes = 0;
    for (const auto& s : m_samples)
        bytes += s.bytes;
    double frames = double(m_samples.size());
    // While the stream is younger than the window, the rate is taken over its
    // age instead of the whole window; its first sample only opens that
    // interval, so neither it nor its bytes complete a frame period. A single
    // frame therefore gives no rate yet rather than one frame per instant.
    auto span = std::chrono::duration<double>(m_window).count();
    const auto age = std::chrono::duration<double>(m_latest - m_start).count();
    if (age < span) {
        span = age;
        frames -= 1;
        bytes -= m_samples.front().bytes;
    }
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
