#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

// Frame rate and data rate of the recent frames. Frames are added with
// addSample; addNoSample marks a moment without a frame, so that a stream
// that stalls shows a falling rate. Not thread-safe: the owner guards it.
//
// The rate is the frames of the last window (and never fewer than the last
// few frames, so that a stream slower than a frame a window still has its
// rate) less one, over the time they span. It holds while the time since
// the last frame is no longer than one and a half of their periods; after
// that it is the frames of a horizon that ends at the latest moment, over
// the horizon, which falls to 0 once no frame came for the horizon.
class FpsStatistic
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FpsStatistic(std::chrono::milliseconds window = std::chrono::milliseconds(1000));

    void addSample(uint64_t bytes);
    void addNoSample();
    // Frames per second and bytes per second at the latest sample or
    // no-sample. True once the rate rests on at least three frames; before
    // that both are 0 and the rate is unknown, not 0.
    bool computeResult(double& fps, uint64_t& bps) const;
    // The mean period of the recent frames; zero before two frames.
    Clock::duration period() const;
    void reset();

    // For tests: the same operations at a given moment.
    void addSample(uint64_t bytes, Clock::time_point now);
    void addNoSample(Clock::time_point now);

    // Frames the rate rests on at the least, and the most the time since the
    // last frame may be, in periods, before the rate falls.
    static constexpr std::size_t MinimumFrames = 3;
    static constexpr std::size_t KeptFrames = 4;
    static constexpr double LatePeriods = 1.5;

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
