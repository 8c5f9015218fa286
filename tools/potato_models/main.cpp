// Generates the potato models (committed under content/models/potatoes/) and their skin textures and
// shell maps (into the build folder).
//   marvolk_potato_models models CONTENT_DIR
//   marvolk_potato_models textures GENERATED_DIR
#include "potato_art.h"
#include "potato_shape.h"

#include "engine/core/log.h"
#include "shared/gltf_writing.h"

#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

constexpr int VariantCount = 4;
constexpr int SubdivisionLevels = 3;  // 1,280 triangles.
constexpr int TextureSize = 512;

bool WriteModel(const std::string& path, const std::string& name, const PotatoGeometry& ours) {
    PotatoGeometry g = ours;
    GltfWriting::MirrorForGltf(g);
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "marvolk_potato_models";
    model.buffers.emplace_back();
    using GltfWriting::AppendAccessor;
    const int position = AppendAccessor(model, g.positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                        g.positions.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
    GltfWriting::SetBounds(model, position, g.positions);
    const int normal = AppendAccessor(model, g.normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                      g.normals.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
    const std::vector<uint16_t> indices(g.indices.begin(), g.indices.end());
    const int index = AppendAccessor(model, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                     indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    tinygltf::Primitive primitive;
    primitive.attributes = {{"POSITION", position}, {"NORMAL", normal}};
    primitive.indices = index;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(primitive);
    model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = name;
    node.mesh = 0;
    model.nodes.push_back(node);
    model.scenes.emplace_back().nodes.push_back(0);
    model.defaultScene = 0;
    return tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, path, false, true, false, true);
}

bool Models(const std::filesystem::path& content) {
    const std::filesystem::path folder = content / "models" / "potatoes";
    std::filesystem::create_directories(folder);
    for (int v = 0; v < VariantCount; ++v) {
        const std::string name = "potato_" + std::to_string(v);
        if (!WriteModel((folder / (name + ".glb")).string(), name,
                        BuildPotato(PotatoShape::Variant(v), SubdivisionLevels)))
            return false;
    }
    return true;
}

bool Textures(const std::filesystem::path& generated) {
    const std::filesystem::path folder = generated / "textures" / "potatoes";
    std::filesystem::create_directories(folder);
    const Image albedo = SkinAlbedo(TextureSize);
    if (!WritePng((folder / "potato_skin_albedo.png").string(), albedo) ||
        !WritePng((folder / "potato_skin_normal.png").string(), SkinNormal(TextureSize)))
        return false;
    nlohmann::json entries = nlohmann::json::array();
    for (int v = 0; v < VariantCount; ++v) {
        const std::string name = "potato_" + std::to_string(v);
        if (!WritePng((folder / (name + "_shell.png")).string(),
                      ShellMap(PotatoShape::Variant(v), albedo, TextureSize)))
            return false;
        entries.push_back({{"mesh", "models/potatoes/" + name + ".glb"},
                           {"atlas", "textures/potatoes/potato_skin_albedo.png"},
                           {"map", "textures/potatoes/" + name + "_shell.png"},
                           {"center", {0, 0, 0}},
                           {"sourceHash", "potato_models/" + std::to_string(v) + "/" + std::to_string(TextureSize)}});
    }
    std::ofstream library(generated / "PotatoShellMaps.json");
    library << nlohmann::json{{"entries", entries}}.dump(2) << "\n";
    return bool(library);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "models" && mode != "textures") {
        Log::Error("usage: marvolk_potato_models models CONTENT_DIR | textures GENERATED_DIR");
        return 2;
    }
    const bool written = mode == "models" ? Models(argv[2]) : Textures(argv[2]);
    if (!written) Log::Error("marvolk_potato_models: could not write the potato {}", mode);
    return written ? 0 : 1;
}
