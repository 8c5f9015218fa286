/*
 * Runs a sack from whole through tearing to torn. Rip starts the tear, and each frame then
 * advances the shapes and, unless a holder takes the potatoes, turns the spill rate into spawns.
 * Poured and hand-taken potatoes share one spilled count, which limits what is left and picks the
 * next mouth.
 */
#include "potatoes/sacks/patato_sack.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace {
Quat RandomRotation() {
    // Uniform over all rotations: three uniform numbers through the unit quaternion's two circles.
    const float u1 = Random::Value(), a = Random::Value() * 2 * Math::Pi, b = Random::Value() * 2 * Math::Pi;
    // The squares of s and t add up to 1, so the quaternion is already of unit length and
    // normalizing only removes rounding error.
    const float s = std::sqrt(1 - u1), t = std::sqrt(u1);
    return glm::normalize(Quat(t * std::cos(b), s * std::sin(a), s * std::cos(a), t * std::sin(b)));
}

}  // namespace

// Clamped because the count can be lowered mid-spill: 6 out of a count cut to 4 leaves 0, not -2.
int32_t PatatoSack::RemainingSpillCount() const { return std::max(0, spillCount - _spilledCount); }

Vec3 PatatoSack::MouthPosition() const {
    for (const Ref<Transform>& point : spillPoints)
        if (point) return point->Position();
    return Owner().Position();
}

// The spilled count is kept, so potatoes taken before the tear stay out.
void PatatoSack::Rip() {
    if (_isRipped || _ripping) return;
    _ripping = true;
    _time = _spillAccumulator = 0;
}

int32_t PatatoSack::TakeUnspilled(int32_t max) {
    const int32_t n = std::clamp(max, 0, RemainingSpillCount());
    _spilledCount += n;
    return n;
}

void PatatoSack::Reset() {
    _isRipped = _ripping = false;
    _time = _spillAccumulator = 0;
    _spilledCount = 0;
    if (rend) {
        rend->SetBlendShapeWeight(0, 0);
        rend->SetBlendShapeWeight(1, 0);
    }
}

void PatatoSack::SetShapes(float t) {
    SkinnedMeshRenderer* mesh = rend.Get();
    if (!mesh) return;
    if (!blendShapeCurve.Empty()) mesh->SetBlendShapeWeight(0, blendShapeCurve.Evaluate(t));
    if (!blendShape2Curve.Empty() && mesh->BlendShapeCount() >= 2)
        mesh->SetBlendShapeWeight(1, blendShape2Curve.Evaluate(t));
}

void PatatoSack::Frame() {
    if (!_ripping) return;
    _time += Time::Delta();
    const float t = std::clamp(_time / RippingDuration(), 0.0f, 1.0f);
    SetShapes(t);
    if (!ManualSpill) {
        const float rate = spillRateCurve.Empty() ? 1 : spillRateCurve.Evaluate(t);
        // Fractions carry over: at 20 a second, frames of 0.02 s add 0.4 each, so the third
        // reaches 1.2, pours one and keeps 0.2.
        _spillAccumulator += Time::Delta() * std::max(0.0f, rate * spillRateMultiplier);
        for (int32_t n = std::max(1, maxSpawnsPerFrame); n > 0; --n) {
            // Once the tear time is over, leftovers pour without waiting for a whole unit.
            if (RemainingSpillCount() <= 0 || (_spillAccumulator < 1 && t < 1)) break;
            // A failed spawn changes neither count nor accumulator, so the next frame retries.
            if (!SpawnPotato()) break;
            ++_spilledCount;
            _spillAccumulator = std::max(0.0f, _spillAccumulator - 1);
        }
    }
    // Pouring by itself, the sack stays ripping past its duration until it is empty.
    if (t >= 1 && (ManualSpill || RemainingSpillCount() == 0)) {
        _isRipped = true;
        _ripping = false;
    }
}

// Leaves the spilled count to the caller; without a change to it the same mouth is used again.
RigidBody* PatatoSack::SpawnPotato() {
    const Transform* mouth = nullptr;
    if (!spillPoints.empty()) mouth = spillPoints[static_cast<size_t>(_spilledCount) % spillPoints.size()].Get();
    if (!mouth) mouth = &Owner();
    const Vec3 position = mouth->Position();
    const Quat rotation = RandomRotation();
    RigidBody* body = nullptr;
    if (SpawnOverride) {
        body = SpawnOverride(position, rotation);
    } else if (potatoPrefab) {
        if (SceneObject* made = Templates::Instantiate(*potatoPrefab, position, rotation)) {
            body = made->GetComponent<RigidBody>();
            if (!body) World::Current().Destroy(*made);
        }
    }
    if (!body) return nullptr;
    Vec3 direction = (mouth == &Owner() ? -Owner().Up() : mouth->Forward()) + Random::InsideUnitSphere() * spillSpread;
    // Spread can cancel the pour direction, and dividing by a length near zero would give a
    // useless velocity.
    const float length = glm::length(direction);
    direction = length > 0.00001f ? direction / length : Vec3(0);
    if (PhysicsBody* live = body->Body())
        live->SetVelocity(direction * Random::Range(spillSpeedRange.x, spillSpeedRange.y));
    return body;
}
