#include "engine/render/scene_renderer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/scene_atmosphere.h"
#include "engine/render/visibility_zone.h"

namespace {
SceneRenderer* s_current = nullptr;
/// Metres by which a lamp of the eye's own room counts as nearer than the lamps of other rooms: more than
/// any camp is across, so that they all come first.
constexpr float OtherRoomPenalty = 1e4f;
}  // namespace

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
    const std::vector<SceneAtmosphere*> all = _world.FindAll<SceneAtmosphere>();
    const SceneAtmosphere* chosen = all.empty() ? nullptr : all.front();
    for (const SceneAtmosphere* settings : all)
        if (settings->Owner().OwnerScene() == &_world.ActiveScene()) chosen = settings;
    _renderer.Environment() = chosen ? chosen->Environment() : RenderEnvironment{};
    _sun = chosen ? chosen->sun.Get() : nullptr;
    const Camera* eye = Camera::Main();
    _renderer.Post() = PostProcessVolume::Resolve(_world, eye ? eye->Owner().Position() : Vec3(0));
}

void SceneRenderer::CollectLights() {
    _lights.clear();
    // The renderer takes the first live directional light for the sun: the settings' sun goes first.
    if (_sun && _sun->IsActiveAndEnabled() && _sun->mode == LightMode::Live) {
        _lights.push_back(_sun->Data());
    }
    for (const Light* light : _world.FindAll<Light>()) {
        if (light == _sun || light->mode != LightMode::Live) continue;
        _lights.push_back(light->Data());
        _lights.back().room = RoomOf(light->Owner());
    }
}

void SceneRenderer::ChooseLights(const CameraView& view, const Frustum& volume) {
    // A lamp lights what stands in its reach in the rooms the view sees into: one in a room out of sight
    // would only light the far side of a wall. The eye's own room's lamps go first, so that a lamp beside
    // the eye is never crowded out by a brighter one beyond a window; then the nearest reach. The level's
    // limit is on each draw, not on the view: a draw takes the first of the lamps that reach it, so a room
    // seen through a doorway is lit by its own lamps, not by what the eye's room leaves of the slots.
    _inSight.clear();
    std::vector<std::pair<float, size_t>> lamps;
    for (size_t i = 0; i < _lights.size(); ++i) {
        const LightData& light = _lights[i];
        if (light.type == LightType::Directional) {
            _inSight.push_back(light);
            continue;
        }
        const Bounds reach{light.position - Vec3(light.range), light.position + Vec3(light.range)};
        if (light.intensity <= 0 || !_rooms.MaySee(light.room, reach, volume)) continue;
        const bool beside = _rooms.EyeRoom() != ZoneVisibility::NoRoom && light.room == _rooms.EyeRoom();
        const float distance = glm::distance(light.position, view.position) - light.range;
        lamps.emplace_back(beside ? distance - OtherRoomPenalty : distance, i);
    }
    std::sort(lamps.begin(), lamps.end());
    const size_t count = std::min(lamps.size(), static_cast<size_t>(Renderer::MaxViewLamps));
    for (size_t k = 0; k < count; ++k) _inSight.push_back(_lights[lamps[k].second]);
}

void SceneRenderer::CollectRooms() {
    _zones.clear();
    _covers.clear();
    for (const VisibilityZone* zone : _world.FindAll<VisibilityZone>()) _zones.push_back(zone);
    std::vector<VisibilityRoom> rooms;
    std::vector<VisibilityOpening> openings;
    const auto index = [&](const VisibilityZone* zone) {
        const auto found = std::find(_zones.begin(), _zones.end(), zone);
        return found == _zones.end() ? ZoneVisibility::NoRoom : static_cast<int>(found - _zones.begin());
    };
    for (size_t i = 0; i < _zones.size(); ++i) {
        VisibilityRoom& room = rooms.emplace_back(VisibilityRoom{_zones[i]->WorldBox(), {}});
        for (const Ref<VisibilityZone>& seen : _zones[i]->alwaysSees)
            if (const int at = index(seen.Get()); at != ZoneVisibility::NoRoom) room.alwaysSees.push_back(at);
        for (const Ref<VisibilityPortal>& portal : _zones[i]->portals) {
            if (portal && portal->cover) _covers.push_back(portal->cover.Get());
            // A closed opening leads nowhere: what lies beyond a shut shutter is not drawn behind its panel.
            const int to = portal && !portal->IsClosed() ? index(portal->leadsTo.Get()) : ZoneVisibility::NoRoom;
            if (to != ZoneVisibility::NoRoom) openings.push_back({static_cast<int>(i), to, portal->Corners()});
        }
    }
    _rooms.SetRooms(std::move(rooms), std::move(openings));
}

int SceneRenderer::RoomOf(const SceneObject& object) const {
    // A cover stands in its opening, between two rooms: seen from either, though it closes the opening.
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (std::find(_covers.begin(), _covers.end(), at) != _covers.end()) return ZoneVisibility::EveryRoom;
    const VisibilityZone* zone = VisibilityZone::Of(object);
    const auto found = std::find(_zones.begin(), _zones.end(), zone);
    return !zone || found == _zones.end() ? ZoneVisibility::NoRoom : static_cast<int>(found - _zones.begin());
}

void SceneRenderer::DrawCamera(Camera& camera) {
    const CameraView view = camera.View();
    _list.Clear();
    _rooms.Update(view, _renderer.SceneSize());
    _list.SetVisibility(&_rooms);
    for (const MeshRenderer* renderer : _world.FindAll<MeshRenderer>()) {
        if (!camera.cullingMask.Contains(renderer->Owner().Layer())) continue;
        _list.SetRoom(RoomOf(renderer->Owner()));
        renderer->Collect(_list);
    }
    for (ParticleSystem* particles : _world.FindAll<ParticleSystem>()) {
        if (!camera.cullingMask.Contains(particles->Owner().Layer())) continue;
        _list.SetRoom(RoomOf(particles->Owner()));
        particles->Collect(_list, view);
    }
    for (DrawSource* source : DrawSource::All()) {
        if (!camera.cullingMask.Contains(source->DrawLayer())) continue;
        const auto* component = dynamic_cast<const Component*>(source);
        _list.SetRoom(component ? RoomOf(component->Owner()) : ZoneVisibility::NoRoom);
        source->CollectDraws(view, _drawable, _list);
    }
    ChooseLights(view, view.FrustumPlanes(_renderer.SceneSize()));
    _renderer.DrawView(view, _list, _inSight);
    _drawn.emplace_back(&camera);
}

void SceneRenderer::Run(SystemPhase) {
    _renderer.SetTime(static_cast<float>(Time::Now()));
    Camera::SetScreen(_drawable, _renderer.Quality().renderScale);
    ApplySettings();
    CollectRooms();
    CollectLights();
    _drawn.clear();
    _renderer.BeginFrame(_drawable);
    for (Camera* camera : Camera::AllInOrder(_world)) DrawCamera(*camera);
    _renderer.EndFrame();
    for (OverlayPass* pass : std::vector<OverlayPass*>(_overlays)) pass->DrawOverlay(_renderer, _drawable);
    _list.Clear();
}
