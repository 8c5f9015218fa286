/*
 * Turns a plain description of meshes, materials and nodes into a glTF file that the engine's own
 * loader can read. FromOurSpace makes a primitive from an engine mesh by mirroring it into glTF's
 * space. Write then goes through the description in order, so that indices between nodes, meshes
 * and materials stay valid, and uses Convert and Floats to store vertex data as accessors. Nothing
 * here checks those indices against the lists they point into, apart from the one that names a
 * primitive to share vertices with.
 */
#include "engine/render/test_model.h"

#include "shared/gltf_writing.h"

#include <tiny_gltf.h>

namespace {
// Flattens the vectors into one run of floats and returns the index of the new accessor. `type`
// must agree with the length of V, as the element count is taken from the vectors and not from the
// floats.
template <typename V>
int Floats(tinygltf::Model& model, const std::vector<V>& vectors, int type) {
    std::vector<float> flat;
    for (const V& v : vectors)
        for (int i = 0; i < V::length(); ++i) flat.push_back(v[i]);
    const int index = GltfWriting::AppendAccessor(model, flat, type, TINYGLTF_COMPONENT_TYPE_FLOAT, vectors.size());
    // glTF requires the least and greatest values for positions. An empty list has no first
    // element to start from and is left without them.
    if (type == TINYGLTF_TYPE_VEC3 && !vectors.empty()) {
        V low = vectors[0], high = vectors[0];
        for (const V& v : vectors) low = glm::min(low, v), high = glm::max(high, v);
        model.accessors[static_cast<size_t>(index)].minValues = {low[0], low[1], low[2]};
        model.accessors[static_cast<size_t>(index)].maxValues = {high[0], high[1], high[2]};
    }
    return index;
}

tinygltf::Primitive Convert(tinygltf::Model& model, const TestModel::Primitive& source) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = source.material;
    primitive.attributes["POSITION"] = Floats(model, source.positions, TINYGLTF_TYPE_VEC3);
    // Optional attributes are left out when empty, so the file has no accessor without elements
    // for them.
    if (!source.normals.empty()) primitive.attributes["NORMAL"] = Floats(model, source.normals, TINYGLTF_TYPE_VEC3);
    if (!source.uvs.empty()) primitive.attributes["TEXCOORD_0"] = Floats(model, source.uvs, TINYGLTF_TYPE_VEC2);
    if (!source.colors.empty()) primitive.attributes["COLOR_0"] = Floats(model, source.colors, TINYGLTF_TYPE_VEC4);
    primitive.indices = GltfWriting::AppendAccessor(model, source.indices, TINYGLTF_TYPE_SCALAR,
                                                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, source.indices.size());
    // A target holds offsets from the base positions, and only for positions; normals are not
    // morphed.
    for (const auto& morph : source.morphs)
        primitive.targets.push_back({{"POSITION", Floats(model, morph, TINYGLTF_TYPE_VEC3)}});
    return primitive;
}
}  // namespace

TestModel::Primitive TestModel::FromOurSpace(const Mesh& mesh, int subMesh, int material) {
    Primitive primitive;
    primitive.material = material;
    // Flipping z turns the engine's forward +z into glTF's -z: a point 5 m ahead goes from z = 5
    // to z = -5.
    for (const Vec3& p : mesh.Positions()) primitive.positions.push_back({p.x, p.y, -p.z});
    for (const Vec3& n : mesh.Normals()) primitive.normals.push_back({n.x, n.y, -n.z});
    primitive.indices = mesh.Triangles(subMesh);
    // A mirror turns each triangle inside out, so two corners are swapped to keep its front
    // outside: 0, 1, 2 becomes 0, 2, 1. The number of indices must be a multiple of three.
    // Vertices of other sub-meshes are copied too, but no index refers to them.
    for (size_t i = 0; i < primitive.indices.size(); i += 3)
        std::swap(primitive.indices[i + 1], primitive.indices[i + 2]);
    return primitive;
}

bool TestModel::Write(const std::string& path) const {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.buffers.emplace_back();
    for (const MeshSpec& described : meshes) {
        tinygltf::Mesh mesh;
        mesh.name = described.name;
        for (const Primitive& primitive : described.primitives) {
            if (primitive.verticesOf < 0) {
                mesh.primitives.push_back(Convert(model, primitive));
                continue;
            }
            // A primitive with `verticesOf` set copies an earlier one of the same mesh along with
            // its accessor indices, so both use the same vertices and morphs and differ in
            // triangles and material. The earlier one must already be in the list; `at` throws for
            // a later index or the primitive's own.
            tinygltf::Primitive shared = mesh.primitives.at(static_cast<size_t>(primitive.verticesOf));
            shared.material = primitive.material;
            shared.indices =
                GltfWriting::AppendAccessor(model, primitive.indices, TINYGLTF_TYPE_SCALAR,
                                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, primitive.indices.size());
            mesh.primitives.push_back(shared);
        }
        // glTF has no field of its own for the names of morph targets; by common custom they are
        // put in the mesh's extras, in the order of the targets.
        if (!described.targetNames.empty()) {
            tinygltf::Value::Array names;
            for (const std::string& name : described.targetNames) names.emplace_back(name);
            mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
        }
        model.meshes.push_back(mesh);
    }
    for (const MaterialSpec& described : materials) {
        tinygltf::Material material;
        material.name = described.name;
        material.pbrMetallicRoughness.baseColorFactor = {described.baseColor.x, described.baseColor.y,
                                                         described.baseColor.z, described.baseColor.w};
        material.alphaMode = described.alphaMode;
        model.materials.push_back(material);
    }
    for (const NodeSpec& described : nodes) {
        tinygltf::Node node;
        node.name = described.name;
        node.mesh = described.mesh;
        node.children = described.children;
        node.translation = {described.translation.x, described.translation.y, described.translation.z};
        // glTF stores a rotation as x, y, z, w, so the parts are written by name and do not depend
        // on how the quaternion is laid out in memory.
        node.rotation = {described.rotation.x, described.rotation.y, described.rotation.z, described.rotation.w};
        model.nodes.push_back(node);
    }
    model.scenes.emplace_back().nodes = roots;
    model.defaultScene = 0;
    // The ending picks the format: ".glb" gives a binary file, anything else, even ".GLB",
    // indented JSON text. Buffers are embedded in both cases, so the model is one file. The folder
    // must exist already; a file that cannot be opened gives false.
    const bool binary = path.ends_with(".glb");
    return tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, path, true, true, !binary, binary);
}
