// The reads that saves, the display and escape make of the story's data-only components.
#include "engine/scene/world.h"
#include "frame/game_session.h"
#include "presentation/menus/data_only/menu_extras.h"
#include "progression/story/data_only/ending.h"
#include "progression/story/data_only/story_events.h"

#include <gtest/gtest.h>

namespace {

// Checks the quota arithmetic of EndQuota against tables of literal cases, then puts the storm,
// director, ending screen, guide and villagers' event into a World and asks them the questions
// other code asks. The difficulty and the `Instance` pointers are static, so they outlive a test's
// World. A test that changes them puts the difficulty back or destroys the owners and runs a frame
// before it checks that the pointers are gone.
TEST(DeclaredStoryTest, TheQuotaTargetIsTheStoredOneCappedByWhatTheStormLeft) {
    const struct {
        EndQuota quota;
        int32_t pileAfterStorm, expected;
    } cases[] = {
        {{.started = false, .target = 40}, 12, 0}, {{.started = true, .target = 0}, 0, 1},
        {{.started = true, .target = 40}, 12, 12}, {{.started = true, .target = 40}, 0, 40},
        {{.started = true, .target = 10}, 12, 10},
    };
    // A pile of 12 brings a target of 40 down to 12 but leaves 10 alone, and a pile of 0 sets no
    // cap. A started quota with a stored 0 still asks for 1.
    for (const auto& c : cases) {
        EXPECT_EQ(c.quota.Target(c.pileAfterStorm), c.expected) << c.quota.target << " after " << c.pileAfterStorm;
    }
}

TEST(DeclaredStoryTest, TheQuotaCountsPotatoesSinceTheCutWithinItsTarget) {
    const struct {
        EndQuota quota;
        int32_t peeled, pileAfterStorm, raw, done;
    } cases[] = {
        {{.started = true, .peeledAtCut = 10, .target = 20}, 7, 0, -3, 0},  // below the count at the cut
        {{.started = true, .peeledAtCut = 10, .target = 20}, 45, 0, 35, 20},
        {{.started = true, .peeledAtCut = 10, .target = 20}, 15, 0, 5, 5},
        // The potatoes lost count, but not those the storm's cap already took off the target.
        {{.started = true, .peeledAtCut = 0, .target = 40, .lost = 30}, 5, 12, 7, 7},
        {{.started = true, .finished = true, .target = 20}, 0, 0, 0, 20},
        {{.started = false, .peeledAtCut = 2, .lost = 4}, 6, 0, 8, 0},
    };
    // In the case with lost potatoes the cap takes the target from 40 to 12, which already covers
    // 28 of the 30 lost. Only 2 are credited, so 5 peeled gives 7.
    for (const auto& c : cases) {
        EXPECT_EQ(c.quota.DoneRaw(c.peeled, c.pileAfterStorm), c.raw) << c.peeled;
        EXPECT_EQ(c.quota.Done(c.peeled, c.pileAfterStorm), c.done) << c.peeled;
    }
}

TEST(DeclaredStoryTest, TheDirectorReadsTheStormItIsGiven) {
    World world;
    auto& storm = world.CreateObject("Storm").AddComponent<SnowStorm>();
    auto& director = world.CreateObject("Director").AddComponent<EndGameDirector>();
    storm.pileAfterStorm = 12;
    storm.hardPileAfterStorm = 5;
    EXPECT_EQ(director.Current(), EndGameDirector::Stage::Waiting);
    EXPECT_EQ(director.QuotaTarget(), 0) << "nothing starts the quota";
    EXPECT_EQ(director.QuotaDone(), 0);

    // The pile sizes set above do not count as progress; the strike does.
    EXPECT_FALSE(storm.HasObservedStormProgress());
    storm.SetStruck(true);
    EXPECT_TRUE(storm.Struck());
    EXPECT_TRUE(storm.HasObservedStormProgress());
    EXPECT_EQ(storm.PileAfterStorm(), 12);
    GameDifficulty::SetCurrent(Difficulty::Hard);
    EXPECT_EQ(storm.PileAfterStorm(), 5);
    // Later tests in the same process would otherwise run on Hard.
    GameDifficulty::SetCurrent(Difficulty::Normal);
}

TEST(DeclaredStoryTest, EscapeIsHeldOnlyByAnEndingScreenOrAGuideThatIsThere) {
    EXPECT_FALSE(EndingSequenceUI::IsRunning());
    EXPECT_FALSE(UIGuideOverlay::HoldsPanel());
    World world;
    SceneObject& screen = world.CreateObject("Ending");
    // Registered by hand, as no frame has run yet in this world.
    EndingSequenceUI::SetInstance(&screen.AddComponent<EndingSequenceUI>());
    auto& guide = world.CreateObject("Guide").AddComponent<UIGuideOverlay>();
    UIGuideOverlay::SetInstance(&guide);
    EXPECT_TRUE(EndingSequenceUI::IsRunning());
    EXPECT_FALSE(UIGuideOverlay::HoldsPanel()) << "a guide that neither shows nor holds a panel";
    world.Destroy(screen);
    world.Destroy(guide.Owner());
    world.RunFrame();
    EXPECT_FALSE(EndingSequenceUI::IsRunning());
    EXPECT_EQ(UIGuideOverlay::Instance(), nullptr);
}

TEST(DeclaredStoryTest, TheVillagersEventIsFoundAndHasNoCrateOut) {
    World world;
    auto& event = world.CreateObject("Villagers").AddComponent<VillagerCrateEvent>();
    // Nothing here calls `SetInstance`: after one frame the event is found by itself.
    world.RunFrame();
    EXPECT_EQ(VillagerCrateEvent::Instance(), &event);
    EXPECT_FALSE(event.HasUnfoundCrate());
    world.Destroy(event.Owner());
    world.RunFrame();
    EXPECT_EQ(VillagerCrateEvent::Instance(), nullptr);

    VillagerCrate crate;
    EXPECT_FALSE(crate.IsFound());
    crate.SetFound(true);
    EXPECT_TRUE(crate.IsFound());
}

}  // namespace
