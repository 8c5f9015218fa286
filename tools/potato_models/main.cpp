// Generates the potato models (committed under content/models/potatoes/) and their skin textures and
// shell maps (into the build folder).
//   marvolk_potato_models models CONTENT_DIR
//   marvolk_potato_models textures GENERATED_DIR
#include "potato_art.h"
#include "potato_shape.h"

#include "engine/core/log.h"

#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

constexpr int VariantCount = 4;
constexpr int SubdivisionLevels = 3;  // 1,280 triangles.
constexpr int TextureSize = 512;

template <typename T>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& values, int type, int component, int target) {
    tinygltf::Buffer& buffer = model.buffers[0];
    const size_t offset = buffer.data.size();
    buffer.data.resize(offset + values.size() * sizeof(T));
    std::memcpy(buffer.data.data() + offset, values.data(), values.size() * sizeof(T));
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = int(model.bufferViews.size() - 1);
    accessor.componentType = component;
    accessor.type = type;
    accessor.count = type == TINYGLTF_TYPE_VEC3 ? values.size() / 3 : values.size();
    model.accessors.push_back(accessor);
    return int(model.accessors.size() - 1);
}

std::vector<float> Flat(const std::vector<Vec3>& vectors) {
    std::vector<float> flat;
    for (const Vec3& v : vectors) flat.insert(flat.end(), {v.x, v.y, v.z});
    return flat;
}

/// glTF's space is right-handed: z is mirrored on the way out, and each triangle's winding reversed so
/// that faces in front stay in front. The model reader undoes both.
PotatoGeometry Mirrored(PotatoGeometry g) {
    for (Vec3& p : g.positions) p.z = -p.z;
    for (Vec3& n : g.normals) n.z = -n.z;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) std::swap(g.indices[t + 1], g.indices[t + 2]);
    return g;
}

bool WriteModel(const std::string& path, const std::string& name, const PotatoGeometry& ours) {
    const PotatoGeometry g = Mirrored(ours);
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "marvolk_potato_models";
    model.buffers.emplace_back();
    const int position = AddAccessor(model, Flat(g.positions), TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                     TINYGLTF_TARGET_ARRAY_BUFFER);
    Vec3 lo = g.positions[0], hi = g.positions[0];
    for (const Vec3& p : g.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    model.accessors[position].minValues = {lo.x, lo.y, lo.z};
    model.accessors[position].maxValues = {hi.x, hi.y, hi.z};
    const int normal = AddAccessor(model, Flat(g.normals), TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                   TINYGLTF_TARGET_ARRAY_BUFFER);
    const std::vector<uint16_t> indices(g.indices.begin(), g.indices.end());
    const int index = AddAccessor(model, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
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
