/*
 * Fills two registries through which content names things: component types go into the registry
 * passed in, asset loaders into the one `Assets` keeps by type. The loaders share a wrapper that
 * turns a thrown AssetError into a null result and a message.
 */
#include "engine/render/render_components.h"

#include "engine/render/asset_path.h"
#include "engine/render/camera.h"
#include "engine/render/gltf_model_reader.h"
#include "engine/render/light.h"
#include "engine/render/material_file.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/scene_atmosphere.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/visibility_zone.h"
#include "engine/scene/assets.h"
#include "engine/scene/component_registry.h"

namespace {
/// A loader from a function that throws an AssetError when the asset cannot be had.
template <typename T, typename Make>
void Loader(Make make) {
    // `make` is captured by value because the registered loader outlives this call. `T` is named
    // by each caller, since it cannot be deduced from the function.
    Assets::RegisterLoader<T>([make](const std::string& path, std::string& error) -> std::shared_ptr<T> {
        try {
            return make(path);
        } catch (const AssetError& failure) {
            // Only AssetError becomes a message; an exception of another type passes through to
            // whoever asked for the asset.
            error = failure.what();
            return nullptr;
        }
    });
}
}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>();
    registry.Add<MeshRenderer>();
    registry.Add<SkinnedMeshRenderer>();
    registry.Add<Model>();
    registry.Add<Light>();
    // Operations are bound to their names here, so renaming a string changes what callers must ask
    // for.
    registry.Add<ParticleSystem>()
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
    registry.Add<SceneAtmosphere>();
    registry.Add<PostProcessVolume>();
    registry.Add<VisibilityZone>();
    registry.Add<VisibilityPortal>();
}

void RegisterRenderAssets() {
    // The reader gets both the resolved file path and the path as content wrote it.
    Loader<ModelAsset>(
        [](const std::string& path) { return GltfModelReader::Read(AssetPath::FromContent(path, "model"), path); });
    Loader<Mesh>([](const std::string& path) { return ModelAsset::LoadMesh(path); });
    Loader<Material>([](const std::string& path) { return MaterialFile::Read(path); });
    Loader<Texture>(
        [](const std::string& path) { return Texture::Load(AssetPath::FromContent(path, "texture").string(), true); });
}
