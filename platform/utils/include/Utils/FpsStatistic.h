#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

// Frame rate and data rate over a sliding window of recent frames. Frames
// are added with addSample; addNoSample marks a moment without a frame, so a
// stream that stalls shows a falling rate. Not thread-safe: the owner guards it.
class FpsStatistic
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FpsStatistic(std::chrono::milliseconds window = std::chrono::milliseconds(1000));

    void addSample(uint64_t bytes);
    void addNoSample();
    // Frames per second and bytes per second over the window that ends at
    // the latest sample or no-sample, measured from the last frame before
    // the window; both 0 before the second sample.
    void computeResult(double& fps, uint64_t& bps) const;
    void reset();

    // For tests: the same operations at a given moment.
    void addSample(uint64_t bytes, Clock::time_point now);
    void addNoSample(Clock::time_point now);

private:
    struct SSample
    {
        Clock::time_point time;
        uint64_t bytes;
    };
    void prune();

    std::chrono::milliseconds m_window;
    std::deque<SSample> m_samples;
    Clock::time_point m_latest;
    bool m_started = false;
};
