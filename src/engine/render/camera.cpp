/*
 * Copies a camera component's settings and its object's pose into a CameraView, which does the
 * projection maths, and picks and orders the cameras of a world. The window size and render scale
 * are shared by all cameras and change only through SetScreen.
 */
#include "engine/render/camera.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace {
IVec2 s_screen{1280, 720};
float s_renderScale = 1;
}  // namespace

CameraView Camera::View() const {
    CameraView view;
    view.position = Owner().Position();
    view.rotation = Owner().Rotation();
    view.fieldOfView = fieldOfView;
    view.nearPlane = nearPlane;
    view.farPlane = farPlane;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.viewport = {viewport.x, viewport.y, viewport.z, viewport.w};
    view.clear = clear;
    view.background = background;
    return view;
}

IVec2 Camera::RenderSize() const {
    const PixelRect rect = PixelViewport();
    // A viewport half as wide as a 1280 by 720 window, at scale 0.5, gives 320 by 360. No side
    // falls below one pixel.
    return glm::max(IVec2(glm::round(Vec2(rect.width, rect.height) * s_renderScale)), IVec2(1));
}

IVec2 Camera::ScreenSize() { return s_screen; }
float Camera::RenderScale() { return s_renderScale; }

void Camera::SetScreen(IVec2 size, float renderScale) {
    s_screen = glm::max(size, IVec2(1));
    s_renderScale = renderScale;
}

Camera* Camera::Main() {
    if (!World::Exists()) return nullptr;
    const std::vector<Camera*> cameras = AllInOrder(World::Current());
    // The list is in depth order, so of several tagged cameras the one with the lowest depth wins.
    for (Camera* camera : cameras)
        if (camera->Owner().Tag() == "MainCamera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllInOrder(World& world) {
    std::vector<Camera*> cameras = world.FindAll<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}
