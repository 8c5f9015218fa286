// Gathers the primitives of one glTF mesh into one of our meshes, a sub-mesh each, converted to our space
// as GltfModelReader describes.
#pragma once

#include "engine/render/mesh.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
struct Primitive;
}  // namespace tinygltf

class GltfMeshBuilder {
public:
    /// `file` names the model in messages.
    GltfMeshBuilder(const tinygltf::Model& model, std::string file) : _model(model), _file(std::move(file)) {}

    /// Appends a primitive's vertices and its triangles as the next sub-mesh; an AssetError names a
    /// primitive that is not triangles or an accessor that cannot be read. Primitives that read the same
    /// vertex accessors (one per material over shared vertices) share one copy of the vertices.
    void Add(const tinygltf::Primitive& primitive);
    /// The mesh, with normals made from the triangles when the file had none; morph targets become blend
    /// shapes named by `targetNames` where given.
    std::shared_ptr<Mesh> Finish(const std::string& name, const std::vector<std::string>& targetNames);

    /// A linear colour channel as sRGB, 0 to 1.
    static float SrgbFromLinear(float linear);

private:
    /// Each element of an accessor as floats, padded with `fill`, with normalised integers read as 0 to 1.
    std::vector<Vec4> Read(int index, const char* what, Vec4 fill = Vec4(0, 0, 0, 1)) const;
    std::vector<uint32_t> Indices(int index, size_t vertexCount) const;
    void AddTargets(const tinygltf::Primitive& primitive, size_t first, size_t count);
    [[noreturn]] void Fail(const std::string& message) const;

    const tinygltf::Model& _model;
    std::string _file;
    std::vector<Vec3> _positions, _normals;
    std::vector<Vec2> _uv0;
    std::vector<Vec4> _uv1, _colors, _tangents;
    std::vector<std::vector<uint32_t>> _subMeshes;
    std::vector<std::vector<Vec3>> _targetPositions, _targetNormals;
    /// The vertex accessors (with those of the morph targets) read so far, and where their vertices begin.
    struct Streams {
        std::map<std::string, int> attributes;
        std::vector<std::map<std::string, int>> targets;
        size_t first = 0, count = 0;
    };
    std::vector<Streams> _read;
    bool _hasNormals = false, _hasUv0 = false, _hasUv1 = false, _hasColors = false, _hasTangents = false;
};
