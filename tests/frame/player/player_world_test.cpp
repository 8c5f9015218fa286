/*
 * Checks how the player's helper components respond to the scene around it: platforms, pushable
 * bodies, zones and footstep sounds. Each test builds its props with the fixture's Box, walks or
 * jumps the player with held keys, and compares positions or the events it subscribed to.
 * Distances are chosen so that the expected number of events falls clearly between two thresholds.
 */
#include "player_fixture.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "frame/player/data_only/ground_surface.h"
#include "frame/player/player_footsteps.h"
#include "frame/player/player_platform.h"
#include "frame/player/player_platform_rider.h"
#include "frame/player/player_zone_tracker.h"
#include "frame/player/zone_volume.h"

namespace {

using namespace std::chrono_literals;

/// Moves its object at a steady velocity, as a lift or a cart does.
class Mover : public Component {
public:
    AUTHORED(Mover)
    Vec3 velocity{0};

private:
    // Scaling by the frame's time makes `velocity` metres a second whatever the frame rate. The
    // object is moved by its position, not by a force.
    void Frame() override { Owner().SetPosition(Owner().Position() + velocity * Time::Delta()); }
};

TEST_F(PlayerTest, APlatformCarriesTheRiderAndItsSpeedCarriesOnAfterAJump) {
    // The cart's top is at 0.5 m, so the warp to 0.6 m drops the player onto it.
    SceneObject& cart = Box("Cart", {0, 0.25f, 6}, {3, 0.5f, 3}, 50, true);
    cart.AddComponent<PlayerPlatform>();
    Move().Warp({0, 0.6f, 6});
    RunFor(0.5s);
    auto& rider = *player->GetComponent<PlayerPlatformRider>();
    ASSERT_EQ(rider.Platform(), cart.GetComponent<PlayerPlatform>());
    // The cart starts to move only after the rider has been seen aboard, so the measured second
    // holds the whole ride: 1 m/s for 1 s is 1 m.
    cart.AddComponent<Mover>().velocity = {1, 0, 0};
    const Vec3 start = Body().Position();
    RunFor(1s);
    EXPECT_NEAR(Body().Position().x - start.x, 1, 0.05f) << "carried without walking";
    Tap(Key::Space);
    RunFrames(5);
    EXPECT_EQ(rider.Platform(), nullptr);
    const float leftAt = Body().Position().x;
    // No walking key is held, so 0.3 s at the cart's 1 m/s gives about 0.3 m. A jump that lost
    // that speed would stay under the 0.2 m limit.
    RunFor(0.3s);
    EXPECT_GT(Body().Position().x - leftAt, 0.2f) << "the cart's speed carries on in the air";
}

struct PushCase {
    const char* name;
    float mass;
    bool kinematic;
    bool pushed;
};

TEST_F(PlayerTest, WalkingIntoALightBodyNudgesItAndNothingHeavyOrKinematic) {
    // The mass limit lies somewhere between 0.8 and 1.5. The door is lighter than the crate that
    // moves, so only its being kinematic can hold it still.
    const PushCase cases[] = {
        {"light crate", 0.8f, false, true},
        {"heavy crate", 1.5f, false, false},
        {"kinematic door", 0.5f, true, false},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        Move().Warp({0, 0.02f, 0});
        SceneObject& crate = Box(c.name, {0, 0.25f, 1.2f}, {0.5f, 0.5f, 0.5f}, c.mass, c.kinematic);
        RunFor(0.5s);
        // Read after the crate has settled, so that only the push counts.
        const float before = crate.Position().z;
        Hold({Key::W});
        RunFor(0.6s);
        Release({Key::W});
        RunFor(0.3s);
        EXPECT_EQ(crate.Position().z - before > 0.05f, c.pushed) << crate.Position().z - before;
        TheWorld().Destroy(crate);
        // A frame passes before the next crate is put on the same spot.
        RunFrames(1);
    }
}

TEST_F(PlayerTest, ZonesAreEnteredAndLeftOnceEachTheRoomAboveTheHall) {
    auto zone = [this](const char* id, int priority, const Vec3& at, const Vec3& size) {
        SceneObject& object = Box(id, at, size);
        object.GetComponent<BoxCollider>()->isTrigger = true;
        // Box has already activated the collider as a solid one, so it is refreshed after the flag
        // changes.
        object.GetComponent<BoxCollider>()->Refresh();
        auto& volume = object.AddComponent<ZoneVolume>();
        volume.zoneId = id;
        volume.priority = priority;
    };
    // The hall spans z from 2 to 10 and the room from 4 to 6 inside it. The room's higher priority
    // wins where they overlap, and leaving it falls back to the hall.
    zone("hall", 1, {0, 1, 6}, {6, 2, 8});
    zone("room", 2, {0, 1, 5}, {2, 2, 2});
    std::vector<std::string> changes;
    Subscription seen = PlayerZoneTracker::ZoneChanged().Subscribe([&](ZoneVolume* from, ZoneVolume* to) {
        // No zone is written as "-", so "->hall" reads as from nothing to the hall.
        changes.push_back((from ? from->zoneId : "-") + ">" + (to ? to->zoneId : "-"));
    });
    Hold({Key::W});
    RunUntil([&] { return Body().Position().z > 11; }, 10s);
    RunFor(0.5s);
    EXPECT_EQ(changes, (std::vector<std::string>{"->hall", "hall>room", "room>hall", "hall>-"}));
    EXPECT_EQ(PlayerZoneTracker::CurrentId(), "");
}

TEST_F(PlayerTest, WithoutASoundListenerTheZoneTrackerFollowsTheMainCamera) {
    TheWorld().Destroy(*TheWorld().Find<AudioListener>());
    RunFrames(1);
    PlayerZoneTracker& tracker = *TheWorld().Find<PlayerZoneTracker>();
    // With no listener and no target set, the tracker has to find something to follow by itself.
    tracker.target = nullptr;
    SceneObject& hall = Box("hall", Body().Position() + Vec3(0, 1, 0), {6, 4, 6});
    hall.GetComponent<BoxCollider>()->isTrigger = true;
    hall.GetComponent<BoxCollider>()->Refresh();
    hall.AddComponent<ZoneVolume>().zoneId = "hall";
    RunFor(0.5s);
    EXPECT_EQ(PlayerZoneTracker::CurrentId(), "hall");
    EXPECT_EQ(tracker.Target(), &Camera::Main()->Owner());
}

/// A container of a short click, under a made-up asset id.
AssetRef<AudioClipContainer> Click(const char* name, uint64_t id) {
    auto container = std::make_shared<AudioClipContainer>();
    // 441 samples at 44100 a second last 10 ms.
    container->audioClip = {std::make_shared<AudioClip>(name, std::vector<int16_t>(441, 1000), 1, 44100), name, id};
    return {container, name, id};
}

TEST_F(PlayerTest, StepsSoundEachStrideAndSnowHasItsOwn) {
    auto& steps = *player->GetComponent<PlayerFootsteps>();
    steps.stepClips.clips = {Click("board", 1)};
    steps.snowStepClips.clips = {Click("snow", 2)};
    steps.landClips.clips = {Click("thud", 3)};
    // Emptied so that a landing on snow has to fall back to `landClips`.
    steps.snowLandClips.clips.clear();
    std::vector<FootstepSound> heard;
    Subscription listen = steps.OnPlayed.Subscribe([&](FootstepSound sound, float) { heard.push_back(sound); });
    Hold({Key::W});
    // Strides of 2.2 m end at 2.2 m and 4.4 m, so 4.5 m holds two steps and not a third.
    RunUntil([&] { return Body().Position().z > 4.5f; }, 5s);
    EXPECT_EQ(heard, (std::vector<FootstepSound>{FootstepSound::Step, FootstepSound::Step})) << "4.5 m, stride 2.2";
    Release({Key::W});
    RunFor(0.5s);
    // Drops anything heard while braking.
    heard.clear();
    TheWorld().ActiveScene().Find("Camp/Floor")->GetComponent<GroundSurface>()->surface = "Snow_02";
    const float from = Body().Position().z;
    Hold({Key::W});
    // 2.3 m is just over one stride and well short of two, so one step is expected.
    RunUntil([&] { return Body().Position().z > from + 2.3f; }, 5s);
    EXPECT_EQ(heard, std::vector<FootstepSound>{FootstepSound::SnowStep});
    Release({Key::W});
    RunFor(0.5s);
    heard.clear();
    Tap(Key::Space);
    RunFor(1.5s);
    EXPECT_EQ(heard, std::vector<FootstepSound>{FootstepSound::Land}) << "no snow landings: the normal ones";
}

}  // namespace
