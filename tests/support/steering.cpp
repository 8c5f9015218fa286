#include "support/steering.h"

#include "frame/input/player_input_reader.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr float AimTolerance = 0.4f;   ///< Degrees off the point that count as aimed.
constexpr float MaxTurnPerFrame = 12;  ///< Degrees a frame, as a hand moves a mouse.
}  // namespace

Steering::Steering(World& world, InputSystem& input, std::function<void(int)> run)
    : _world(world), _input(input), _run(std::move(run)) {}

Player& Steering::ThePlayer() const { return *_world.Find<Player>(); }

Vec3 Steering::Eye() const { return ThePlayer().Camera()->Position(); }

Vec3 Steering::Feet() const { return ThePlayer().Owner().Position(); }

DeviceId Steering::Device(std::string_view name) const {
    const InputDevice* device = _input.FindDevice(name);
    return device ? device->Id() : 0;
}

Vec2 Steering::LookPixels(Vec2 degrees) const {
    const Player& player = ThePlayer();
    const float perPixel = player.Input().mouseSensitivity * player.Look().rotationSpeed;
    // Pointer motion up turns the view up; the pitch grows looking down.
    return {degrees.x / perPixel, -degrees.y / perPixel};
}

Vec2 Steering::AnglesTo(const Vec3& point) const {
    const Vec3 to = point - Eye();
    const float yaw = std::atan2(to.x, to.z) * Math::RadToDeg;
    const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * Math::RadToDeg;
    return {yaw, pitch};
}

bool Steering::AimAt(const Vec3& point, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        const PlayerLook& look = ThePlayer().Look();
        const Vec2 wanted = AnglesTo(point);
        const Vec2 off(PlayerLook::Normalize180(wanted.x - look.Yaw()), wanted.y - look.Pitch());
        if (std::abs(off.x) < AimTolerance && std::abs(off.y) < AimTolerance) return true;
        const float length = glm::length(off);
        const Vec2 step = length > MaxTurnPerFrame ? off * (MaxTurnPerFrame / length) : off;
        _input.Queue(Device("Mouse"), Mouse::DeltaEvent(LookPixels(step)));
        _run(1);
    }
    return false;
}

bool Steering::WalkTo(const Vec3& point, float within, int maxFrames) {
    const auto distance = [&] {
        const Vec3 off = point - Feet();
        return std::sqrt(off.x * off.x + off.z * off.z);
    };
    float best = distance();
    int stalled = 0;
    HoldKey(Key::W, true);
    for (int frame = 0; frame < maxFrames && distance() > within && stalled < 60; ++frame) {
        const PlayerLook& look = ThePlayer().Look();
        const Vec2 wanted = AnglesTo(point);
        const Vec2 off(PlayerLook::Normalize180(wanted.x - look.Yaw()), WalkPitch - look.Pitch());
        const float length = glm::length(off);
        const Vec2 step = length > MaxTurnPerFrame ? off * (MaxTurnPerFrame / length) : off;
        _input.Queue(Device("Mouse"), Mouse::DeltaEvent(LookPixels(step)));
        _run(1);
        const float now = distance();
        stalled = now < best - 0.01f ? 0 : stalled + 1;
        best = std::min(best, now);
    }
    HoldKey(Key::W, false);
    _run(6);
    return distance() <= within + 0.15f;
}

bool Steering::WalkPath(const std::vector<Vec3>& points, float within) {
    for (const Vec3& point : points) {
        if (WalkTo(point, within)) continue;
        const Vec3 at = Feet();
        ADD_FAILURE() << "the way to (" << point.x << ", " << point.z << ") stops at (" << at.x << ", " << at.y << ", "
                      << at.z << ")";
        return false;
    }
    return true;
}

void Steering::TapKey(Key key) {
    HoldKey(key, true);
    _run(1);
    HoldKey(key, false);
    _run(1);
}

void Steering::HoldKey(Key key, bool down) { _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(key, down)); }

void Steering::HoldButton(MouseButton button, bool down) {
    _input.Queue(Device("Mouse"), Mouse::ButtonEvent(button, down));
}

void Steering::ClickAt(Vec2 pixel) {
    _input.Queue(Device("Mouse"), Mouse::PositionEvent(pixel));
    HoldButton(MouseButton::Left, true);
    _run(1);
    HoldButton(MouseButton::Left, false);
    _run(1);
}

int Steering::PeelCurrentByMouse(int maxFaces) {
    PeelSession& session = *PeelSession::Instance();
    PotatoInstance* potato = session.Current();
    const auto done = [&] { return !session.IsActive() || session.Current() != potato || potato->PeelCounted(); };
    const float perPixel = ThePlayer().Input().mouseSensitivity;
    int faces = 0;
    for (; faces < maxFaces && !done(); ++faces) {
        SweepFace(done);
        if (done()) break;
        HoldButton(MouseButton::Right, true);
        _run(1);
        const Vec2 turn = Turn(faces) / (perPixel * session.rotateSensitivity);
        for (int i = 0; i < 4; ++i) {
            _input.Queue(Device("Mouse"), Mouse::DeltaEvent(turn / 4.0f));
            _run(1);
        }
        HoldButton(MouseButton::Right, false);
        _run(1);
    }
    return faces;
}

void Steering::SweepFace(const std::function<bool()>& done) {
    constexpr float Step = 0.012f, HalfWidth = 0.13f, HalfHeight = 0.12f;
    const float perPixel = ThePlayer().Input().mouseSensitivity * PeelSession::Instance()->aimSensitivity;
    const auto move = [&](Vec2 aimDelta, bool cut) {
        HoldButton(MouseButton::Left, cut);
        _input.Queue(Device("Mouse"), Mouse::DeltaEvent(aimDelta / perPixel));
        _run(1);
    };
    Vec2 aim(0, 0);
    for (float y = -HalfHeight; y <= HalfHeight + 1e-4f && !done(); y += 0.03f) {
        move(Vec2(-HalfWidth, y) - aim, false);
        aim = Vec2(-HalfWidth, y);
        for (float x = -HalfWidth + Step; x <= HalfWidth + 1e-4f; x += Step) {
            move({Step, 0}, true);
            aim.x = x;
        }
        move({0, 0}, false);
    }
    move(-aim, false);
}
