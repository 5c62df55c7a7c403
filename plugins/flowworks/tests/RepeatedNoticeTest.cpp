// A notice every frame gives: written once, then counted once a second.

#include "RepeatedNotice.h"

#include <gtest/gtest.h>

using Plugin::Flowworks::Internal::CRepeatedNotice;

TEST(RepeatedNotice, TheFirstIsWrittenTheOthersAreCountedOnceASecond)
{
    qint64 now = 0;
    CRepeatedNotice notices([&now] { return now; });
    // A camera at 30 frames a second that cannot compress any of them.
    EXPECT_EQ(notices.add(), -1);
    int written = 1;
    for (int frame = 1; frame < 95; ++frame) {
        now = frame * 33;
        const int told = notices.add();
        if (told != 0) {
            EXPECT_GT(told, 0);
            ++written;
        }
    }
    EXPECT_EQ(written, 1 + 3) << "the notice and one count line for each second after it";

    // A frame with its image ends the run and tells what was counted; the
    // next notice starts a new run.
    struct Step
    {
        qint64 at;
        bool notice; // a notice, else a frame with its image
        int answer;
    } steps[] = {{4900, false, 1}, {5000, true, -1}, {5100, true, 0}, {5200, true, 0}, {5300, false, 2},
                 {5400, false, 0}, {5500, true, -1}, {6500, true, 1}, {6600, false, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        now = step.at;
        EXPECT_EQ(step.notice ? notices.add() : notices.end(), step.answer);
    }
}
