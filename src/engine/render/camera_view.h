// What a camera sees: its pose, lens and viewport, and the rays and volumes made from them.
#pragma once

#include "engine/render/frustum.h"

/// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A viewport as fractions of the drawing surface, from the bottom left.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

/// A rectangle of pixels from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// What a view does to its viewport before drawing: shows the sky behind what it draws, fills it with
/// its background colour, or keeps the picture of the views before it and clears depth alone.
enum class ViewClear { Sky, Color, Depth };

/// A perspective camera, or an orthographic one when `orthographic` is set. Looks along its local +z
/// with +y up (left-handed), as the pose's rotation turns them.
class CameraView {
public:
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;   ///< Vertical, degrees.
    float nearPlane = 0.05f;  ///< Metres.
    float farPlane = 500;     ///< Metres.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height in metres.
    ViewportRect viewport{};
    ViewClear clear = ViewClear::Sky;
    Color background{0.2f, 0.2f, 0.22f, 1};  ///< sRGB, for `ViewClear::Color`.

    Vec3 Forward() const { return rotation * Math::Forward; }
    Vec3 Up() const { return rotation * Math::Up; }
    Vec3 Right() const { return rotation * Math::Right; }

    /// The viewport in pixels of a surface of `surface` pixels.
    PixelRect Pixels(IVec2 surface) const;
    float Aspect(IVec2 surface) const;
    Mat4 View() const;
    Mat4 Projection(float aspect) const;
    Mat4 ViewProjection(IVec2 surface) const { return Projection(Aspect(surface)) * View(); }
    Frustum FrustumPlanes(IVec2 surface) const { return Frustum::FromMatrix(ViewProjection(surface)); }

    /// The ray through a pixel position of the surface, counted from its bottom left.
    Ray ScreenPointToRay(const Vec2& pixel, IVec2 surface) const;
    /// The pixel position of a world point (z: distance along the view), from the bottom left.
    Vec3 WorldToScreenPoint(const Vec3& world, IVec2 surface) const;
};
