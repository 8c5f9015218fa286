/*
 * Steers by feedback: each frame it measures how far the view or the feet are from the goal,
 * queues a correction through the hands and runs the game one frame. AimAt and WalkTo share
 * TurnTowards for this, and WalkPath chains walks. PeelCurrent instead alternates whole sweeps and
 * turns until the potato is done.
 */
#include "support/steering.h"

#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "support/aim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr float AimTolerance = 0.4f;  ///< Degrees off the point that count as aimed.
constexpr float WalkingCone = 30;     ///< Degrees off the way within which the player walks on.
}  // namespace

Steering::Steering(World& world, std::unique_ptr<Hands> hands, std::function<void(int)> run)
    : _world(world), _hands(std::move(hands)), _run(std::move(run)) {}

Player& Steering::ThePlayer() const { return *_world.Find<Player>(); }

Vec3 Steering::Eye() const { return ThePlayer().Camera()->Position(); }

Vec3 Steering::Feet() const { return ThePlayer().Owner().Position(); }

Vec2 Steering::TurnTowards(Vec2 wanted) {
    const PlayerLook& look = ThePlayer().Look();
    const Vec2 off(PlayerLook::Normalize180(wanted.x - look.Yaw()), wanted.y - look.Pitch());
    const float length = glm::length(off), most = _hands->MaxTurn();
    // Both axes shrink by the same factor, which keeps the direction: 30 degrees off with a limit
    // of 12 scales by 0.4.
    _hands->Look(length > most ? off * (most / length) : off);
    return off;
}

bool Steering::AimAt(const Vec3& point, int maxFrames) {
    // A slow device gets the frames it needs to come round.
    const int frames = maxFrames + int(180 / _hands->MaxTurn());
    bool aimed = false;
    for (int frame = 0; frame < frames && !aimed; ++frame) {
        const Vec2 off = TurnTowards(Aim::AnglesTo(Eye(), point));
        aimed = std::abs(off.x) < AimTolerance && std::abs(off.y) < AimTolerance;
        if (!aimed) _run(1);
    }
    _hands->StopLooking();
    _run(1);
    return aimed;
}

bool Steering::WalkTo(const Vec3& point, float within, int maxFrames) {
    const auto distance = [&] {
        const Vec3 off = point - Feet();
        return std::sqrt(off.x * off.x + off.z * off.z);
    };
    float best = distance();
    int stalled = 0;
    // Forward only while facing the way, as a player turns on the spot before setting off: a slow turn
    // at full stride would carry the player wide into the furniture.
    for (int frame = 0; frame < maxFrames && distance() > within && stalled < 60; ++frame) {
        // Yaw alone decides whether to walk; the pitch may still be settling.
        const bool facing = std::abs(TurnTowards({Aim::AnglesTo(Eye(), point).x, WalkPitch}).x) < WalkingCone;
        _hands->Walk(facing);
        _run(1);
        const float now = distance();
        // Only frames spent facing the way count as stalled, and one must gain more than a
        // centimetre on the best distance to reset the count: from 2.00, 1.98 does and 1.995 does
        // not.
        if (facing) stalled = now < best - 0.01f ? 0 : stalled + 1;
        best = std::min(best, now);
    }
    _hands->Walk(false);
    _hands->StopLooking();
    _run(6);
    // Measured after the six frames of coming to rest, hence the slack: a `within` of 0.3 accepts
    // 0.45.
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

int Steering::PeelCurrent(int maxFaces) {
    PeelSession& session = *PeelSession::Instance();
    PotatoInstance* potato = session.Current();
    // The order matters: the potato is asked about its peel only while the session is active and
    // still holds it.
    const auto done = [&] { return !session.IsActive() || session.Current() != potato || potato->PeelCounted(); };
    int faces = 0;
    for (; faces < maxFaces && !done(); ++faces) {
        _hands->SweepFace(done);
        if (done()) break;
        // Face 0 is followed by a turn of (61, 9), face 3 by (13, 67).
        _hands->TurnPotato(Turn(faces));
    }
    return faces;
}
