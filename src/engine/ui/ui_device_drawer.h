// Draws canvases through the graphics device: the atlas pages as textures, each canvas's batch as one
// mesh, one draw call per run of quads on a page. Only what changed is uploaded again. A world canvas is
// drawn in a camera's perspective into the target bound, behind what stands in front of it; screen
// canvases over everything in the window.
#pragma once

#include "engine/render/render_device.h"
#include "engine/ui/ui_system.h"

#include <unordered_map>
#include <vector>

class UiDeviceDrawer : public UiDrawer {
public:
    /// An AssetError when the shader "Marvolk/UI" is missing.
    explicit UiDeviceDrawer(RenderDevice& device);
    ~UiDeviceDrawer() override;
    UiDeviceDrawer(const UiDeviceDrawer&) = delete;
    UiDeviceDrawer& operator=(const UiDeviceDrawer&) = delete;

    /// Into the window: the world canvases through `worldViewProjection` when it is given, then the
    /// screen canvases.
    void Draw(const std::vector<Canvas*>& canvases, IVec2 screen, const Mat4* worldViewProjection) override;
    /// Starts a frame: brings the atlas pages up to date and counts draw calls from nought.
    void BeginFrame();
    /// One world canvas seen through `viewProjection`, into the target bound: tested against its depth,
    /// writing none, from its front only.
    void DrawWorld(const Canvas& canvas, const Mat4& viewProjection);
    /// The screen canvases of `canvases`, in their order, over everything in the window.
    void DrawScreen(const std::vector<Canvas*>& canvases, IVec2 screen);
    /// Draw calls since the frame began.
    int LastDrawCalls() const { return _drawCalls; }

private:
    struct Uploaded {
        DeviceHandle mesh = 0;
        uint64_t version = ~0ull;
    };
    void UploadPages();
    void Upload(const Canvas& canvas, Uploaded& uploaded);
    void DrawCanvas(const Canvas& canvas, const Mat4& transform);

    RenderDevice& _device;
    DeviceHandle _program = 0;
    int _screenLocation = -1, _atlasLocation = -1;
    std::vector<Uploaded> _pages;                      ///< Per atlas page: its texture in `mesh`.
    std::unordered_map<uint64_t, Uploaded> _canvases;  ///< By canvas instance id.
    std::vector<Vec3> _positions;
    std::vector<Vec2> _uvs;
    std::vector<Vec4> _colors;
    int _drawCalls = 0;
};
