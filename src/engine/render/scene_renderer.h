// The renderer in a running world: in the frame's draw phase it draws every enabled camera's view of the
// scene (its mesh renderers, particles and lights under the scene's render settings, and what the
// renderer's view passes add, such as world canvases), then the overlay passes such as screen canvases;
// the application then presents the picture.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/zone_visibility.h"
#include "engine/scene/world.h"

#include <memory>
#include <vector>

class Camera;
class Light;
class VisibilityZone;

/// Something drawn over the finished 3D picture, at the window's full size: the screen canvases of the UI.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual void DrawOverlay(Renderer& renderer, IVec2 drawableSize) = 0;
};

class SceneRenderer final : public EngineSystem {
public:
    /// Joins `world`'s draw phase and becomes the current one; the world outlives it.
    SceneRenderer(World& world, std::unique_ptr<RenderDevice> device, IVec2 drawableSize);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// The one that draws the current world, or null in a world without drawing.
    static SceneRenderer* Current();

    Renderer& GetRenderer() { return _renderer; }
    IVec2 DrawableSize() const { return _drawable; }
    /// Follows the window: the next frame is drawn at this size.
    void SetDrawableSize(IVec2 size);
    /// Overlays are drawn in the order added, after the cameras.
    void AddOverlay(OverlayPass& pass) { _overlays.push_back(&pass); }
    void RemoveOverlay(OverlayPass& pass) { std::erase(_overlays, &pass); }

    /// The cameras of the last frame, in the order they were drawn.
    const std::vector<Ref<Camera>>& DrawnCameras() const { return _drawn; }
    /// The live lights of the last frame, the sun first.
    const std::vector<LightData>& Lights() const { return _lights; }
    /// The lights the last camera drawn was given: the sun, then those of the rooms it saw into, the
    /// eye's own room's first, at most the quality level's number of lamps.
    const std::vector<LightData>& LightsInSight() const { return _inSight; }
    /// The rooms of the scene as the last camera drawn saw them.
    const ZoneVisibility& Rooms() const { return _rooms; }

    void Run(SystemPhase phase) override;

private:
    void ApplySettings();
    void CollectLights();
    void CollectRooms();
    int RoomOf(const SceneObject& object) const;
    void ChooseLights(const CameraView& view, const Frustum& volume);
    void DrawCamera(Camera& camera);

    World& _world;
    Renderer _renderer;
    IVec2 _drawable;
    std::vector<OverlayPass*> _overlays;
    std::vector<LightData> _lights;
    std::vector<LightData> _inSight;
    std::vector<Ref<Camera>> _drawn;
    DrawList _list;
    ZoneVisibility _rooms;
    std::vector<const VisibilityZone*> _zones;  ///< In the order of `_rooms`.
    std::vector<const SceneObject*> _covers;    ///< What can close the openings, with all under them.
    const Light* _sun = nullptr;
};
