// The shift with potatoes in the bench's raw box and a player who peels them through the devices alone:
// the mouse, a gamepad or fingers on the touchscreen. The test looks at the scene to see what happened
// and to know when to stop, never to act.
#pragma once

#include "engine/input/gamepad.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/input_driver.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "frame/shift_loading_overlay.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "support/aim.h"
#include "support/game_fixture.h"
#include "support/hands.h"

#include <cmath>
#include <functional>

class PeelTest : public GameTest {
protected:
    explicit PeelTest(HostProfile profile = HostProfile::Desktop)
        : GameTest(profile), phone(profile == HostProfile::Phone) {}

    void SetUp() override {
        StartGame();
        ASSERT_TRUE(RunUntil([] { return !ShiftLoadingOverlay::BlocksGameplay; }, std::chrono::seconds(20)));
        player = TheWorld().Find<Player>();
        session = PeelSession::Instance();
        bench = &Find<Workstation>("/Hall/Raw box");
        ASSERT_TRUE(player && session);
    }

    /// Drops `count` potatoes into the raw box and lets them settle into their slots.
    void FillRawBox(int count) {
        std::string error;
        const AssetRef<Template> potato = Templates::Load("potatoes/potato", error);
        ASSERT_TRUE(potato) << error;
        const Vec3 top = bench->PourAnchor();
        for (int i = 0; i < count; ++i) {
            const Vec3 at = top + Vec3(0.12f * float(i % 4) - 0.18f, 0.1f + 0.1f * float(i / 4), 0.02f * float(i % 3));
            potatoes.push_back(
                Templates::Instantiate(*potato, at, Math::Euler(0, float(37 * i), 90))->GetComponent<PotatoInstance>());
            RunFrames(2);
        }
        RunFor(std::chrono::seconds(2));
    }

    /// Walks up to the bench, looks into the raw box and presses the use key (the use control on a phone).
    void StartAtBench() {
        player->Move().Warp(bench->StandPoint()->Position() - Vec3(0, 0, 0.2f));
        RunFrames(2);
        Aim::Face(*player, bench->PourAnchor());
        RunFrames(2);
        if (phone) {
            const UiRect region = TheWorld().Find<TouchControlOverlay>()->Visual("Interact")->Region();
            const UiRect safe = UiScreen::SafeArea();
            const Vec2 at = safe.Min() + (region.Min() + region.Size() * 0.5f) * safe.Size();
            Finger(5, at, TouchPhase::Began);
            RunFrames(1);
            Finger(5, at, TouchPhase::Ended);
            RunFrames(2);
        } else {
            TapKey(Key::E);
        }
    }

    void TapKey(Key key) {
        devices.Key(key, true);
        RunFrames(1);
        devices.Key(key, false);
        RunFrames(1);
    }

    /// Mouse pixels for a change of aim, in viewport units.
    Vec2 AimPixels(Vec2 viewport) const {
        return viewport / (player->Input().mouseSensitivity * session->aimSensitivity);
    }

    /// The face of the potato in hand swept line by line with the attack held, lifting at each line's end,
    /// then the potato turned with the rotate button, until `done` or `maxFaces` faces.
    int PeelByMouse(const std::function<bool()>& done, int maxFaces = 40) {
        int faces = 0;
        for (; faces < maxFaces && session->IsActive() && !done(); ++faces) {
            Hands::SweepLines(
                [&](Vec2 aimDelta, bool cut) {
                    devices.MouseButton(MouseButton::Left, cut);
                    devices.MouseMotion(AimPixels(aimDelta));
                    RunFrames(1);
                },
                done);
            devices.MouseButton(MouseButton::Left, false);
            devices.MouseButton(MouseButton::Right, true);
            RunFrames(1);
            // The turns repeat every 20 faces; each round after the first starts one turn on, so that a patch
            // the first round's faces never showed comes round.
            const Vec2 turn =
                Turn(faces + faces / 20) / (player->Input().mouseSensitivity * session->rotateSensitivity);
            for (int i = 0; i < 4; ++i) {
                devices.MouseMotion(turn / 4.0f);
                RunFrames(1);
            }
            devices.MouseButton(MouseButton::Right, false);
            RunFrames(1);
        }
        return faces;
    }

    /// The same with a gamepad: the right stick aims, the right trigger presses the blade, the left one
    /// holds the potato to turn it with the right stick.
    int PeelByGamepad(const std::function<bool()>& done, int maxFaces = 40) {
        const float aimPerFrame = player->Input().gamepadLookSpeed * float(FrameSeconds) * session->aimSensitivity;
        const auto stick = [&](Vec2 value) {
            // The look binding's dead zone maps 0.125 … 0.925 of deflection onto 0 … 1.
            const float length = glm::length(value);
            const Vec2 deflection = length > 0 ? value / length * (0.125f + 0.8f * std::min(length, 1.0f)) : value;
            devices.PadAxis(GamepadAxis::RightX, deflection.x);
            devices.PadAxis(GamepadAxis::RightY, deflection.y);
        };
        int faces = 0;
        for (; faces < maxFaces && session->IsActive() && !done(); ++faces) {
            Hands::SweepLines(
                [&](Vec2 aimDelta, bool cut) {
                    devices.PadAxis(GamepadAxis::RightTrigger, cut ? 1.0f : 0.0f);
                    const int frames = std::max(1, int(std::ceil(glm::length(aimDelta) / aimPerFrame)));
                    stick(aimDelta / (float(frames) * aimPerFrame));
                    RunFrames(frames);
                    stick({0, 0});
                },
                done);
            devices.PadAxis(GamepadAxis::RightTrigger, 0);
            devices.PadAxis(GamepadAxis::LeftTrigger, 1);
            const Vec2 turn = Turn(faces) / session->rotateSensitivity;
            const float perFrame = player->Input().gamepadLookSpeed * float(FrameSeconds);
            const int frames = int(std::ceil(glm::length(turn) / perFrame));
            stick(turn / (float(frames) * perFrame));
            RunFrames(frames);
            stick({0, 0});
            devices.PadAxis(GamepadAxis::LeftTrigger, 0);
            RunFrames(1);
        }
        return faces;
    }

    /// The same with a finger: each line is two swipes from the middle of the potato outwards, and a
    /// second finger turns the potato by swiping off it.
    int PeelByTouch(const std::function<bool()>& done, int maxFaces = 40) {
        const Camera& camera = *player->Camera()->GetComponent<Camera>();
        const PixelRect rect = camera.PixelViewport();
        const auto pixel = [&](Vec2 aim) {
            return Vec2(rect.x + (0.5f + aim.x) * rect.width, rect.y + (0.5f + aim.y) * rect.height);
        };
        int faces = 0;
        for (; faces < maxFaces && session->IsActive() && !done(); ++faces) {
            for (float y = -0.12f; y <= 0.12f + 1e-4f && !done(); y += 0.03f) {
                for (float side : {-1.0f, 1.0f}) {
                    if (!session->CanStartDirectTouch(pixel({0, y}))) continue;
                    Finger(1, pixel({0, y}), TouchPhase::Began);
                    RunFrames(1);
                    for (float x = 0.02f; x <= 0.14f; x += 0.02f) {
                        Finger(1, pixel({side * x, y}), TouchPhase::Moved);
                        RunFrames(1);
                    }
                    Finger(1, pixel({side * 0.14f, y}), TouchPhase::Ended);
                    RunFrames(1);
                }
            }
            const Vec2 from = pixel({-0.4f, -0.3f});
            const Vec2 turn = Turn(faces) / 180.0f * float(rect.height);
            Finger(2, from, TouchPhase::Began);
            RunFrames(1);
            for (int i = 1; i <= 4; ++i) {
                Finger(2, from + turn * (float(i) / 4), TouchPhase::Moved);
                RunFrames(1);
            }
            Finger(2, from + turn, TouchPhase::Ended);
            RunFrames(2);
        }
        return faces;
    }
    void Finger(int64_t id, Vec2 point, TouchPhase phase) {
        Input().Queue(Input().FindDevice("Touchscreen")->Id(), Touchscreen::TouchEvent(id, point, phase));
    }

    /// Degrees to turn the potato after face `n`: steps that come round to every side in a few dozen.
    static Vec2 Turn(int n) { return n % 4 == 3 ? Vec2(13, 67) : Vec2(61, 9 + 11 * float(n % 5)); }

    const bool phone;
    Player* player = nullptr;
    PeelSession* session = nullptr;
    Workstation* bench = nullptr;
    std::vector<Ref<PotatoInstance>> potatoes;
    InputDriver devices{Input()};
};
