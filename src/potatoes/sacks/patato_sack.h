// The tear and spill of a sack: blend shapes driven over the tear, and potatoes poured from its mouths at
// an authored rate, each one asked of whoever supplies them (the pile's detached stock), so that a sack
// never makes a potato from nothing. While none is supplied the sack waits and tries again next frame.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/template.h"

#include <functional>
#include <vector>

class PatatoSack : public Component {
public:
    Ref<SkinnedMeshRenderer> rend;  ///< The sack's mesh with up to two blend shapes.
    float rippingDuration = 0;      ///< Seconds of the tear; read as at least 0.01.
    Curve blendShapeCurve;          ///< Weight (0 to 100) of blend shape 0 over the tear, 0 to 1.
    Curve blendShape2Curve;
    AssetRef<Template> potatoPrefab;          ///< Only used without a spawn override.
    std::vector<Ref<Transform>> spillPoints;  ///< Mouths; each pours along its forward direction.
    int32_t spillCount = 0;                   ///< Potatoes in the sack.
    Curve spillRateCurve;                     ///< Factor over the tear; none: 1.
    float spillRateMultiplier = 0;            ///< Potatoes a second at factor 1.
    int32_t maxSpawnsPerFrame = 0;            ///< Below 2 counts as 1.
    Vec2 spillSpeedRange{};                   ///< Metres a second.
    float spillSpread = 0;                    ///< Random spread added to the pour direction.
    AUTHORED(PatatoSack, rend, rippingDuration, blendShapeCurve, blendShape2Curve, potatoPrefab, spillPoints,
             spillCount, spillRateCurve, spillRateMultiplier, maxSpawnsPerFrame, spillSpeedRange, spillSpread)

    /// Makes the potato that leaves a mouth, in place of the template; null when none can come now.
    using SpawnFunction = std::function<RigidBody*(const Vec3& position, const Quat& rotation)>;
    SpawnFunction SpawnOverride;
    bool AimAtCameraTarget = false;
    bool ManualSpill = false;  ///< A holder takes the potatoes; nothing pours by itself.

    float RippingDuration() const { return rippingDuration < 0.01f ? 0.01f : rippingDuration; }
    int32_t SpillCount() const { return spillCount; }
    void SetSpillCount(int32_t count) { spillCount = count < 0 ? 0 : count; }
    int32_t RemainingSpillCount() const;
    bool IsRipped() const { return _isRipped; }
    bool IsRipping() const { return _ripping; }
    Vec3 MouthPosition() const;

    /// Starts the tear, unless the sack is torn or tearing.
    void Rip();
    /// Counts up to `max` potatoes as out without making them; returns how many.
    int32_t TakeUnspilled(int32_t max);
    /// Whole again: not torn, nothing spilled, both shapes at rest.
    void Reset();
    /// One potato out of the next mouth; null when none came.
    RigidBody* SpawnPotato();

private:
    void Frame() override;
    void SetShapes(float t);

    float _time = 0, _spillAccumulator = 0;
    int32_t _spilledCount = 0;
    bool _isRipped = false, _ripping = false;
};
