#include "pile_meshes.h"

#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <cstring>

namespace {
template <typename T>
int AddAccessor(tinygltf::Model& model, const void* data, size_t count, size_t size, int type, int component,
                int target) {
    tinygltf::Buffer& buffer = model.buffers[0];
    const size_t offset = buffer.data.size();
    buffer.data.resize(offset + count * size);
    std::memcpy(buffer.data.data() + offset, data, count * size);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = count * size;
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
}  // namespace

GltfMesh PileMeshes::Simplified(const GltfMesh& mesh, size_t triangles) {
    std::vector<uint32_t> indices(mesh.indices.size());
    const size_t count =
        meshopt_simplify(indices.data(), mesh.indices.data(), mesh.indices.size(), &mesh.positions[0].x,
                         mesh.positions.size(), sizeof(Vec3), triangles * 3, 1.0f, 0, nullptr);
    indices.resize(count);
    std::vector<uint32_t> remap(mesh.positions.size(), UINT32_MAX);
    GltfMesh out{mesh.name, {}, {}, {}};
    for (uint32_t& index : indices) {
        if (remap[index] == UINT32_MAX) {
            remap[index] = static_cast<uint32_t>(out.positions.size());
            out.positions.push_back(mesh.positions[index]);
            out.normals.push_back(mesh.normals[index]);
        }
        index = remap[index];
    }
    out.indices = std::move(indices);
    return out;
}

GltfMesh PileMeshes::Quad() {
    return {"potato_pile_impostor",
            {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
            std::vector<Vec3>(4, Vec3(0, 0, 1)),
            {0, 2, 1, 0, 3, 2}};
}

bool PileMeshes::Write(const std::string& path, const GltfMesh& ours) {
    // glTF's space is right-handed: z is mirrored on the way out and each triangle's winding reversed, as
    // the model reader undoes.
    GltfMesh mesh = ours;
    for (Vec3& p : mesh.positions) p.z = -p.z;
    for (Vec3& n : mesh.normals) n.z = -n.z;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "marvolk_pile_bake";
    model.buffers.emplace_back();
    const int position =
        AddAccessor<Vec3>(model, mesh.positions.data(), mesh.positions.size(), sizeof(Vec3), TINYGLTF_TYPE_VEC3,
                          TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
    Vec3 lo = mesh.positions[0], hi = mesh.positions[0];
    for (const Vec3& p : mesh.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    model.accessors[static_cast<size_t>(position)].minValues = {lo.x, lo.y, lo.z};
    model.accessors[static_cast<size_t>(position)].maxValues = {hi.x, hi.y, hi.z};
    const int normal =
        AddAccessor<Vec3>(model, mesh.normals.data(), mesh.normals.size(), sizeof(Vec3), TINYGLTF_TYPE_VEC3,
                          TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
    const int index =
        AddAccessor<uint32_t>(model, mesh.indices.data(), mesh.indices.size(), sizeof(uint32_t), TINYGLTF_TYPE_SCALAR,
                              TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    tinygltf::Primitive primitive;
    primitive.attributes = {{"POSITION", position}, {"NORMAL", normal}};
    primitive.indices = index;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh gltfMesh;
    gltfMesh.name = mesh.name;
    gltfMesh.primitives.push_back(primitive);
    model.meshes.push_back(gltfMesh);
    tinygltf::Node node;
    node.name = mesh.name;
    node.mesh = 0;
    model.nodes.push_back(node);
    model.scenes.emplace_back().nodes.push_back(0);
    model.defaultScene = 0;
    return tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, path, false, true, false, true);
}
