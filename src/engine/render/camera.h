// A camera on a scene object: its lens, viewport, depth order and clearing, and the rays and screen
// points of the window it draws into.
#pragma once

#include "engine/render/camera_view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <vector>

class World;

ENUM_NAMES(ViewClear, Sky, Color, Depth)

/// Looks along its object's +z with +y up. Cameras draw in increasing `depth`; the main camera is the one
/// tagged "MainCamera", or else the enabled camera of the lowest depth.
class Camera : public Component {
public:
    float fieldOfView = 60;   ///< Vertical, degrees.
    float nearPlane = 0.05f;  ///< Metres.
    float farPlane = 500;     ///< Metres.
    float depth = 0;
    ViewClear clear = ViewClear::Sky;
    Color background{0.2f, 0.2f, 0.22f, 1};  ///< sRGB, for the clear "Color".
    Vec4 viewport{0, 0, 1, 1};               ///< x, y, width, height as fractions of the window, from the bottom left.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height, metres.
    LayerMask cullingMask = LayerMask::Everything();
    AUTHORED(Camera, fieldOfView, nearPlane, farPlane, depth, clear, background, viewport, orthographic,
             orthographicSize, cullingMask)

    /// The view from the object's pose now.
    CameraView View() const;

    /// Window pixels from the bottom left; z of a screen point is metres along the view.
    Ray ScreenPointToRay(const Vec2& pixel) const { return View().ScreenPointToRay(pixel, ScreenSize()); }
    Vec3 WorldToScreenPoint(const Vec3& world) const { return View().WorldToScreenPoint(world, ScreenSize()); }
    /// The camera's rectangle of window pixels.
    PixelRect PixelViewport() const { return View().Pixels(ScreenSize()); }
    /// The pixels of its 3D picture: the viewport at the quality level's render scale.
    IVec2 RenderSize() const;

    /// The size of the window in pixels and the render scale, as the drawing system last set them.
    static IVec2 ScreenSize();
    static float RenderScale();
    static void SetScreen(IVec2 size, float renderScale);

    static Camera* Main();
    /// The enabled cameras of active objects in drawing order: by depth, then in the order they were found.
    static std::vector<Camera*> AllInOrder(World& world);
};
