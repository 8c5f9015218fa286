#include "engine/render/scene_renderer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_settings.h"

namespace {
SceneRenderer* s_current = nullptr;
}

SceneRenderer::SceneRenderer(World& world, std::unique_ptr<RenderDevice> device, IVec2 drawableSize)
    : _world(world), _renderer(std::move(device)), _drawable(glm::max(drawableSize, IVec2(1))) {
    s_current = this;
    world.AddSystem(*this, SystemPhase::Draw);
    Camera::SetScreen(_drawable, _renderer.Quality().renderScale);
}

SceneRenderer::~SceneRenderer() {
    _world.RemoveSystem(*this);
    if (s_current == this) s_current = nullptr;
}

SceneRenderer* SceneRenderer::Current() { return s_current; }

void SceneRenderer::SetDrawableSize(IVec2 size) { _drawable = glm::max(size, IVec2(1)); }

void SceneRenderer::ApplySettings() {
    const std::vector<RenderSettings*> all = _world.FindAll<RenderSettings>();
    const RenderSettings* chosen = all.empty() ? nullptr : all.front();
    for (const RenderSettings* settings : all)
        if (settings->Owner().OwnerScene() == &_world.ActiveScene()) chosen = settings;
    _renderer.Environment() = chosen ? chosen->Environment() : RenderEnvironment{};
    _sun = chosen ? chosen->sun.Get() : nullptr;
    const Camera* eye = Camera::Main();
    _renderer.Post() = PostProcessVolume::Resolve(_world, eye ? eye->Owner().Position() : Vec3(0));
}

void SceneRenderer::CollectLights() {
    _lights.clear();
    // The renderer takes the first live directional light for the sun: the settings' sun goes first.
    if (_sun && _sun->IsActiveAndEnabled() && _sun->mode == LightMode::Live) _lights.push_back(_sun->Data());
    for (const Light* light : _world.FindAll<Light>())
        if (light != _sun && light->mode == LightMode::Live) _lights.push_back(light->Data());
}

void SceneRenderer::DrawCamera(Camera& camera) {
    const CameraView view = camera.View();
    _list.Clear();
    for (const MeshRenderer* renderer : _world.FindAll<MeshRenderer>())
        if (camera.cullingMask.Contains(renderer->Owner().Layer())) renderer->Collect(_list);
    for (ParticleSystem* particles : _world.FindAll<ParticleSystem>())
        if (camera.cullingMask.Contains(particles->Owner().Layer())) particles->Collect(_list, view);
    for (DrawSource* source : DrawSource::All())
        if (camera.cullingMask.Contains(source->DrawLayer())) source->CollectDraws(view, _drawable, _list);
    _renderer.DrawView(view, _list, _lights);
    _drawn.push_back(&camera);
}

void SceneRenderer::Run(SystemPhase) {
    _renderer.SetTime(static_cast<float>(Time::Now()));
    Camera::SetScreen(_drawable, _renderer.Quality().renderScale);
    ApplySettings();
    CollectLights();
    _drawn.clear();
    _renderer.BeginFrame(_drawable);
    for (Camera* camera : Camera::AllInOrder(_world)) DrawCamera(*camera);
    _renderer.EndFrame();
    for (OverlayPass* pass : std::vector<OverlayPass*>(_overlays)) pass->DrawOverlay(_renderer, _drawable);
    _list.Clear();
}
