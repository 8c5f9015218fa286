// The shift as it ships, with loose potatoes laid out where a test wants them and a player who only
// moves the mouse and presses buttons and keys.
#pragma once

#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/locale/localization.h"
#include "engine/scene/template.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "support/game_fixture.h"

class HandTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Localization::Main().SelectLocale("en");
        RunFrames(2);
    }
    void TearDown() override {
        const std::vector<std::string> problems = log.Problems();
        EXPECT_TRUE(problems.empty()) << "handling potatoes logs no problem: " << problems.front();
    }

    Player& ThePlayer() { return *TheWorld().Find<Player>(); }
    Transform& Camera() { return *ThePlayer().Camera(); }
    Workstation& Bench() { return *TheWorld().Find<Workstation>(); }
    UpgradeLevels& Upgrades() { return UpgradeManager::FindForScene()->Levels(); }

    /// Puts the player's feet at `feet`, turned to `yaw` and looking down by `pitch` degrees.
    void PlacePlayer(const Vec3& feet, float yaw, float pitch) {
        ThePlayer().Owner().SetPosition(feet);
        TheWorld().Find<PlayerLook>()->SetRotation(yaw, pitch);
        RunFor(std::chrono::milliseconds(300));
    }
    void Look(float yaw, float pitch) {
        TheWorld().Find<PlayerLook>()->SetRotation(yaw, pitch);
        RunFrames(1);
    }
    /// Turns the view over half a second, as a player sweeps the mouse.
    void TurnTo(float fromYaw, float fromPitch, float toYaw, float toPitch) {
        constexpr int Frames = 30;
        for (int frame = 1; frame <= Frames; ++frame) {
            const float t = static_cast<float>(frame) / Frames;
            Look(fromYaw + (toYaw - fromYaw) * t, fromPitch + (toPitch - fromPitch) * t);
        }
    }
    /// A loose potato from the shipped template, on the floor where the view ray meets it `metres` ahead.
    PotatoInstance& SpawnAhead(float metres, float sideways = 0) {
        const Vec3 forward = glm::normalize(Vec3(Camera().Forward().x, 0, Camera().Forward().z));
        const Vec3 right = glm::cross(Math::Up, forward);
        const Vec3 feet = ThePlayer().Owner().Position();
        return Spawn(feet + forward * metres + right * sideways + Vec3(0, 0.04f, 0));
    }
    PotatoInstance& Spawn(const Vec3& position) {
        std::string error;
        const AssetRef<Template> potato = Templates::Load("potatoes/potato", error);
        EXPECT_TRUE(potato) << error;
        SceneObject* object = Templates::Instantiate(*potato, position, Quat(1, 0, 0, 0));
        return *object->GetComponent<PotatoInstance>();
    }

    void Mouse(MouseButton button, bool down) {
        Input().Queue(Input().FindDevice("Mouse")->Id(), Mouse::ButtonEvent(button, down));
        RunFrames(1);
    }
    void Tap(Key key) {
        InputDevice* keyboard = Input().FindDevice("Keyboard");
        Input().Queue(keyboard->Id(), Keyboard::KeyEvent(key, true));
        RunFrames(1);
        Input().Queue(keyboard->Id(), Keyboard::KeyEvent(key, false));
        RunFrames(2);  // A frame may pass without a physics step, where the hand acts on its presses.
    }
    void Click(MouseButton button) {
        Mouse(button, true);
        Mouse(button, false);
        RunFrames(1);
    }
};
