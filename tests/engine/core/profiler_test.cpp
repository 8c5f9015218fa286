/*
 * Runs nested profile scopes over a few frames and checks the counts for the last ended frame and
 * for the whole run. The profiler's state is static, so the test resets it before and after.
 */
#include "engine/core/profiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// An unknown name gives a sample with an empty name and zero counts, so callers need not check for
// one.
Profiler::Sample SampleOf(const std::string& name) {
    const auto samples = Profiler::Samples();
    const auto found = std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return s.name == name; });
    return found == samples.end() ? Profiler::Sample{""} : *found;
}

void Peel(int strokes) {
    ProfileScope peel("Test.Peel");
    // The scope is the whole loop body, so it opens and closes once per pass.
    for (int i = 0; i < strokes; ++i) ProfileScope stroke("Test.Stroke");
}

TEST(ProfilerTest, ScopesAreCountedByNameForTheFrameAndTheRun) {
    Profiler::Reset();
    Peel(3);
    Profiler::EndFrame();
    Peel(2);
    // The same name at another address is the same sample.
    static const char copy[] = "Test.Stroke";
    { ProfileScope stroke(copy); }
    Profiler::EndFrame();

    // The second frame has two strokes from Peel and one from the copied name, making 3; with the
    // first frame's 3 the total is 6.
    const Profiler::Sample stroke = SampleOf("Test.Stroke");
    EXPECT_EQ(stroke.frameCount, 3u);
    EXPECT_EQ(stroke.totalCount, 6u);
    EXPECT_EQ(SampleOf("Test.Peel").frameCount, 1u);
    EXPECT_EQ(SampleOf("Test.Peel").totalCount, 2u);
    EXPECT_EQ(Profiler::FrameCount(), 2u);
    EXPECT_NE(Profiler::Report().find("Test.Stroke: 3 in "), std::string::npos) << Profiler::Report();

    Profiler::EndFrame();
    EXPECT_EQ(SampleOf("Test.Stroke").frameCount, 0u) << "a frame without the scope counts none";
    Profiler::Reset();
    EXPECT_EQ(SampleOf("Test.Stroke").totalCount, 0u);
    EXPECT_EQ(Profiler::FrameCount(), 0u);
}

}  // namespace
