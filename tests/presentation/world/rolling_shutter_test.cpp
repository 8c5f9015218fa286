// The rolling shutter on its own: a lock keeps it down with the player beside it, it rolls up once and
// for good, snaps open when it cannot roll, and a roll cut short by disabling still ends fully open.
#include "presentation/world/rolling_shutter.h"
#include "engine/scene/world.h"
#include "frame/player/player.h"
#include "support/game_fixture.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {
// Builds a shutter by hand in the Floor scene and follows its panel's local position, its open
// state and the number of onOpened reports. MakeShutter places it within trigger range of the
// player, so an unlocked shutter opens by its own polling; tests that call Open themselves lock it
// first to keep the poll out. `panel` and `opened` refer to the shutter made last.
class RollingShutterTest : public GameTest {
protected:
    void SetUp() override { StartGame("Floor"); }

    /// A shutter 2 m from the player with a panel that rolls 1.5 m up.
    RollingShutter& MakeShutter(float openDuration, Vec3 direction = {0, 1, 0}) {
        // Asleep until its fields are set, as content leaves it.
        SceneObject& object = TheWorld().CreateInactiveObject("Shutter", TheWorld().ActiveScene(), nullptr);
        object.SetPosition({0, 0, 2});
        panel = &TheWorld().CreateInactiveObject("Panel", TheWorld().ActiveScene(), &object);
        // Starts at height 1, so a full roll of 1.5 along the default direction ends at 2.5, the
        // open position the tests expect.
        panel->SetLocalPosition({0, 1, 0});
        auto& shutter = object.AddComponent<RollingShutter>();
        shutter.panel = panel;
        shutter.localDirection = direction;
        shutter.distance = 1.5f;
        shutter.openDuration = openDuration;
        shutter.triggerRadius = 3;
        shutter.pollInterval = 0.1f;
        // The count covers the whole test, so a test that makes several shutters sets it back to 0
        // itself.
        opened = shutter.onOpened.Subscribe([this] { ++openings; });
        TheWorld().Activate(object);
        return shutter;
    }

    SceneObject* panel = nullptr;
    Subscription opened;
    int openings = 0;
};
}  // namespace

TEST_F(RollingShutterTest, ALockKeepsItDownWithThePlayerBesideItUntilTheLockIsCleared) {
    RollingShutter& shutter = MakeShutter(1);
    shutter.SetLocked(true);
    // Two seconds are some twenty polls at 0.1 s, each with the player 2 m away and the trigger
    // radius 3 m, so only the lock holds it.
    RunFor(2s);
    EXPECT_FALSE(shutter.IsOpen());
    EXPECT_EQ(panel->LocalPosition(), Vec3(0, 1, 0));
    shutter.SetLocked(false);
    // Long enough for at least one poll, but far shorter than the one-second roll: IsOpen turns
    // true when the roll starts.
    RunFor(200ms);
    EXPECT_TRUE(shutter.IsOpen()) << "the next poll finds the player in range";
    RunFor(2s);
    EXPECT_EQ(panel->LocalPosition(), Vec3(0, 2.5f, 0));
    shutter.SetLocked(true);
    RunFor(1s);
    EXPECT_TRUE(shutter.IsOpen()) << "locking an open shutter does not close it";
    EXPECT_EQ(openings, 1);
}

TEST_F(RollingShutterTest, ItRollsOnItsEasingAndADisabledRollEndsFullyOpen) {
    RollingShutter& shutter = MakeShutter(1);
    shutter.SetLocked(true);
    // The lock stops the polling, not a direct call to Open.
    shutter.Open();
    RunFor(250ms);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, which puts the panel near 1.234;
    // the tolerance allows for frame steps.
    EXPECT_NEAR(panel->LocalPosition().y, 1 + 1.5f * 0.15625f, 0.05f) << "a quarter of the time, a smoothstep's sixth";
    // Disabling finishes the roll in the same call, so the next check needs no frame.
    shutter.SetEnabled(false);
    EXPECT_EQ(panel->LocalPosition(), Vec3(0, 2.5f, 0));
    RunFor(1s);
    EXPECT_EQ(panel->LocalPosition(), Vec3(0, 2.5f, 0)) << "and the stopped roll does not move it back";
}

TEST_F(RollingShutterTest, WithoutARollItSnapsOpenAndOpensAndReportsOnlyOnce) {
    struct Case {
        const char* name;
        float openDuration;
        Vec3 direction;
        bool disabled;
        Vec3 open;
    };
    // With a zero direction there is nowhere to move: the panel stays at height 1, but the shutter
    // still counts as open and reports it.
    const Case cases[] = {
        {"no duration", 0, {0, 1, 0}, false, {0, 2.5f, 0}},
        {"a negative duration", -1, {0, 1, 0}, false, {0, 2.5f, 0}},
        {"disabled", 1, {0, 1, 0}, true, {0, 2.5f, 0}},
        {"no direction", 0, {0, 0, 0}, false, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        openings = 0;
        RollingShutter& shutter = MakeShutter(c.openDuration, c.direction);
        shutter.SetLocked(true);
        if (c.disabled) shutter.SetEnabled(false);
        shutter.Open();
        EXPECT_TRUE(shutter.IsOpen()) << c.name;
        EXPECT_EQ(panel->LocalPosition(), c.open) << c.name << ": in the same call";
        shutter.Open();
        RunFrames(2);
        EXPECT_EQ(openings, 1) << c.name << ": a second open does nothing";
        // The shutter is removed and a frame run before the next case puts another in the same
        // place.
        TheWorld().Destroy(shutter.Owner());
        RunFrames(1);
    }
}

TEST_F(RollingShutterTest, ItsPanelClosesTheOpeningItCoversUntilItStartsToRoll) {
    RollingShutter& shutter = MakeShutter(1);
    shutter.SetLocked(true);
    auto& portal = TheWorld().CreateObject("Opening").AddComponent<VisibilityPortal>();
    portal.cover = &shutter.Owner();
    // Gives the shutter time to poll with the player in range, so the portal is tested against a
    // lock that is really holding.
    RunFor(200ms);
    EXPECT_TRUE(portal.IsClosed()) << "shut and locked";
    shutter.Open();
    EXPECT_FALSE(portal.IsClosed()) << "open from the first moment of the roll";
    RollingShutter& bare = MakeShutter(1);
    // Locked and never opened, like the first shutter while it closed the portal, so the missing
    // panel alone accounts for the different answer.
    bare.SetLocked(true);
    bare.panel = static_cast<SceneObject*>(nullptr);
    portal.cover = &bare.Owner();
    EXPECT_FALSE(portal.IsClosed()) << "a shutter without a panel closes nothing";
}
