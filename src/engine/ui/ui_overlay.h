// The canvases' part of the drawing: world canvases inside each view, among its see-through things and
// behind what stands in front of them, and the screen canvases as the last pass over everything.
#pragma once

#include "engine/render/scene_renderer.h"
#include "engine/ui/ui_device_drawer.h"

class Canvas;
class UiSystem;

class UiOverlay : public OverlayPass, public ViewPass {
public:
    UiOverlay(UiSystem& ui, RenderDevice& device) : _ui(ui), _drawer(device) {}
    /// The world canvases in this view's volume, each at the distance of its middle.
    void CollectInView(const CameraView& camera, IVec2 surface, std::vector<float>& distances) override;
    void DrawInView(size_t index) override;
    void DrawOverlay(Renderer& renderer, IVec2 drawableSize) override;

private:
    /// Brings the canvases and the drawer up to date once a frame, before its first canvas is drawn.
    void BeginFrame();

    UiSystem& _ui;
    UiDeviceDrawer _drawer;
    bool _frameBegun = false;
    Mat4 _viewProjection{1};
    std::vector<const Canvas*> _inView;
};
