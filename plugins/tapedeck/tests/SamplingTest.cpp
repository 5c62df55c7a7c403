// Which frames a recording takes, and when it asks to stop by itself.

#include "MediaImageController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace Plugin::Tapedeck;
using namespace Plugin::Tapedeck::Internal;

// Drives the sampling controller with hand-fed frames, and with real time for the time limit, and
// checks which frames it selects and when it asks to stop. The image-selected callback answers
// whether a frame was taken, and requestStopRecording reports that the limit is reached. Callbacks
// are registered before Start(), because Start() itself can select a frame. The last test checks
// the duration arithmetic alone.
TEST(Sampling, FrameRatesAndStopLimits)
{
    struct Case
    {
        const char* name;
        bool stopEnabled;
        int stopLimit;
        int rate;
        int frames;
        std::set<int> refused; // frames the recording does not take (queue full)
        std::vector<int> recorded;
        int stopRequestedAtFrame; // 0: never
    };
    const Case cases[] = {
        {"every frame", false, 0, 1, 5, {}, {1, 2, 3, 4, 5}, 0},
        {"every 3rd frame", false, 0, 3, 9, {}, {1, 4, 7}, 0},
        {"rate 0 takes the first frame only", false, 0, 0, 6, {}, {1}, 0},
        {"stop after 5 frames at rate 2", true, 5, 2, 12, {}, {1, 3, 5, 7, 9}, 9},
        {"a refused frame does not count", true, 5, 2, 14, {3}, {1, 5, 7, 9, 11}, 11},
        {"a limit of 0 never stops", true, 0, 1, 4, {}, {1, 2, 3, 4}, 0},
        {"without the limit nothing stops", false, 2, 1, 4, {}, {1, 2, 3, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTimeUnitMediaImageController sampling(c.stopEnabled, ETimeUnit::Frames, c.stopLimit, ETimeUnit::Frames,
                                               c.rate);
        int frame = 0;
        std::vector<int> recorded;
        // Zero means no request yet, which works because frames are numbered from 1.
        int stopAt = 0;
        QObject::connect(&sampling, &IMediaImageController::requestStopRecording, [&] {
            if (!stopAt)
                stopAt = frame;
        });
        sampling.RegisterImageSelectedCallback([&] {
            // Returning false keeps the frame out of the count: at rate 2 with frame 3 refused,
            // the fifth frame taken is 11 instead of 9.
            if (c.refused.count(frame))
                return false;
            recorded.push_back(frame);
            return true;
        });
        EXPECT_EQ(sampling.IsLimited(), c.stopEnabled && c.stopLimit > 0);
        // The recording stops feeding frames once the stop is requested.
        for (frame = 1; frame <= c.frames && !stopAt; ++frame) {
            // frame is already 1 here, so a selection made inside Start() is logged as frame 1.
            if (frame == 1)
                sampling.Start();
            sampling.OnFrameAvailable();
        }
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(stopAt, c.stopRequestedAtFrame);
    }
}

TEST(Sampling, ASecondsRateRecordsTheFirstFrameAtOnceAndThenOnTheTimer)
{
    CTimeUnitMediaImageController sampling(false, ETimeUnit::Minutes, 5, ETimeUnit::Seconds, 2);
    std::atomic<int> selected{0};
    sampling.RegisterImageSelectedCallback([&] {
        ++selected;
        return true;
    });
    sampling.Start();
    EXPECT_EQ(selected, 1); // at once, before any tick
    // No event loop runs in this test, so a Qt timer cannot fire between the two checks.
    for (int i = 0; i < 5; ++i)
        sampling.OnFrameAvailable();
    EXPECT_EQ(selected, 1); // frames alone take nothing in timed sampling
}

TEST(Sampling, ATimeLimitRequestsTheStop)
{
    CTimeUnitMediaImageController sampling(true, ETimeUnit::Milliseconds, 50, ETimeUnit::Frames, 1);
    QSignalSpy stop(&sampling, &IMediaImageController::requestStopRecording);
    sampling.RegisterImageSelectedCallback([] { return true; });
    sampling.Start();
    // wait() runs the event loop and returns at the first signal, so the 10 seconds are only an
    // upper bound for the 50 ms limit.
    EXPECT_TRUE(stop.wait(10000));
}

TEST(Sampling, DurationsAreComputedWithoutOverflow)
{
    using C = CTimeUnitMediaImageController;
    EXPECT_EQ(C::GetPosixTimeDuration(ETimeUnit::Frames, 7), 1000);
    EXPECT_EQ(C::GetPosixTimeDuration(ETimeUnit::Minutes, 3), 180000);
    // The LL suffixes matter: the product, 8639913600000, does not fit in a 32-bit int.
    EXPECT_EQ(C::GetPosixTimeDuration(ETimeUnit::Days, 99999), 99999LL * 86400000LL);
    EXPECT_EQ(C::TimerInterval(C::GetPosixTimeDuration(ETimeUnit::Days, 99999)), INT_MAX);
    // 596 hours is 2145600000 ms, the last whole hour below INT_MAX (2147483647), so it must come
    // through unclamped.
    EXPECT_EQ(C::TimerInterval(C::GetPosixTimeDuration(ETimeUnit::Hours, 596)), 596 * 3600000);
}
