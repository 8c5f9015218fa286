/*
 * Takes a pose from the player only at a moment when it is fit to return to, and otherwise gives
 * nothing.
 */
#include "persistence/saves/safe_pose.h"

#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"

#include <cmath>

std::optional<SafePose> SafePose::Sample(const Player& player) {
    // `move` and `look` are tested before the calls that go through them.
    if (!player.ControlsEnabled() || !player.move || !player.look || !player.Move().IsGrounded()) return std::nullopt;
    SafePose pose{player.GetTransform().Position(), player.Look().Yaw(), player.Look().Pitch()};
    const bool finite = std::isfinite(pose.position.x) && std::isfinite(pose.position.y) &&
                        std::isfinite(pose.position.z) && std::isfinite(pose.yaw) && std::isfinite(pose.pitch);
    if (!finite) return std::nullopt;
    return pose;
}
