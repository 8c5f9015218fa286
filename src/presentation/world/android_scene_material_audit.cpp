/*
 * Reacts to the loading of the scenes named MainMenu and Gameplay and ignores others. Register
 * hooks the load event; OnSceneLoaded settles the ambient light at once, then creates a temporary
 * object whose routine does the sampling. That routine waits for the end of the frame, tallies the
 * materials on meshes in the camera's view, logs them and destroys its object.
 */
#include "presentation/world/android_scene_material_audit.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_level.h"
#include "engine/render/scene_atmosphere.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace {
// One distinct material in view: how many submesh slots use it, and the name of the first object
// found with it.
struct Tally {
    const Material* material = nullptr;
    int count = 0;
    std::string example;
};

std::vector<MeshRenderer*> RenderersOf(const Scene& scene) {
    std::vector<MeshRenderer*> all, some;
    for (const auto& root : scene.Roots()) {
        root->GetComponentsInChildren(some, true);
        all.insert(all.end(), some.begin(), some.end());
        // The scratch list is emptied so that this root's renderers cannot be added again with the
        // next root's.
        some.clear();
    }
    return all;
}

// Judged by the presence of a shader alone.
bool Supported(const Material& material) { return material.GetShader() != nullptr; }

void FillAmbient(Scene& scene) {
    std::vector<SceneAtmosphere*> settings;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(settings, true);
    for (SceneAtmosphere* each : settings) {
        // Scales the colour but keeps alpha at 1: a sky channel of 0.5 becomes 0.23. Sky, equator
        // and ground then share the result, which makes the light flat.
        const Color fill{each->ambientSky.r * AndroidSceneMaterialAudit::AmbientFill,
                         each->ambientSky.g * AndroidSceneMaterialAudit::AmbientFill,
                         each->ambientSky.b * AndroidSceneMaterialAudit::AmbientFill, 1};
        each->ambientSky = each->ambientEquator = each->ambientGround = fill;
    }
    Log::Info("[Android lighting] {}: using low ambient fill because baked lightmaps are missing.", scene.Name());
}
}  // namespace

void AndroidSceneMaterialAudit::Register() {
    if (s_registered) return;
    s_registered = true;
    // Static, so the subscription object outlives this call; the flag above keeps a second call
    // from getting here.
    static Subscription loaded = SceneLoader::Loaded().Subscribe([](Scene& scene) { OnSceneLoaded(scene); });
}

bool AndroidSceneMaterialAudit::HasBakedLight(const Scene& scene) {
    // Baked light is painted into the meshes' vertex colours, or read from a lightmap.
    for (const MeshRenderer* renderer : RenderersOf(scene)) {
        const Mesh* mesh = renderer->SharedMesh();
        if (mesh && !mesh->Colors().empty()) return true;
        // The mesh test sits in the loop condition, so a renderer without a mesh is passed over.
        for (int i = 0; mesh && i < mesh->SubMeshCount(); ++i) {
            const Material* material = renderer->MaterialAt(i);
            // A material that has the property at strength 0 does not count as lit.
            if (material && material->HasProperty("_LightMapStrength") && material->GetFloat("_LightMapStrength") > 0)
                return true;
        }
    }
    return false;
}

void AndroidSceneMaterialAudit::OnSceneLoaded(Scene& scene) {
    if (scene.Name() != "MainMenu" && scene.Name() != "Gameplay") return;
    if (!HasBakedLight(scene)) FillAmbient(scene);
    SceneObject& object = World::Current().CreateObject("Android material audit");
    auto& audit = object.AddComponent<AndroidSceneMaterialAudit>();
    audit.StartRoutine(audit.Sample(scene.Name()));
}

// The name is taken by value, so the routine still has its own copy after the wait.
Routine AndroidSceneMaterialAudit::Sample(std::string sceneName) {
    co_await EndOfFrame();
    World& world = World::Current();
    Camera* camera = Camera::Main();
    if (!camera) {
        // Without a main camera, the first one in order stands in.
        const std::vector<Camera*> all = Camera::AllInOrder(world);
        camera = all.empty() ? nullptr : all.front();
    }
    if (!camera) {
        Log::Info("[Android materials] {}: no game camera.", sceneName);
        // Both ways out of the routine destroy the temporary object, so none is left behind after
        // a load.
        world.Destroy(Owner());
        co_return;
    }
    const Frustum frustum = camera->View().FrustumPlanes(Camera::ScreenSize());
    std::vector<Tally> tallies;
    int missing = 0;
    for (const MeshRenderer* renderer : world.FindAll<MeshRenderer>()) {
        const Mesh* mesh = renderer->SharedMesh();
        // The null test must come first, since the frustum test reads the mesh's bounds. Those are
        // moved into world space to match the camera's planes.
        if (!mesh || !renderer->IsActiveAndEnabled() || !camera->cullingMask.Contains(renderer->Owner().Layer()) ||
            !frustum.Intersects(mesh->GetBounds().Transformed(renderer->Owner().LocalToWorld())))
            continue;
        for (int i = 0; i < mesh->SubMeshCount(); ++i) {
            const Material* material = renderer->MaterialAt(i);
            // Counted per submesh slot, so one renderer with two empty slots adds 2.
            if (!material) {
                ++missing;
                continue;
            }
            // Materials are matched by pointer: two instances with equal settings get separate
            // tallies.
            auto found = std::ranges::find(tallies, material, &Tally::material);
            if (found == tallies.end()) found = tallies.insert(tallies.end(), {material, 0, renderer->Owner().Name()});
            ++found->count;
        }
    }
    // The drawing has no pipeline asset and no per-camera renderer types, so those two fields stay empty.
    SceneRenderer* drawing = SceneRenderer::Current();
    // The materials figure is the number of distinct ones, before the line limit applies. Without
    // a current renderer, quality reads 0 and the gpu field is empty.
    Log::Info("[Android materials] {}: camera={} pipeline= renderer= quality={} gpu={} materials={} missing={}.",
              sceneName, camera->Owner().Name(),
              drawing ? QualityLevel::IndexOf(drawing->GetRenderer().Quality().name) : 0,
              drawing ? drawing->GetRenderer().Device().Describe() : "", tallies.size(), missing);
    // Unsupported materials come first, then the most used, so the cut below drops the least used
    // supported ones first. An unsupported one used once goes ahead of a supported one used 50
    // times; ties keep the order in which they were found.
    std::ranges::stable_sort(tallies, [](const Tally& a, const Tally& b) {
        if (Supported(*a.material) != Supported(*b.material)) return !Supported(*a.material);
        return a.count > b.count;
    });
    for (size_t i = 0; i < std::min(tallies.size(), MaterialLines); ++i) {
        const Tally& t = tallies[i];
        // May be null for an unsupported material, which is then logged with an empty shader name
        // and 0 passes.
        const Shader* shader = t.material->GetShader().get();
        // A shader here is one pass and carries no pipeline tag.
        Log::Info("[Android materials] {}: shader={} supported={} passes={} pipeline= count={} example={}.",
                  t.material->Name(), shader ? shader->Name() : "", Log::Bool(Supported(*t.material)), shader ? 1 : 0,
                  t.count, t.example);
    }
    world.Destroy(Owner());
}
