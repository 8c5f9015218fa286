/*
 * Picks the world canvases a camera can see and hands them and the screen canvases to the drawer.
 * Whichever step comes first in a frame updates the canvases, and DrawOverlay ends the frame.
 */
#include "engine/ui/ui_overlay.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_system.h"

void UiOverlay::BeginFrame() {
    if (std::exchange(_frameBegun, true)) return;
    _ui.UpdateCanvases();
    _drawer.BeginFrame();
}

void UiOverlay::CollectInView(const CameraView& camera, IVec2 surface, std::vector<float>& distances) {
    BeginFrame();
    _viewProjection = camera.ViewProjection(surface);
    const Frustum volume = Frustum::FromMatrix(_viewProjection);
    _inView.clear();
    for (const Canvas* canvas : UiSystem::SortedCanvases()) {
        const UiBox* root = canvas->Root();
        if (canvas->renderMode != CanvasMode::World || !root || canvas->Batch().commands.empty()) continue;
        const UiRect rect = root->CanvasRect();
        const Mat4& toWorld = canvas->Owner().LocalToWorld();
        const Vec3 middle(toWorld * Vec4(rect.Center(), 0, 1));
        // Half the size with w = 0 leaves out translation, giving the half diagonal as radius.
        if (!volume.IntersectsSphere(middle, glm::length(Vec3(toWorld * Vec4(rect.Size() * 0.5f, 0, 0))))) continue;
        _inView.push_back(canvas);
        // Appended in step with _inView, whose indices DrawInView takes until the next collection.
        distances.push_back(glm::distance(camera.position, middle));
    }
}

void UiOverlay::DrawInView(size_t index) { _drawer.DrawWorld(*_inView.at(index), _viewProjection); }

void UiOverlay::DrawOverlay(Renderer&, IVec2 drawableSize) {
    BeginFrame();
    // Lets the next frame update again.
    _frameBegun = false;
    _drawer.DrawScreen(UiSystem::SortedCanvases(), drawableSize);
}
