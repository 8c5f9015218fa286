// The drawn size of one potato as a product of layers: its true size and the shrink near a scale plane
// (the grow-in, pulse and squeeze layers stay at rest in this build). The product is written to the
// potato's transform only when it moved by more than half a percent of the true size.
#pragma once

#include "engine/scene/scene_object.h"

class PotatoScaleStack {
public:
    static constexpr float PlaneFollowRate = 8;  ///< Per second.
    static constexpr float Deadband = 0.005f;    ///< Share of the true scale below which nothing is written.

    float True() const { return _true; }
    float Plane() const { return _plane; }
    float Visual() const { return _plane * _true; }

    /// Sets the true scale (at least 0.0001) and writes the product at once.
    void SetTrue(float trueScale, Transform& transform);
    /// Takes the transform's own scale as the true one; writes nothing, but the next tick does.
    void AdoptAuthored(const Transform& transform);
    /// Puts the transient layers back at rest; writes nothing, but the next tick does.
    void ResetTransient(const Transform& transform);
    /// Late in every frame: the plane multiplier follows the potato's place, then the product is written.
    void Tick(Transform& transform, float dt);
    void Write(Transform& transform, bool force);

private:
    float _lastWritten = -1;  ///< -1 forces the next write.
    float _true = 1;
    float _plane = 1;
};
