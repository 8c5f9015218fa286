/*
 * Finds meshes and their materials inside model files by content path. Both LoadMesh and
 * MaterialsOf cut the path at '#' and load the model through Assets, but LoadMesh throws an
 * AssetError on failure while MaterialsOf returns an empty list.
 */
#include "engine/render/model_asset.h"

#include "engine/render/asset_path.h"
#include "engine/scene/assets.h"

#include <fmt/format.h>

namespace {
// Without a '#', find gives npos and substr keeps the whole path.
std::string FilePart(const std::string& path) { return path.substr(0, path.find('#')); }

AssetRef<ModelAsset> LoadModel(const std::string& file) {
    std::string error;
    AssetRef<ModelAsset> model = Assets::Load<ModelAsset>(file, error);
    // The mesh's own load says that it cannot be had; the model's reason is enough after that.
    const std::string said = "cannot load '" + file + "': ";
    if (!model) throw AssetError(error.starts_with(said) ? error.substr(said.size()) : error);
    return model;
}
}  // namespace

int ModelAsset::FindMesh(std::string_view meshName) const {
    for (size_t i = 0; i < meshes.size(); ++i)
        if (meshes[i]->Name() == meshName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Mesh> ModelAsset::LoadMesh(const std::string& path) {
    const std::string file = FilePart(path);
    const AssetRef<ModelAsset> model = LoadModel(file);
    // A '#' makes the path longer than its file part: "models/props/crate.glb#Crate" has 28
    // characters against 22, so the name starts at 23. Without one, index 0 is taken, and the
    // range check below catches a model with no meshes.
    const bool named = file.size() < path.size();
    const int index = named ? model->FindMesh(std::string_view(path).substr(file.size() + 1)) : 0;
    if (index < 0 || static_cast<size_t>(index) >= model->meshes.size())
        throw AssetError(named ? fmt::format("model \"{}\" has no mesh \"{}\"", file, path.substr(file.size() + 1))
                               : fmt::format("model \"{}\" has no mesh", file));
    return model->meshes[static_cast<size_t>(index)];
}

std::vector<std::shared_ptr<Material>> ModelAsset::MaterialsOf(const std::string& path, const Mesh& mesh) {
    const std::string file = FilePart(path);
    // Other kinds of mesh file stop here, before they would be loaded as a model.
    if (!file.ends_with(".glb") && !file.ends_with(".gltf")) return {};
    std::string error;
    const AssetRef<ModelAsset> model = Assets::Load<ModelAsset>(file, error);
    if (!model) return {};
    // Compared by address, not by name: the mesh must be the very object the model holds, and its
    // index then picks the materials.
    for (size_t i = 0; i < model->meshes.size(); ++i)
        if (model->meshes[i].get() == &mesh) return model->materials[i];
    return {};
}
