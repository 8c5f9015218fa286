#include "pile_meshes.h"

#include "shared/gltf_writing.h"

#include <meshoptimizer.h>
#include <tiny_gltf.h>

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
    GltfWriting::MirrorForGltf(mesh);
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "marvolk_pile_bake";
    model.buffers.emplace_back();
    using GltfWriting::AppendAccessor;
    const int position = AppendAccessor(model, mesh.positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                        mesh.positions.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
    GltfWriting::SetBounds(model, position, mesh.positions);
    const int normal = AppendAccessor(model, mesh.normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                      mesh.normals.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
    const int index = AppendAccessor(model, mesh.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                     mesh.indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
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
