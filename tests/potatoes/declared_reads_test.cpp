// The few reads that live code makes of the potatoes' data-only components.
#include "engine/scene/world.h"
#include "potatoes/handling/data_only/sack_machines.h"
#include "potatoes/peeling/data_only/peel_extras.h"

#include <gtest/gtest.h>

namespace {

const Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

TEST(DeclaredReadsTest, TheComboColourIsTheTierOfTheBonusAmongThoseWithAColour) {
    // Bonuses and colours are paired by index: 100 stands second among the bonuses and so takes
    // the second colour, Green.
    const struct {
        std::vector<int64_t> bonuses;
        std::vector<Color> colors;
        int64_t bonus;
        Color expected;
    } cases[] = {
        {{50, 100, 200}, {Red, Green, Blue}, 100, Green},
        {{50, 100, 200}, {Red, Green, Blue}, 75, Blue},        // no tier pays it: the last colour
        {{50, 100, 200, 300, 400}, {Red, Green}, 200, Green},  // only bonuses with a colour are searched
        {{}, {Red, Green}, 50, Green},                         // no bonuses: the last colour
        {{50, 50}, {Red, Green}, 50, Red},                     // the first tier that pays it
        {{50, 100}, {}, 50, Color{1, 1, 1, 1}},                // no colours: white
    };
    // One component serves all the cases. Both lists are replaced each time, so no tier is left
    // over from the case before.
    PeelComboFire fire;
    for (const auto& c : cases) {
        fire.tierBonuses = c.bonuses;
        fire.tierColors = c.colors;
        EXPECT_EQ(fire.ColorForBonus(c.bonus), c.expected) << c.bonus << " among " << c.bonuses.size();
    }
}

TEST(DeclaredReadsTest, PackagingProgressIsTheShareOfTheHoldAndNeverMore) {
    // The share is elapsed over duration, held between 0 and 1: 1 of 2 is 0.5, 3 of 2 stops at 1,
    // and -1 of 2 at 0. A duration of zero or less is answered with 1 before any division matters.
    const struct {
        float elapsed, duration, expected;
    } cases[] = {
        {0, 0, 1},    {5, 0, 1}, {0, -1, 1},  // a hold of no length is done at once
        {1, 2, 0.5f}, {3, 2, 1}, {-1, 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PotatoPackager::PackagingProgress(c.elapsed, c.duration), c.expected)
            << c.elapsed << " of " << c.duration;
    }
    PotatoPackager packager;
    EXPECT_FALSE(packager.IsPackaging());
    EXPECT_FALSE(packager.PackagingUnlocked());
    // Full progress doesn't mean that packaging is under way: an idle packager without a duration
    // reports 1. Once it has a length of 2, nothing elapsed gives 0.
    EXPECT_FLOAT_EQ(packager.Progress01(), 1) << "no duration authored";
    packager.packagingDuration = 2;
    EXPECT_FLOAT_EQ(packager.Progress01(), 0);
}

TEST(DeclaredReadsTest, AWheelbarrowHoldsSomethingWhileAnyPartOfItsLoadIsThere) {
    EXPECT_FALSE(WheelbarrowLoad{}.Any());
    EXPECT_FALSE(PotatoWheelbarrow().HasObservedLoadState()) << "a barrow as authored is empty";
    // Each load sets a single field and leaves the others at their defaults, so a field that Any
    // overlooks makes its own case fail. A stored count of -1 also counts as something, so the
    // test is for non-zero and not for positive.
    const WheelbarrowLoad loads[] = {
        {.stored = 1},      {.stored = -1},        {.inFlight = 1},   {.props = 2},
        {.dockedSacks = 1}, {.unloadingSacks = 1}, {.pouring = true},
    };
    for (const WheelbarrowLoad& load : loads) EXPECT_TRUE(load.Any());
}

TEST(DeclaredReadsTest, AnIntakeFindsItsWheelbarrowAmongItsParentsUnlessOneIsAuthored) {
    World world;
    SceneObject& cart = world.CreateObject("Cart");
    auto& barrow = cart.AddComponent<PotatoWheelbarrow>();
    // The tray stands between the intake and the cart, so the search has to go past the direct
    // parent.
    SceneObject& tray = world.CreateObject("Tray", &cart);
    auto& intake = world.CreateObject("Intake", &tray).AddComponent<WheelbarrowIntake>();
    auto& other = world.CreateObject("Other").AddComponent<PotatoWheelbarrow>();
    auto& chosen = world.CreateObject("Chosen", &tray).AddComponent<WheelbarrowIntake>();
    // Set before the first frame, because the lookup happens while the frame runs. This intake
    // also sits below the cart, so a search that ignored the authored barrow would replace it with
    // the cart's.
    chosen.barrow = &other;
    world.RunFrame();
    EXPECT_EQ(intake.barrow.Get(), &barrow);
    EXPECT_EQ(chosen.barrow.Get(), &other);
}

}  // namespace
