/*
 * Drives the player through queued key and mouse events and checks what comes out: distance
 * travelled, look angles, controller height and mouse capture. Events only count once frames run,
 * so each test alternates input with RunFor, RunFrames or RunUntil before it measures. A held key
 * stays down until released, and several tests depend on that across a change of state.
 */
#include "player_fixture.h"

#include "frame/input/player_input_reader.h"

namespace {

using namespace std::chrono_literals;

struct WalkCase {
    const char* name;
    std::initializer_list<Key> keys;
    float speed;     ///< Metres a second once up to speed.
    Vec3 direction;  ///< In the body's frame, which starts looking along +z.
};

TEST_F(PlayerTest, KeysWalkSprintAndCrouchAtTheirSpeedsDiagonalsNormalised) {
    // The key lists are backed by arrays that live as long as `cases`, since they are bound while
    // the aggregate is initialised.
    const WalkCase cases[] = {
        {"walk", {Key::W}, 3.5f, {0, 0, 1}},
        {"diagonal", {Key::W, Key::D}, 3.5f, glm::normalize(Vec3(1, 0, 1))},
        {"backwards", {Key::S}, 3.5f, {0, 0, -1}},
        {"sprint", {Key::W, Key::LeftShift}, 6, {0, 0, 1}},
        {"crouch", {Key::W, Key::LeftCtrl}, 1.8f, {0, 0, 1}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same spot, so the distances do not add up across the floor.
        Move().Warp({0, 0.02f, -10});
        RunFor(0.2s);
        Hold(c.keys);
        // The first second brings the body up to speed. The next one is measured, so metres
        // travelled equal metres a second: an unnormalised diagonal would cover about 4.95 m
        // instead of 3.5 m.
        RunFor(1s);
        const Vec3 start = Body().Position();
        RunFor(1s);
        const Vec3 travelled = Body().Position() - start;
        Release(c.keys);
        RunFor(1s);
        EXPECT_NEAR(glm::length(travelled), c.speed, 0.1f);
        EXPECT_NEAR(glm::dot(glm::normalize(travelled), c.direction), 1, 1e-3);
        EXPECT_NEAR(travelled.y, 0, 0.01f) << "the floor is flat";
        EXPECT_EQ(Move().CurrentSpeed(), 0) << "braked to rest";
    }
}

TEST_F(PlayerTest, TheMouseTurnsTheBodyAndTiltsOnlyThePivotThenWalkingFollowsTheView) {
    devices.MouseMotion({180, 0});
    RunFrames(1);
    EXPECT_NEAR(Look().Yaw(), 180 * 0.25f * 0.5f, 1e-3) << "pixels times sensitivity times rotation speed";
    devices.MouseMotion({0, -1000});
    RunFrames(1);
    // At the factors used for yaw, 1000 pixels would be 125 degrees, well past the limit.
    EXPECT_FLOAT_EQ(Look().Pitch(), 89) << "clamped; moving the mouse down looks down";
    EXPECT_NEAR(Body().EulerAngles().x, 0, 1e-3) << "the body stays upright";
    Hold({Key::W});
    const Vec3 start = Body().Position();
    RunFor(1s);
    const Vec3 travelled = Body().Position() - start;
    const float yaw = 22.5f * Math::DegToRad;
    EXPECT_NEAR(glm::dot(glm::normalize(travelled), Vec3(std::sin(yaw), 0, std::cos(yaw))), 1, 1e-4)
        << "along the new yaw, whatever the pitch";
}

TEST_F(PlayerTest, AJumpReachesItsHeightOnceAndIsNotKeptForLanding) {
    const float floor = Body().Position().y;
    Tap(Key::Space);
    float apex = floor;
    RunUntil(
        [&] {
            // The apex is sampled at each check. Being grounded is not enough to stop, since that
            // could still hold at take-off; the velocity must also point down.
            apex = std::max(apex, Body().Position().y);
            return Move().IsGrounded() && Move().VerticalVelocity() < 0;
        },
        2s);
    EXPECT_NEAR(apex - floor, Move().jumpHeight, 0.1f);
    // Pressed in the air, the jump is dropped, not saved for the landing.
    Tap(Key::Space);
    RunFrames(10);
    // The key goes down once and stays down. A jump repeated on landing would have the body off
    // the floor when it is measured.
    Hold({Key::Space});
    RunFrames(30);
    EXPECT_NEAR(Body().Position().y, floor, 0.05f) << "a held key does not jump again on landing";
}

TEST_F(PlayerTest, CrouchingLowersTheViewAndALowCeilingKeepsYouDown) {
    const float pivotStanding = Look().CameraPivot()->LocalPosition().y;
    // The slab's underside is at 1.55 m, below the standing height of 1.8 m, and it spans z from 2
    // to 4.
    Box("Low ceiling", {0, 1.60f, 3}, {4, 0.1f, 2});
    Hold({Key::LeftCtrl});
    RunFor(0.5s);
    EXPECT_TRUE(Move().IsCrouching());
    EXPECT_NEAR(Controller().Height(), Move().crouchHeight, 1e-4);
    EXPECT_NEAR(Look().CameraPivot()->LocalPosition().y, pivotStanding - 0.8f, 1e-3);
    Hold({Key::W});
    RunUntil([&] { return Body().Position().z > 3; }, 5s);
    Release({Key::W, Key::LeftCtrl});
    RunFor(0.5s);
    EXPECT_TRUE(Move().IsCrouching()) << "no head room under the ceiling";
    Hold({Key::W});
    // At z = 5 the body is a metre past the slab's far edge, so it can stand up with no key
    // pressed.
    RunUntil([&] { return Body().Position().z > 5; }, 5s);
    Release({Key::W});
    RunFor(0.5s);
    EXPECT_FALSE(Move().IsCrouching());
    EXPECT_NEAR(Controller().Height(), 1.8f, 1e-4);
}

TEST_F(PlayerTest, ControlsOffStopTheBodyAndACrouchHeldThroughThemIsIgnored) {
    Hold({Key::W});
    RunFor(0.5s);
    player->SetControlsEnabled(false, true);
    EXPECT_FALSE(PlayerLook::CursorLocked());
    const Vec3 stopped = Body().Position();
    // W is still down from before, and the crouch key goes down while the controls are off.
    Hold({Key::LeftCtrl});
    RunFor(0.5s);
    EXPECT_EQ(Body().Position(), stopped) << "nothing of the player runs";
    player->SetControlsEnabled(true, true);
    EXPECT_TRUE(PlayerLook::CursorLocked());
    Release({Key::W});
    RunFor(0.5s);
    EXPECT_FALSE(Move().IsCrouching()) << "the key from the menu is not a fresh press";
    Release({Key::LeftCtrl});
    // The release gets a frame of its own, so that the next press counts as a fresh one.
    RunFrames(1);
    Hold({Key::LeftCtrl});
    RunFor(0.5s);
    EXPECT_TRUE(Move().IsCrouching());
}

TEST_F(PlayerTest, TheDesktopCapturesTheMouseWhileWalkingAndFreesItUnderAMenu) {
    InputEvents& host = Engine::Current().HostInput();
    RunFrames(1);
    EXPECT_TRUE(host.MouseCaptured());
    TestMenu menu;
    menu.open = true;
    RunFrames(1);
    EXPECT_FALSE(host.MouseCaptured());
    menu.open = false;
    RunFrames(1);
    EXPECT_TRUE(host.MouseCaptured());
    player->SetControlsEnabled(false, true);
    RunFrames(1);
    EXPECT_FALSE(host.MouseCaptured());
}

}  // namespace
