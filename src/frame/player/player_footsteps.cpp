/*
 * Adds up the horizontal distance the body covers and plays a step at each full stride, or a
 * landing when the ground is regained. Tick does this for normal movement and AccumulateScripted
 * for scripted walks; both share `_distanceAccumulated` and `_lastPosition`. Resolve has to run
 * before Tick, which uses the player unchecked.
 */
#include "frame/player/player_footsteps.h"

#include "engine/physics/collider.h"
#include "frame/player/data_only/ground_surface.h"
#include "frame/player/physics_lookup.h"
#include "frame/player/player.h"
#include "frame/player/player_move.h"

#include <cmath>

void PlayerFootsteps::Resolve(Player& player) {
    _player = &player;
    for (RandomAudioClipHandler* clips : {&stepClips, &landClips, &snowStepClips, &snowLandClips})
        clips->Resolve(Owner());
    _lastPosition = Owner().Position();
}

void PlayerFootsteps::Tick(float) {
    const PlayerMove& move = _player->Move();
    const bool grounded = move.IsGrounded();
    if (grounded && !_wasGrounded && !_muted) {
        Land();
        _distanceAccumulated = 0;
    }
    _wasGrounded = grounded;
    const Vec3 position = Owner().Position();
    const float d = glm::length(Vec2(position.x - _lastPosition.x, position.z - _lastPosition.z));
    // Updated before the early return, so metres covered in the air are not counted after landing.
    _lastPosition = position;
    if (!grounded || !move.IsMoving()) {
        _distanceAccumulated = 0;
        return;
    }
    _distanceAccumulated += d;
    // The stride grows more slowly than the speed: at a ground scale of 0.5 and exponent 0.7, 2.2
    // m becomes about 1.35 m.
    const bool sprinting = move.IsSprinting();
    const float stride =
        (sprinting ? sprintStrideLength : strideLength) * std::pow(move.GroundSpeedScale(), groundStrideExponent);
    if (_distanceAccumulated < stride) return;
    // The excess is dropped: 2.3 m on a 2.2 m stride starts again from 0.
    _distanceAccumulated = 0;
    if (!_muted) Step();
}

void PlayerFootsteps::Land() {
    const bool snow = OnSnow() && snowLandClips.HasClips();
    Play(snow ? FootstepSound::SnowLand : FootstepSound::Land, snow ? snowLandClips : landClips, 1);
}

void PlayerFootsteps::Step() {
    // The clips are tested first, which spares the ray when there is no snow sound to play.
    const bool snow = snowStepClips.HasClips() && OnSnow();
    const float volume = _player->Move().IsSprinting() ? sprintVolumeScale : 1;
    Play(snow ? FootstepSound::SnowStep : FootstepSound::Step, snow ? snowStepClips : stepClips, volume);
}

void PlayerFootsteps::Play(FootstepSound sound, RandomAudioClipHandler& clips, float volumeScale) {
    if (clips.PlayRandom(volumeScale)) OnPlayed.Raise(sound, volumeScale);
}

void PlayerFootsteps::AccumulateScripted(float horizontalDistance, float stride) {
    // Moves the remembered position along, so the next Tick does not count the scripted metres
    // again.
    _lastPosition = Owner().Position();
    _distanceAccumulated += horizontalDistance;
    if (_distanceAccumulated < (stride > 0 ? stride : strideLength)) return;
    _distanceAccumulated = 0;
    if (_muted) return;
    const bool snow = snowStepClips.HasClips() && OnSnow();
    Play(snow ? FootstepSound::SnowStep : FootstepSound::Step, snow ? snowStepClips : stepClips, 1);
}

bool PlayerFootsteps::OnSnow() const {
    if (_allSnow) return true;
    // Starting 0.3 m up keeps the origin off the ground surface; the same 0.3 m is added to the
    // length, so the ray still ends `groundProbe` below the position.
    const Vec3 origin = Owner().Position() + Math::Up * 0.3f;
    const auto hit =
        PhysicsLookup::Raycast(origin, -Math::Up, groundProbe + 0.3f, {Layers::AllBut(Layers::IgnoreRaycast)});
    const GroundSurface* ground =
        hit && hit->collider ? hit->collider->Owner().GetComponentInParent<GroundSurface>() : nullptr;
    return ground && ground->surface.find(snowLayerKeyword) != std::string::npos;
}
