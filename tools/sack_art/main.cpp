// Generates the potato sack that the player rips open: a lumpy sackcloth body tied at the neck, with two
// blend shapes, "Torn" (the neck bursts into a wide ragged mouth) and "Empty" (the belly falls in).
// The sack stands on its base at the origin, 0.7 m high; its head is at the top.
//   marvolk_sack_art GENERATED_DIR
#include "engine/core/log.h"
#include "engine/core/math.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

constexpr int Rings = 18, Sides = 20;
constexpr float Height = 0.7f;

struct Shape {
    std::vector<Vec3> positions, normals;
};

/// Radius of the sack at height fraction t and angle a, with the tear and the emptying mixed in.
float Radius(float t, float a, float torn, float empty) {
    const float belly = std::sin(std::pow(t, 0.8f) * Math::Pi) * 0.23f + 0.02f;
    const float lumps = 0.022f * std::sin(a * 3 + 1.3f) * std::sin(t * 9) + 0.01f * std::sin(a * 7) * std::sin(t * 17);
    // Above the tie the cloth gathers into a tuft that closes at the top, so no hole shows down the neck.
    const float neck = t >= 1 ? 0.0f : 0.05f + std::max(0.0f, t - 0.86f) * 0.9f;
    float r = t > 0.86f ? neck : belly + lumps;
    // Torn: the neck bursts open into a ragged mouth as wide as the belly.
    const float mouth = Math::SmoothStep((t - 0.6f) / 0.4f);
    const float rag = 1 + 0.18f * std::sin(a * 5 + 0.7f) * mouth;
    r += torn * mouth * (0.21f * rag - (t > 0.86f ? neck : 0.0f) * 0.5f);
    // Empty: the cloth falls in and creases, most in the belly.
    r *= 1 - empty * (0.55f + 0.12f * std::sin(a * 4)) * std::sin(t * Math::Pi);
    return r * (1 + 0.25f * (1 - t) * (1 - t));
}

Vec3 Point(int ring, int side, float torn, float empty) {
    const float t = static_cast<float>(ring) / Rings, a = 2 * Math::Pi * static_cast<float>(side) / Sides;
    const float r = Radius(t, a, torn, empty);
    float y = Height * t - 0.06f * (1 - t) * (1 - t) + 0.06f;
    y -= empty * 0.18f * t * t;  // An empty sack slumps.
    y += torn * 0.04f * Math::SmoothStep((t - 0.8f) / 0.2f) * std::sin(a * 5);
    return {std::cos(a) * r, std::max(y, 0.0f), std::sin(a) * r};
}

/// Vertex i = ring * (Sides + 1) + side; the seam column is doubled for the texture.
Shape Build(float torn, float empty, const std::vector<uint32_t>& triangles) {
    Shape shape;
    for (int ring = 0; ring <= Rings; ++ring)
        for (int side = 0; side <= Sides; ++side) shape.positions.push_back(Point(ring, side % Sides, torn, empty));
    shape.normals.assign(shape.positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 &a = shape.positions[triangles[i]], &b = shape.positions[triangles[i + 1]],
                   &c = shape.positions[triangles[i + 2]];
        const Vec3 face = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) shape.normals[triangles[i + static_cast<size_t>(k)]] += face;
    }
    // The seam's two columns share one normal.
    for (int ring = 0; ring <= Rings; ++ring) {
        const size_t first = static_cast<size_t>(ring * (Sides + 1)), last = first + Sides;
        shape.normals[first] = shape.normals[last] = shape.normals[first] + shape.normals[last];
    }
    for (Vec3& n : shape.normals) n = glm::length(n) > 1e-9f ? glm::normalize(n) : Vec3(0, 1, 0);
    return shape;
}

std::vector<uint32_t> Triangles() {
    std::vector<uint32_t> list;
    const auto at = [](int ring, int side) { return static_cast<uint32_t>(ring * (Sides + 1) + side); };
    for (int ring = 0; ring < Rings; ++ring)
        for (int side = 0; side < Sides; ++side) {
            // Outward: cross(b - a, c - a) points away from the axis in our left-handed space.
            const uint32_t a = at(ring, side), b = at(ring + 1, side), c = at(ring + 1, side + 1),
                           d = at(ring, side + 1);
            list.insert(list.end(), {a, b, c, a, c, d});
        }
    return list;
}

template <typename T>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& values, int type, int component, size_t count) {
    tinygltf::Buffer& buffer = model.buffers[0];
    const size_t offset = buffer.data.size();
    buffer.data.resize(offset + values.size() * sizeof(T));
    std::memcpy(buffer.data.data() + offset, values.data(), values.size() * sizeof(T));
    tinygltf::BufferView view;
    view.buffer = 0, view.byteOffset = offset, view.byteLength = values.size() * sizeof(T);
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size() - 1);
    accessor.componentType = component, accessor.type = type, accessor.count = count;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size() - 1);
}

/// Into glTF's right-handed space: z mirrored (the reader mirrors it back).
std::vector<float> Flat(const std::vector<Vec3>& vectors) {
    std::vector<float> flat;
    for (const Vec3& v : vectors) flat.insert(flat.end(), {v.x, v.y, -v.z});
    return flat;
}

std::vector<Vec3> Minus(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    std::vector<Vec3> out(a.size());
    for (size_t i = 0; i < a.size(); ++i) out[i] = a[i] - b[i];
    return out;
}

int AddVectors(tinygltf::Model& model, const std::vector<Vec3>& values, bool bounds) {
    const int index =
        AddAccessor(model, Flat(values), TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, values.size());
    if (bounds) {
        Vec3 lo(1e9f), hi(-1e9f);
        for (const Vec3& v : values) lo = glm::min(lo, Vec3(v.x, v.y, -v.z)), hi = glm::max(hi, Vec3(v.x, v.y, -v.z));
        model.accessors[static_cast<size_t>(index)].minValues = {lo.x, lo.y, lo.z};
        model.accessors[static_cast<size_t>(index)].maxValues = {hi.x, hi.y, hi.z};
    }
    return index;
}

bool Write(const std::filesystem::path& path) {
    const std::vector<uint32_t> triangles = Triangles();
    const Shape base = Build(0, 0, triangles), torn = Build(1, 0, triangles), empty = Build(1, 1, triangles);
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "marvolk_sack_art";
    model.buffers.emplace_back();
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddVectors(model, base.positions, true);
    primitive.attributes["NORMAL"] = AddVectors(model, base.normals, false);
    std::vector<float> uvs, colors;
    for (int ring = 0; ring <= Rings; ++ring)
        for (int side = 0; side <= Sides; ++side) {
            const float t = static_cast<float>(ring) / Rings;
            uvs.insert(uvs.end(), {static_cast<float>(side) / Sides * 2, 1 - t * 1.6f});
            // Baked shade, linear: the base sits in its own shadow, the tied neck in its folds.
            const float shade = 0.45f + 0.55f * Math::SmoothStep(t * 4) - (t > 0.84f && t < 0.9f ? 0.25f : 0.0f);
            colors.insert(colors.end(), {shade, shade, shade, 1});
        }
    primitive.attributes["TEXCOORD_0"] =
        AddAccessor(model, uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, uvs.size() / 2);
    primitive.attributes["COLOR_0"] =
        AddAccessor(model, colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT, colors.size() / 4);
    std::vector<uint16_t> indices;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)  // Wound the other way round for glTF.
        indices.insert(indices.end(), {static_cast<uint16_t>(triangles[i]), static_cast<uint16_t>(triangles[i + 2]),
                                       static_cast<uint16_t>(triangles[i + 1])});
    primitive.indices =
        AddAccessor(model, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, indices.size());
    // Shapes add up: "Empty" is measured from the torn sack, the state it always follows.
    const std::pair<const Shape*, const Shape*> targets[] = {{&torn, &base}, {&empty, &torn}};
    for (const auto& [target, from] : targets)
        primitive.targets.push_back({{"POSITION", AddVectors(model, Minus(target->positions, from->positions), true)},
                                     {"NORMAL", AddVectors(model, Minus(target->normals, from->normals), false)}});
    tinygltf::Mesh mesh;
    mesh.name = "Sack";
    mesh.primitives.push_back(primitive);
    mesh.extras = tinygltf::Value(tinygltf::Value::Object{
        {"targetNames", tinygltf::Value(tinygltf::Value::Array{tinygltf::Value("Torn"), tinygltf::Value("Empty")})}});
    model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = "Sack";
    node.mesh = 0;
    model.nodes.push_back(node);
    model.scenes.emplace_back().nodes.push_back(0);
    model.defaultScene = 0;
    std::filesystem::create_directories(path.parent_path());
    return tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, path.string(), false, true, false, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        Log::Error("usage: marvolk_sack_art GENERATED_DIR");
        return 2;
    }
    if (Write(std::filesystem::path(argv[1]) / "models" / "props" / "sack.glb")) return 0;
    Log::Error("marvolk_sack_art: could not write the sack");
    return 1;
}
