// Small glTF files written by the tests themselves, in glTF's own right-handed space, so that reading
// them back shows how the reader converts.
#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh.h"

#include <string>
#include <vector>

struct TestModel {
    struct Primitive {
        std::vector<Vec3> positions, normals;
        std::vector<Vec2> uvs;
        std::vector<Vec4> colors;  ///< Linear, as glTF keeps them.
        std::vector<uint32_t> indices;
        int material = -1;
        std::vector<std::vector<Vec3>> morphs;  ///< Position offsets a target.
        int verticesOf = -1;  ///< An earlier primitive of the mesh whose vertex accessors this one reads.
    };
    struct MeshSpec {
        std::string name;
        std::vector<Primitive> primitives;
        std::vector<std::string> targetNames;
    };
    struct MaterialSpec {
        std::string name;
        Vec4 baseColor{1};  ///< Linear.
        std::string alphaMode = "OPAQUE";
    };
    struct NodeSpec {
        std::string name;
        int mesh = -1;
        Vec3 translation{0};
        Vec4 rotation{0, 0, 0, 1};  ///< glTF's x, y, z, w.
        std::vector<int> children;
    };

    std::vector<MeshSpec> meshes;
    std::vector<MaterialSpec> materials;
    std::vector<NodeSpec> nodes;
    std::vector<int> roots;

    /// A primitive of one of our meshes' sub-meshes, carried into glTF's space (z mirrored, winding
    /// reversed): what an exporter would write for it.
    static Primitive FromOurSpace(const Mesh& mesh, int subMesh, int material);
    /// Writes a .glb (binary) or a .gltf with its buffer embedded; false when it cannot.
    bool Write(const std::string& path) const;
};
