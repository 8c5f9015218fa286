// Writing models out as glTF, shared by the generators and the tests that make models: data appended to
// the model's one buffer with a view and an accessor over it, the bounds that positions must carry, and
// the turn from our left-handed space into glTF's right-handed one.
#pragma once

#include "engine/core/math.h"

#include <tiny_gltf.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace GltfWriting {
/// Appends `values` to the model's first buffer, with a view for `target` (0: none) and an accessor of
/// `count` elements of `type` and `component` over them; the accessor's index.
template <typename T>
int AppendAccessor(tinygltf::Model& model, const std::vector<T>& values, int type, int component, size_t count,
                   int target = 0) {
    tinygltf::Buffer& buffer = model.buffers[0];
    const size_t offset = buffer.data.size(), bytes = values.size() * sizeof(T);
    buffer.data.resize(offset + bytes);
    if (bytes > 0) std::memcpy(buffer.data.data() + offset, values.data(), bytes);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = bytes;
    view.target = target;
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size() - 1);
    accessor.componentType = component;
    accessor.type = type;
    accessor.count = count;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size() - 1);
}

/// Gives a position accessor the least and greatest corner of `positions`, as glTF asks of positions.
inline void SetBounds(tinygltf::Model& model, int accessor, const std::vector<Vec3>& positions) {
    if (positions.empty()) return;
    Vec3 low = positions[0], high = positions[0];
    for (const Vec3& p : positions) low = glm::min(low, p), high = glm::max(high, p);
    model.accessors[static_cast<size_t>(accessor)].minValues = {low.x, low.y, low.z};
    model.accessors[static_cast<size_t>(accessor)].maxValues = {high.x, high.y, high.z};
}

/// glTF's space is right-handed: z is mirrored on the way out, and each triangle's winding reversed so
/// that faces in front stay in front. The model reader undoes both. `Geometry` has `positions`,
/// `normals` and `indices`.
template <typename Geometry>
void MirrorForGltf(Geometry& geometry) {
    for (Vec3& p : geometry.positions) p.z = -p.z;
    for (Vec3& n : geometry.normals) n.z = -n.z;
    for (size_t t = 0; t + 2 < geometry.indices.size(); t += 3)
        std::swap(geometry.indices[t + 1], geometry.indices[t + 2]);
}
/// Writes one mesh named `name`, of `positions`, `normals` and triangles in our space, as a binary glTF
/// file at `path`; indices of 16 or 32 bits.
template <typename Index>
bool WriteMesh(const std::string& path, const std::string& generator, const std::string& name,
               std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Index> indices) {
    static_assert(sizeof(Index) == 2 || sizeof(Index) == 4);
    struct {
        std::vector<Vec3>&positions, &normals;
        std::vector<Index>& indices;
    } geometry{positions, normals, indices};
    MirrorForGltf(geometry);
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = generator;
    model.buffers.emplace_back();
    constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT, Array = TINYGLTF_TARGET_ARRAY_BUFFER;
    constexpr int IndexType =
        sizeof(Index) == 2 ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    tinygltf::Primitive primitive;
    const int position = AppendAccessor(model, positions, TINYGLTF_TYPE_VEC3, Float, positions.size(), Array);
    SetBounds(model, position, positions);
    primitive.attributes = {
        {"POSITION", position},
        {"NORMAL", AppendAccessor(model, normals, TINYGLTF_TYPE_VEC3, Float, normals.size(), Array)}};
    primitive.indices = AppendAccessor(model, indices, TINYGLTF_TYPE_SCALAR, IndexType, indices.size(),
                                       TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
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
}  // namespace GltfWriting
