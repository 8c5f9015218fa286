// The game with its player on the open floor of the "Floor" scene (a level 40 m square of boards), played
// through queued device events.
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "frame/input/input_driver.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "support/game_fixture.h"

#include <initializer_list>

class PlayerTest : public GameTest {
protected:
    explicit PlayerTest(HostProfile profile = HostProfile::Desktop) : GameTest(profile) {}
    void SetUp() override {
        StartGame("Floor");
        player = &Find<Player>("Player");
        ASSERT_TRUE(RunUntil([this] { return Move().IsGrounded(); }, std::chrono::seconds(1)));
    }

    PlayerMove& Move() { return player->Move(); }
    PlayerLook& Look() { return player->Look(); }
    Transform& Body() { return player->Owner(); }
    CharacterController& Controller() { return *Move().Controller(); }

    void Hold(std::initializer_list<Key> keys) {
        for (Key key : keys) devices.Key(key, true);
    }
    void Release(std::initializer_list<Key> keys) {
        for (Key key : keys) devices.Key(key, false);
    }
    void Tap(Key key) {
        devices.Key(key, true);
        RunFrames(1);
        devices.Key(key, false);
        RunFrames(1);
    }

    /// A box of scenery, or a body when `mass` is above 0 (kinematic when `kinematic`).
    SceneObject& Box(const std::string& name, const Vec3& position, const Vec3& size, float mass = 0,
                     bool kinematic = false) {
        // Filled while asleep, so that the bodies are made with these fields.
        SceneObject& box = TheWorld().CreateInactiveObject(name, TheWorld().ActiveScene(), nullptr);
        box.SetPosition(position);
        if (mass > 0) {
            auto& body = box.AddComponent<RigidBody>();
            body.mass = mass;
            body.isKinematic = kinematic;
        }
        box.AddComponent<BoxCollider>().size = size;
        TheWorld().Activate(box);
        return box;
    }

    InputDriver devices{Input()};
    Player* player = nullptr;
};
