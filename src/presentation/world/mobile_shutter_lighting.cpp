/*
 * Finds the shutter panels under the roots of a loaded gameplay scene and overrides the smoothness
 * on each matching renderer. Register hooks Apply to scene loads, and Apply hands the renderers to
 * Cap, which reads the material and writes only to the renderer.
 */
#include "presentation/world/mobile_shutter_lighting.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

#include <algorithm>

namespace {
/// The renderer's own values hold for all of the panel's paints; its iron trim is glossier than the cap too.
void Cap(MeshRenderer& renderer) {
    const Mesh* mesh = renderer.SharedMesh();
    for (int i = 0; mesh && i < mesh->SubMeshCount(); ++i) {
        const Material* material = renderer.MaterialAt(i);
        if (!material || material->Name() != MobileShutterLighting::MaterialName ||
            !material->HasProperty("_Smoothness"))
            continue;
        // The value comes from the material, not from an earlier override, so applying twice gives
        // the same result: 0.8 becomes 0.3, while 0.2 stays 0.2.
        renderer.Properties().SetFloat(
            "_Smoothness", std::min(material->GetFloat("_Smoothness"), MobileShutterLighting::MaxSmoothness));
        return;
    }
}
}  // namespace

void MobileShutterLighting::Register() {
    if (s_registered) return;
    s_registered = true;
    // Static, so the subscription outlives this call.
    static Subscription loaded = SceneLoader::Loaded().Subscribe([](Scene& scene) { Apply(scene); });
}

void MobileShutterLighting::Apply(Scene& scene) {
    if (scene.Name() != "Gameplay") return;
    std::vector<MeshRenderer*> renderers;
    for (const auto& root : scene.Roots()) {
        renderers.clear();
        root->GetComponentsInChildren(renderers, true);
        for (MeshRenderer* renderer : renderers)
            if (renderer->Owner().Name() == PanelName) Cap(*renderer);
    }
}
