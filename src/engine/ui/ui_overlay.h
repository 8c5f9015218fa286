// The canvases as the last pass over the finished 3D picture: world canvases seen through the camera
// drawn last, then the screen canvases over everything.
#pragma once

#include "engine/render/scene_renderer.h"
#include "engine/ui/ui_device_drawer.h"

class UiSystem;

class UiOverlay : public OverlayPass {
public:
    UiOverlay(UiSystem& ui, RenderDevice& device) : _ui(ui), _drawer(device) {}
    void DrawOverlay(Renderer& renderer, IVec2 drawableSize) override;

private:
    UiSystem& _ui;
    UiDeviceDrawer _drawer;
};
