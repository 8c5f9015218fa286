// Frames paced to a rate are due one period apart, whatever each frame cost.
#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

TEST(FramePacerTest, DeadlinesStayOnTheGridThroughLateWakeUps) {
    FramePacer pacer;
    const double period = 1.0 / 30;
    double due = pacer.NextFrameAt(10, 30);
    EXPECT_DOUBLE_EQ(due, 10 + period);
    // Each frame ends at a different moment after its start, by less than a period.
    for (double overshoot : {0.0, 0.004, 0.012, 0.0, 0.03}) {
        const double next = pacer.NextFrameAt(due + overshoot, 30);
        EXPECT_NEAR(next - due, period, 1e-9) << "an overshoot of " << overshoot << " is not carried forward";
        due = next;
    }
}

TEST(FramePacerTest, ALongStallOrANewRateStartsAfresh) {
    FramePacer pacer;
    pacer.NextFrameAt(0, 60);
    EXPECT_DOUBLE_EQ(pacer.NextFrameAt(5, 60), 5 + 1.0 / 60) << "no burst of frames to catch up";
    EXPECT_DOUBLE_EQ(pacer.NextFrameAt(5.01, 30), 5.01 + 1.0 / 30);
    EXPECT_DOUBLE_EQ(pacer.NextFrameAt(7, 0), 7) << "unpaced: never waits";
}
