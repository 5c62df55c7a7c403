#include "Utils/FpsStatistic.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FpsStatistic, YoungStreamRatesOverItsAgeOnceItHasThreeFrames)
{
    FpsStatistic statistic(1000ms);
    const auto t0 = FpsStatistic::Clock::time_point{} + 10s;
    double fps = -1;
    uint64_t bps = 1;

    EXPECT_FALSE(statistic.computeResult(fps, bps));
    EXPECT_EQ(fps, 0.0);
    EXPECT_EQ(bps, 0u);

    // One frame is no interval yet, and two are one period that may be the
    // start's: no rate yet rather than a thousand frames per second.
    statistic.addSample(1000, t0);
    EXPECT_FALSE(statistic.computeResult(fps, bps));
    statistic.addSample(1000, t0 + 100ms);
    EXPECT_FALSE(statistic.computeResult(fps, bps));
    EXPECT_EQ(fps, 0.0);
    EXPECT_EQ(bps, 0u);
    EXPECT_EQ(statistic.period(), 100ms);

    // Four frames 100 ms apart: three periods in 300 ms.
    for (int i = 2; i < 4; ++i)
        statistic.addSample(1000, t0 + i * 100ms);
    EXPECT_TRUE(statistic.computeResult(fps, bps));
    EXPECT_DOUBLE_EQ(fps, 10.0);
    EXPECT_EQ(bps, 10000u);

    statistic.reset();
    EXPECT_FALSE(statistic.computeResult(fps, bps));
    EXPECT_EQ(statistic.period(), FpsStatistic::Clock::duration::zero());
}

TEST(FpsStatistic, FullWindowCountsItsFramesAndForgetsOldOnes)
{
    FpsStatistic statistic(1000ms);
    const auto t0 = FpsStatistic::Clock::time_point{} + 10s;
    for (int i = 0; i <= 30; ++i)
        statistic.addSample(500, t0 + i * 100ms); // 10 per second for 3 s
    double fps = 0;
    uint64_t bps = 0;
    statistic.computeResult(fps, bps);
    EXPECT_DOUBLE_EQ(fps, 10.0);
    EXPECT_EQ(bps, 5000u);

    // Frames stop: the window empties as time passes without them; a
    // moment a little later than a period changes nothing.
    statistic.addNoSample(t0 + 3s + 140ms);
    statistic.computeResult(fps, bps);
    EXPECT_DOUBLE_EQ(fps, 10.0);
    statistic.addNoSample(t0 + 3s + 500ms);
    statistic.computeResult(fps, bps);
    EXPECT_DOUBLE_EQ(fps, 5.0);
    statistic.addNoSample(t0 + 5s);
    EXPECT_TRUE(statistic.computeResult(fps, bps));
    EXPECT_EQ(fps, 0.0);
    EXPECT_EQ(bps, 0u);
}

// Frames come on time but reach the statistic a little early or late: the
// rate is that of the frames, not one frame more in the window, and a stream
// slower than one frame a window still has its rate.
TEST(FpsStatistic, FramesArrivingUnevenlyOrSlowerThanTheWindowGiveTheirRate)
{
    const auto t0 = FpsStatistic::Clock::time_point{} + 10s;
    const struct
    {
        std::chrono::microseconds period;
        std::chrono::microseconds off; // how late (or early) every fourth frame arrives
        int offFrame;                  // which of every four
        double fps;
    } cases[] = {
        {100ms, 1ms, 2, 10.0},   // the frame at the window's start arrives inside it
        {100ms, -1ms, 0, 10.0},  // the latest frame arrives early
        {500ms, 3ms, 2, 2.0},    // the lowest rate the cameras offer
        {2000ms, 0ms, 0, 0.5},   // a long exposure: a frame every two windows
        {10ms, 200us, 2, 100.0}, //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.period.count()) + " us");
        FpsStatistic statistic(1000ms);
        for (int i = 0; i <= 200; ++i)
            statistic.addSample(1000, t0 + i * c.period + (i % 4 == c.offFrame ? c.off : 0us));
        double fps = 0;
        uint64_t bps = 0;
        statistic.computeResult(fps, bps);
        EXPECT_NEAR(fps, c.fps, c.fps * 0.005);
        EXPECT_NEAR(double(bps), c.fps * 1000, c.fps * 1000 * 0.005);
    }
}

// The camera's statistic as the viewer feeds it: a frame, then a moment
// without one 500 ms after the latest frame or moment until the next frame.
// From the third frame on every reading, at a frame or between, is the
// camera's rate within a fifth; a stream that stops falls to 0 within a few
// of its periods, and one that speeds up has its new rate within a second.
TEST(FpsStatistic, EveryReadingFromTheThirdFrameOnIsTheRateWhateverItIs)
{
    using Clock = FpsStatistic::Clock;
    const auto t0 = Clock::time_point{} + 10s;
    for (const double rate : {25.0, 5.0, 1.0, 0.5, 0.2}) {
        SCOPED_TRACE(std::to_string(rate) + " fps");
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        FpsStatistic statistic;
        double fps = 0;
        uint64_t bps = 0;
        int readings = 0;
        const auto read = [&](int frames, Clock::time_point at) {
            const bool known = statistic.computeResult(fps, bps);
            if (frames < 3) {
                EXPECT_FALSE(known) << "frame " << frames << " at " << (at - t0).count();
                return;
            }
            ++readings;
            EXPECT_TRUE(known);
            EXPECT_NEAR(fps, rate, 0.2 * rate) << "frame " << frames << " at " << (at - t0).count();
            EXPECT_NEAR(double(bps), rate * 5000, 0.2 * rate * 5000);
        };
        Clock::time_point latest = t0;
        const int count = rate >= 1 ? 60 : 12;
        for (int i = 0; i < count; ++i) {
            // Frames up to 3 ms early or late, as a grab thread sees them.
            const auto frame = t0 + i * period + std::chrono::milliseconds((i * 5) % 7 - 3);
            while (i > 0 && latest + 500ms < frame) {
                latest += 500ms;
                statistic.addNoSample(latest);
                read(i, latest);
            }
            statistic.addSample(5000, frame);
            latest = frame;
            read(i + 1, frame);
        }
        EXPECT_GT(readings, count - 3);

        // The camera stops: the rate falls below a fifth within five periods
        // (and no more than a second and a half more for a fast camera), and
        // to 0 once nothing came for the periods it rested on.
        const Clock::time_point last = latest;
        double before = fps;
        while (fps > 0.0 && latest - last < 30s) {
            latest += 500ms;
            statistic.addNoSample(latest);
            statistic.computeResult(fps, bps);
            EXPECT_LE(fps, before) << "falls, never rises, at " << (latest - last).count();
            before = fps;
            if (latest - last >= std::max<Clock::duration>(5 * period, 1500ms)) {
                EXPECT_LT(fps, 0.2 * rate) << (latest - last).count();
            }
        }
        EXPECT_EQ(fps, 0.0);
        EXPECT_EQ(bps, 0u);
        EXPECT_LE(latest - last, std::max<Clock::duration>(FpsStatistic::KeptFrames * period, 1000ms) + 500ms);
    }

    // 1 fps, then 25 fps: the new rate within a second of the change.
    FpsStatistic statistic;
    for (int i = 0; i < 5; ++i)
        statistic.addSample(1, t0 + i * 1s);
    const auto change = t0 + 4s;
    double fps = 0;
    uint64_t bps = 0;
    for (int i = 1; i <= 50; ++i) {
        statistic.addSample(1, change + i * 40ms);
        statistic.computeResult(fps, bps);
        if (i * 40ms >= 1s + 40ms) {
            EXPECT_NEAR(fps, 25.0, 5.0) << i;
        }
    }
}
