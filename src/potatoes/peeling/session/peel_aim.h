// Where the blade points during a peel session and how the held potato turns: the aim as an offset from
// the middle of the camera's viewport, the potato turned about the camera's axes, and the knife placed on
// the surface, following the finger's heading when touch peels.
#pragma once

#include "carving/blade_surface.h"
#include "engine/scene/scene_object.h"

class Camera;
class PeelKnife;

class PeelAim {
public:
    static constexpr float PointerReach = 0.45f;  ///< Viewport units from the middle for mouse and gamepad.
    static constexpr float TouchReach = 0.5f;
    static constexpr float KnifeTurnStep = 55;  ///< Degrees the touch knife turns at most per placement.

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    /// Back to the middle: each potato that comes to hand.
    void Reset() { _offset = {0, 0}; }
    /// Mouse and gamepad aim: moves by `delta`, each component kept within `PointerReach`.
    void Nudge(Vec2 delta);

    Ray ViewportRay(const Camera& camera) const;
    /// The window pixel of the aim point.
    Vec2 ScreenPoint(const Camera& camera) const;
    /// A window pixel as an aim offset.
    static Vec2 ScreenToOffset(const Camera& camera, Vec2 screenPoint);
    static bool InsidePixels(const Camera& camera, Vec2 screenPoint);

    /// Turns `potato` in the world by -degrees.x about the camera's up axis, then degrees.y about its right.
    static void Rotate(Transform& potato, const Transform& camera, Vec2 degrees);
    /// Looking along the camera's forward axis with its up axis: how the knife is held.
    static Quat BladeRotation(const Transform& camera);

    // The touch knife.
    void SetTouchDirection(Vec2 direction) { _touchDirection = direction; }
    void ClearTouchKnife() {
        _touchDirection = {0, 0};
        _touchDepth = 0;
    }
    /// Puts the knife where the finger's ray meets the potato, its up axis turned towards the finger's
    /// heading; off the potato, the blade slides in the plane of the last touched depth.
    void PlaceTouchKnife(PeelKnife& knife, const Transform& camera, const Ray& ray, bool hit,
                         const BladeSurfaceHit& contact);

private:
    Quat TouchTarget(const Transform& camera, const BladeSurfaceHit& contact) const;

    Vec2 _offset{0, 0};
    Vec2 _touchDirection{0, 0};  ///< Unit heading of the finger on screen; zero until it moved 2 pixels.
    float _touchDepth = 0;       ///< Metres along the camera's forward axis to the last touched point.
};
