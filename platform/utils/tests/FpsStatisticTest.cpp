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
