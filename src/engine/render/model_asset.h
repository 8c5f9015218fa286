// A model read from a glTF file: its meshes (a sub-mesh a primitive), their materials, and the tree of
// nodes that places them.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A node of a model, posed relative to its parent in our space.
struct ModelNode {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int mesh = -1;  ///< Index into the model's meshes, or -1.
    std::vector<int> children;
};

class ModelAsset {
public:
    std::string name;
    std::vector<std::shared_ptr<Mesh>> meshes;
    /// For each mesh, one material a sub-mesh.
    std::vector<std::vector<std::shared_ptr<Material>>> materials;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  ///< The nodes of the model's scene.

    /// The index of the mesh of that name, or -1.
    int FindMesh(std::string_view meshName) const;

    /// The mesh that a content path names: "file.glb#Name" for a named mesh, "file.glb" for the first; an
    /// AssetError names the file or the mesh that is missing.
    static std::shared_ptr<Mesh> LoadMesh(const std::string& path);
    /// The model's materials of a mesh loaded by `path`, or none when the mesh does not come from a model.
    static std::vector<std::shared_ptr<Material>> MaterialsOf(const std::string& path, const Mesh& mesh);
};
