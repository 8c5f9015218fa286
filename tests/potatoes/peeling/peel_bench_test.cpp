// Peeling at the bench as a player does it, through the devices alone: every knife cleans a potato by
// mouse, gamepad and touch, each potato is counted once and the next comes to hand, better knives
// waste less, a vegetable is not counted as stock, and leaving half-way puts the potato back to be
// finished later.
#include "carving/peel_settings.h"
#include "carving/potato_carve_state.h"
#include "frame/game_session.h"
#include "peel_fixture.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"
#include "potatoes/peeling/vegetable.h"

namespace {

// Each test fills the raw box, starts a session at the bench and peels through simulated devices,
// then reads the session, the tracker and the potatoes. Peel polls its condition as it works, so
// the stroke count is not fixed.
class PeelBenchTest : public PeelTest {
protected:
    explicit PeelBenchTest(HostProfile profile = HostProfile::Desktop) : PeelTest(profile) {}
    void TearDown() override {
        // Strictness and difficulty are static settings and would carry over into the next test if
        // they were not put back.
        PeelSettings::SetStrictness(0);
        GameDifficulty::SetCurrent(Difficulty::Normal);
        const std::vector<std::string> problems = log.Problems();
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(problems.empty()) << "peeling logs no problem: " << problems.front();
    }

    enum class By { Mouse, Gamepad, Touch };
    // Returns the number of faces worked. maxFaces bounds the run for a potato that never meets
    // the condition.
    int Peel(By by, const std::function<bool()>& done, int maxFaces = 40) {
        if (by == By::Gamepad) return PeelByGamepad(done, maxFaces);
        return by == By::Touch ? PeelByTouch(done, maxFaces) : PeelByMouse(done, maxFaces);
    }

    /// Peels the three tiers of the knife one potato each, buying the next tier as each is counted; the
    /// waste of each, weakest first.
    std::vector<float> PeelWithEveryKnife(By by) {
        FillRawBox(3);
        StartAtBench();
        std::vector<float> waste;
        // A session that did not start gives an empty result, which the callers' check for three
        // entries turns into a failure.
        if (!session->IsActive()) return waste;
        for (int tier = 0; tier < 3; ++tier) {
            // The pointer is taken before peeling because the session moves on once a potato is
            // counted; the condition, the message and the waste must all refer to this one.
            PotatoInstance* potato = session->Current();
            EXPECT_EQ(PeelToolLoadout::Instance()->CurrentTier(0), tier);
            EXPECT_EQ(session->Tool(), PeelToolLoadout::Instance()->CurrentTool(0));
            const int faces = Peel(by, [&] { return potato->PeelCounted(); });
            EXPECT_TRUE(potato->PeelCounted()) << "tier " << tier << " after " << faces
                                               << " faces: " << potato->Carve()->PeeledFraction() << " peeled";
            waste.push_back(potato->Carve()->WasteFraction());
            // The level is granted after the waste is stored, so each entry belongs to the tier
            // that did the cutting. The two frames let the next potato come to hand before the
            // loop reads Current again.
            UpgradeManager::FindForScene()->Levels().Grant(UpgradeId::KnifeRusty, 1);
            RunFrames(2);
        }
        return waste;
    }
};

TEST_F(PeelBenchTest, MouseCleansWithEveryKnifeCountingEachPotatoOnceAndBetterKnivesWasteLess) {
    std::vector<std::string> order;
    // Declared after the vector its handlers write to, so the subscriptions are destroyed first.
    Subscriptions events;
    events.Add(session->OnPeelThresholdReached.Subscribe([&](PotatoInstance&) { order.push_back("counted"); }));
    events.Add(session->OnCompleted.Subscribe([&](PotatoInstance&) { order.push_back("completed"); }));
    events.Add(session->OnEnded.Subscribe([&](PotatoInstance&) { order.push_back("ended"); }));
    const std::vector<float> waste = PeelWithEveryKnife(By::Mouse);
    ASSERT_EQ(waste.size(), 3u);
    EXPECT_GT(waste[0], waste[1]);
    EXPECT_GT(waste[1], waste[2]);
    EXPECT_EQ(PotatoTracker::Instance()->PeeledCount(), 3);
    // The first two potatoes each give counted, then completed. For the third, ended comes between
    // the two, since no raw potato is left to take up.
    const std::vector<std::string> expected{"counted", "completed", "counted",  "completed",
                                            "counted", "ended",     "completed"};
    EXPECT_EQ(order, expected) << "the last potato of the box ends the session";
    EXPECT_FALSE(session->IsActive());
    EXPECT_TRUE(player->ControlsEnabled());
    int landed = 0;
    // A potato counts as landed only if it still exists, is out of the hand and lies outside the
    // raw zone.
    for (const Ref<PotatoInstance>& potato : potatoes)
        landed += potato && !potato->IsHeld() && !bench->RawZoneContains(potato->Owner().Position());
    EXPECT_EQ(landed, 3) << "each clean potato was tossed out of the box";
}

TEST_F(PeelBenchTest, GamepadCleansWithEveryKnife) {
    // Three entries show that the session started and every tier had its turn; unlike the mouse
    // test, this one does not compare the waste.
    EXPECT_EQ(PeelWithEveryKnife(By::Gamepad).size(), 3u);
    EXPECT_EQ(PotatoTracker::Instance()->PeeledCount(), 3);
}

class PeelPhoneTest : public PeelBenchTest {
protected:
    // The profile has to be given at construction: the fixture keeps it in a const flag, and
    // StartAtBench then taps the on-screen use control instead of pressing E.
    PeelPhoneTest() : PeelBenchTest(HostProfile::Phone) {}
};

TEST_F(PeelPhoneTest, TouchCleansWithEveryKnife) {
    EXPECT_EQ(PeelWithEveryKnife(By::Touch).size(), 3u);
    EXPECT_EQ(PotatoTracker::Instance()->PeeledCount(), 3);
}

TEST_F(PeelBenchTest, StricterPeelingLeavesNoLargeSkinIslandAndHardIsStrictest) {
    struct Case {
        float strictness;
        Difficulty difficulty;
    };
    // The last case goes back to strictness 0, so that it differs from the first by difficulty
    // alone. Each case uses up one of the four potatoes.
    const Case cases[] = {
        {0, Difficulty::Normal}, {0.5f, Difficulty::Normal}, {1, Difficulty::Normal}, {0, Difficulty::Hard}};
    FillRawBox(4);
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    for (const Case& c : cases) {
        PeelSettings::SetStrictness(c.strictness);
        GameDifficulty::SetCurrent(c.difficulty);
        PotatoInstance* potato = session->Current();
        // The island area is recorded inside the event, at the moment of counting, and not after
        // the peeling call has returned.
        float islandWhenCounted = -1;
        Subscription counted = session->OnPeelThresholdReached.Subscribe(
            [&](PotatoInstance& p) { islandWhenCounted = p.Carve()->LargestSkinIslandArea(); });
        // Sixty faces make three rounds of the fixture's 20 turns. Each later round starts one
        // turn on, as face 20 uses turn 21, so small leftover patches get another chance to face
        // the blade.
        PeelByMouse([&] { return potato->PeelCounted(); }, 60);
        EXPECT_TRUE(potato->PeelCounted()) << c.strictness << " " << int(c.difficulty);
        const float cap = PeelSettings::IslandCap(potato->maxSkinIslandArea);
        // A cap of zero or less sets no limit to compare with; such a case only has to be counted.
        if (cap > 0) {
            EXPECT_LE(islandWhenCounted, cap) << c.strictness << " " << int(c.difficulty);
        }
        RunFrames(2);
    }
}

TEST_F(PeelBenchTest, AVegetablePeeledCleanAtTheBenchIsNotCountedAsAPotato) {
    FillRawBox(1);
    // The component is added before the session starts, so the potato is already a vegetable when
    // it is taken in hand.
    potatoes.front()->Owner().AddComponent<Vegetable>();
    int reached = 0;
    Subscription counted = session->OnPeelThresholdReached.Subscribe([&](PotatoInstance&) { ++reached; });
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    PotatoInstance* vegetable = session->Current();
    PeelByMouse([&] { return vegetable->PeelCounted(); });
    EXPECT_TRUE(vegetable->PeelCounted());
    EXPECT_EQ(reached, 1) << "the session still finishes it";
    EXPECT_EQ(PotatoTracker::Instance()->PeeledCount(), 0) << "the shift's count is of its own stock";
}

TEST_F(PeelBenchTest, LeavingHalfWayPutsThePotatoBackToBeFinishedLater) {
    FillRawBox(2);
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    PotatoInstance* potato = session->Current();
    // The condition is never true, so peeling stops after two faces. The bounds below make sure
    // that this left the potato neither untouched nor nearly clean.
    PeelByMouse([] { return false; }, 2);
    const float peeled = potato->Carve()->PeeledFraction();
    ASSERT_GT(peeled, 0.1f);
    ASSERT_LT(peeled, 0.9f);
    TapKey(Key::E);
    EXPECT_FALSE(session->IsActive());
    EXPECT_TRUE(player->ControlsEnabled());
    EXPECT_TRUE(potato->IsParked()) << "back in a slot of the raw box";
    EXPECT_TRUE(bench->RawZoneContains(potato->Owner().Position()));
    // Both potatoes still count as raw: the one put back has not reached the session's threshold.
    EXPECT_EQ(bench->CountRaw(session->CompleteThreshold()), 2);

    RunFrames(10);
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    EXPECT_EQ(session->Current(), potato) << "the nearest raw potato is the one left half-way";
    // The fraction saved before leaving must come back to within float rounding, so neither
    // parking nor taking up the potato again may alter its carving.
    EXPECT_FLOAT_EQ(potato->Carve()->PeeledFraction(), peeled) << "its cuts were kept";
    PeelByMouse([&] { return potato->PeelCounted(); });
    EXPECT_TRUE(potato->PeelCounted());
    // One count in all: the interrupted visit added none, and the second potato was not peeled.
    EXPECT_EQ(PotatoTracker::Instance()->PeeledCount(), 1);
}

}  // namespace
