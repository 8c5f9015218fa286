// The one record the store replacements keep: the best shift time per difficulty.
#include "presentation/store/store_leaderboards.h"
#include "engine/core/preferences.h"
#include "support/game_fixture.h"

namespace {
// Submits shift times under different difficulties and reads the best ones back, then checks the
// rounding and board rules without starting a game. The difficulty current at the moment of Submit
// picks the record, so the tests set it first. Times become whole seconds, and a lower one
// replaces the record.
class StoreTest : public GameTest {
protected:
    void SetUp() override { StartGame("Floor"); }
    // The current difficulty is static state that outlives the fixture, so it is put back for the
    // next test.
    void TearDown() override { GameDifficulty::SetCurrent(Difficulty::Normal); }
};
}  // namespace

TEST_F(StoreTest, ABestShiftTimeIsKeptPerDifficultyAndOnlyBeaten) {
    struct Submission {
        Difficulty difficulty;
        double seconds;
        int32_t normalBest, hardBest;
    };
    // The rows build on one another. 812.5 rounds to the even 812, 900 is slower, 811.4 gives 811,
    // and 0.3 on Hard is raised to 1.
    const Submission submissions[] = {
        {Difficulty::Normal, 812.5, 812, 0}, {Difficulty::Normal, 900, 812, 0}, {Difficulty::Normal, 811.4, 811, 0},
        {Difficulty::Hard, 0.3, 811, 1},     {Difficulty::Hard, 0.2, 811, 1},   {Difficulty::Normal, 813.5, 811, 1},
    };
    for (const Submission& submission : submissions) {
        GameDifficulty::SetCurrent(submission.difficulty);
        StoreLeaderboards::Submit(submission.seconds);
        EXPECT_EQ(StoreLeaderboards::BestShiftSecondsFor(Difficulty::Normal), submission.normalBest);
        // Easy has no record of its own: it reads the same one as Normal.
        EXPECT_EQ(StoreLeaderboards::BestShiftSecondsFor(Difficulty::Easy), submission.normalBest);
        EXPECT_EQ(StoreLeaderboards::BestShiftSecondsFor(Difficulty::Hard), submission.hardBest);
    }
}

TEST_F(StoreTest, AStoredNegativeTimeCountsAsNone) {
    Preferences::Main().SetInt(StoreLeaderboards::BestShiftPref, -5);
    EXPECT_EQ(StoreLeaderboards::BestShiftSeconds(), 0);
    // If -5 counted as a time, 1000 could never beat it.
    StoreLeaderboards::Submit(1000);
    EXPECT_EQ(Preferences::Main().GetInt(StoreLeaderboards::BestShiftPref), 1000);
}

TEST(StoreLeaderboardsRules, RoundingBoardsAndEmptyRequests) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; negative, huge and
    // below-one times all become 1.
    for (const auto& [seconds, recorded] : {std::pair{2.5, 2}, {3.5, 4}, {-7.0, 1}, {1e12, 1}, {0.49, 1}})
        EXPECT_EQ(StoreLeaderboards::RecordedSeconds(seconds), recorded) << seconds;
    EXPECT_EQ(StoreLeaderboards::RecordedSeconds(std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_TRUE(StoreLeaderboards::IsTimeBoard("shift_time_hard"));
    EXPECT_FALSE(StoreLeaderboards::IsTimeBoard("Shift_time"));
    EXPECT_EQ(StoreLeaderboards::ShiftTimeFor(Difficulty::Easy), "shift_time");
    int calls = 0;
    StoreLeaderboards::Request("manual_peeled", StoreLeaderboards::Scope::Friends, [&](auto entries) {
        ++calls;
        EXPECT_TRUE(entries.empty());
    });
    EXPECT_EQ(calls, 1) << "called back before returning";
}
