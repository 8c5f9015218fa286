// The activator on a small pile: the warm-up before anything moves, potatoes taken at the feet onto
// their exact spots and given back there, the budget, and every road out of the live list keeping
// stored + live + detached equal to the expected total.
#include "engine/physics/rigid_body.h"
#include "potatoes/pile/pile_activator_fixture.h"

#include <set>
#include <tuple>

namespace {
std::tuple<float, float, float> Key(const Vec3& p) { return {p.x, p.y, p.z}; }

TEST_F(PileActivatorTest, WarmsUpFirstThenTakesPotatoesAtTheFeetAndGivesThemBackOnTheirSpots) {
    // Kinematic only, so that every taken potato stays on its spot, and a ring too small to take any.
    MakePile(10, {0, 0, 3}, [](PotatoPileActivator& a) { a.physicsRadius = 0, a.activateRadius = 0.05f; });
    marker->SetPosition({0, 0, 3});
    RunFrames(1);
    EXPECT_FALSE(activator->IsMobileCarveReady());
    EXPECT_EQ(activator->MobileCarveTotal(), 1);
    ASSERT_TRUE(WarmUp());
    EXPECT_EQ(activator->MobileCarveProgress(), 1);
    EXPECT_EQ(Stored(), 100) << "nothing is taken before the warm-up is done";
    // At most 16 a frame, scanning again while the cap is hit, until all within reach are live.
    RunFrames(1);
    EXPECT_EQ(activator->ActiveCount(), 16);
    RunFrames(1);
    EXPECT_EQ(activator->ActiveCount(), 32);
    RunFrames(10);
    const int32_t inReach = activator->ActiveCount();
    EXPECT_GT(inReach, 32);
    EXPECT_LT(inReach, 100);
    RunFrames(10);
    EXPECT_EQ(activator->ActiveCount(), inReach) << "standing still takes nothing more";
    EXPECT_EQ(activator->ExpectedTotal(), 100);

    std::set<std::tuple<float, float, float>> spots;
    for (const Ref<PotatoInstance>& potato : activator->Active()) {
        ASSERT_TRUE(potato);
        EXPECT_TRUE(potato->Body()->IsKinematic());
        EXPECT_LE(glm::distance(potato->Owner().Position(), marker->Position()), activator->footRadius + 0.001f);
        spots.insert(Key(potato->Owner().Position()));
    }
    const PileSaveState taken = renderer->Store().CollectSaveState();
    ASSERT_EQ(taken.removedBaked.size(), spots.size());
    for (int32_t index : taken.removedBaked)
        EXPECT_TRUE(spots.count(Key(renderer->Store().Data()->Position(index)))) << "record " << index;

    marker->SetPosition({0, 0, -20});
    RunFor(std::chrono::milliseconds(600));
    EXPECT_EQ(activator->ActiveCount(), 0);
    EXPECT_EQ(Stored(), 100);
    const PileSaveState back = renderer->Store().CollectSaveState();
    ASSERT_EQ(back.live.size(), spots.size());
    for (const PileInstance& potato : back.live) EXPECT_TRUE(spots.count(Key(potato.position))) << "not on its spot";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PileActivatorTest, TheBudgetCapsTheLivePotatoesAndTheDetachedSpawns) {
    MakePile(10, {0, 0, 3}, [](PotatoPileActivator& a) { a.maxActive = 5; });
    ASSERT_TRUE(WarmUp());
    activator->RegisterDetached(3);
    marker->SetPosition({0, 0, 3});
    RunFor(std::chrono::milliseconds(600));
    EXPECT_EQ(activator->ActiveCount(), 5);
    EXPECT_EQ(activator->ActivationBudget(), 0);
    EXPECT_EQ(activator->SpawnFromDetached({0, 1, 0}, {1, 0, 0, 0}, 1, 0), nullptr);
    EXPECT_EQ(activator->DetachedCount(), 3);
    activator->maxActive = 6;
    PotatoInstance* spilled = activator->SpawnFromDetached({0, 1, 0}, {1, 0, 0, 0}, 1, 0);
    ASSERT_NE(spilled, nullptr);
    EXPECT_FALSE(spilled->Body()->IsKinematic());
    EXPECT_EQ(activator->DetachedCount(), 2);
    EXPECT_TRUE(Balanced());
}

TEST_F(PileActivatorTest, PotatoesLodgedIntoEachOtherPartGentlyWhenTheyWake) {
    // Two potatoes a centimetre apart, as a potato put back where another was later taken can lie.
    MakePile(1, {0, 0, 3});
    ASSERT_TRUE(WarmUp());
    PileInstance twin;
    twin.position = {0.01f, 0.045f, 3};
    renderer->Store().Return(twin);
    marker->SetPosition({0, 0, 3});
    float fastest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        for (const Ref<PotatoInstance>& potato : activator->Active())
            if (const PhysicsBody* body = potato->Body()->Body())
                fastest = std::max(fastest, glm::length(body->Velocity()));
    }
    EXPECT_EQ(activator->ActiveCount(), 2);
    EXPECT_LT(fastest, 1.0f) << "metres a second";
}

TEST_F(PileActivatorTest, RadiiThatWouldFlickerAreRepairedWithAWarning) {
    MakePile(2, {0, 0, 3}, [](PotatoPileActivator& a) { a.footRadius = a.deactivateRadius = 3.5f; });
    EXPECT_FLOAT_EQ(activator->deactivateRadius, 3.7f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(PileActivatorTest, EveryRoadOutOfTheLiveListKeepsTheCountWhole) {
    MakePile(10, {0, 0, 3});
    ASSERT_TRUE(WarmUp());
    marker->SetPosition({0, 0, 3});
    RunFor(std::chrono::milliseconds(600));
    ASSERT_GE(activator->ActiveCount(), 6);
    const int32_t total = activator->ExpectedTotal();
    ASSERT_EQ(total, 100);
    const auto live = [&](size_t i) { return activator->Active()[i].Get(); };

    // Destroyed without a word: found at the next tick, one loss.
    TheWorld().Destroy(live(0)->Owner());
    RunFor(std::chrono::milliseconds(300));
    EXPECT_EQ(activator->LostCount(), 1);
    EXPECT_EQ(activator->ExpectedTotal(), total - 1);
    EXPECT_TRUE(Balanced());

    // Sold: out of the count at once.
    PotatoInstance* sold = live(0);
    activator->NoteSold(*sold);
    TheWorld().Destroy(sold->Owner());
    EXPECT_EQ(activator->ExpectedTotal(), total - 2);
    EXPECT_TRUE(Balanced());

    // Swallowed by a holder and poured out again.
    ASSERT_TRUE(activator->ConsumeActive(live(0)));
    EXPECT_EQ(activator->DetachedCount(), 1);
    EXPECT_TRUE(Balanced());
    EXPECT_NE(activator->SpawnFromDetached({0, 0.5f, 2}, {1, 0, 0, 0}, 1, 0), nullptr);
    EXPECT_EQ(activator->DetachedCount(), 0);

    // Escaped and sent back to the pile.
    const int32_t stored = Stored();
    activator->ReturnEscapedToPile(live(0), {0, 0.04f, 3});
    EXPECT_EQ(Stored(), stored + 1);
    EXPECT_TRUE(Balanced());
    RunFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(Balanced());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PileActivatorTest, PotatoesRestoredOutsideTheLiveListLeaveTheCountWhenSoldOrGone) {
    MakePile(6, {0, 0, 3});
    ASSERT_TRUE(WarmUp());
    RunFor(std::chrono::milliseconds(300));
    // As a restore does it: the pile, then loose potatoes that are not pile potatoes, then the total.
    activator->PrepareForLoad();
    PotatoInstance* parked = activator->SpawnLoaded({1, 0.5f, 0}, {1, 0, 0, 0}, 1, true, false, 0);
    PotatoInstance* cut = activator->SpawnLoaded({-1, 0.5f, 0}, {1, 0, 0, 0}, 1, false, false, 0);
    ASSERT_TRUE(parked && cut);
    activator->RestoreConservation(38);
    EXPECT_EQ(activator->DetachedCount(), 2);

    activator->NoteSold(*cut);
    TheWorld().Destroy(cut->Owner());
    EXPECT_EQ(activator->DetachedCount(), 1);
    EXPECT_EQ(activator->ExpectedTotal(), 37);
    TheWorld().Destroy(parked->Owner());
    RunFor(std::chrono::milliseconds(600));
    EXPECT_EQ(activator->DetachedCount(), 0);
    EXPECT_EQ(activator->ExpectedTotal(), 36);
    EXPECT_TRUE(Balanced());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    activator->RestoreConservation(30);
    EXPECT_EQ(activator->ExpectedTotal(), -1) << "more stored than the saved total: a new baseline";
    EXPECT_EQ(activator->DetachedCount(), 0);
    EXPECT_TRUE(log.Contains("Negative detached count after load"));
}

TEST_F(PileActivatorTest, AFailedWarmUpStopsTheActivatorForGood) {
    MakePile(4, {0, 0, 0}, {}, "props/sack");  // A template without a potato on it.
    marker->SetPosition({0, 0, 0});
    RunFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(activator->MobileCarveFailed());
    EXPECT_FALSE(activator->IsMobileCarveReady());
    EXPECT_EQ(activator->ActiveCount(), 0);
    EXPECT_EQ(Stored(), 16);
    EXPECT_TRUE(log.Contains("[PilePrewarm] variant=0"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the template, then the warm-up; never again";
}
}  // namespace
