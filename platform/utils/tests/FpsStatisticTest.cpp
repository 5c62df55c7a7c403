#include "Utils/FpsStatistic.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FpsStatistic, YoungStreamRatesOverItsAgeAndTheFirstFrameGivesNoRate)
{
    FpsStatistic statistic(1000ms);
    const auto t0 = FpsStatistic::Clock::time_point{} + 10s;
    double fps = -1;
    uint64_t bps = 1;

    statistic.computeResult(fps, bps);
    EXPECT_EQ(fps, 0.0);
    EXPECT_EQ(bps, 0u);

    // One frame is no interval yet: not a thousand frames per second.
    statistic.addSample(1000, t0);
    statistic.computeResult(fps, bps);
    EXPECT_EQ(fps, 0.0);
    EXPECT_EQ(bps, 0u);

    // Four frames 100 ms apart: three periods in 300 ms.
    for (int i = 1; i < 4; ++i)
        statistic.addSample(1000, t0 + i * 100ms);
    statistic.computeResult(fps, bps);
    EXPECT_DOUBLE_EQ(fps, 10.0);
    EXPECT_EQ(bps, 10000u);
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

    // Frames stop: the window empties as time passes without them.
    statistic.addNoSample(t0 + 3s + 500ms);
    statistic.computeResult(fps, bps);
    EXPECT_DOUBLE_EQ(fps, 5.0);
    statistic.addNoSample(t0 + 5s);
    statistic.computeResult(fps, bps);
    EXPECT_EQ(fps, 0.0);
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
