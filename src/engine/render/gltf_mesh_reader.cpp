/*
 * Loads a whole model through GltfModelReader and copies out the first mesh's geometry, turning an
 * AssetError into an empty result.
 */
#include "engine/render/gltf_mesh_reader.h"

#include "engine/render/asset_path.h"
#include "engine/render/gltf_model_reader.h"

std::optional<GltfMesh> ReadGltfMesh(const std::string& path, std::string* error) {
    try {
        const auto model = GltfModelReader::Read(path, path);
        if (model->meshes.empty() || model->meshes[0]->SubMeshCount() == 0) throw AssetError(path + ": no mesh");
        const Mesh& mesh = *model->meshes[0];
        // Vertices are the whole mesh's, triangles sub-mesh 0's alone, so some vertices may go
        // unused.
        return GltfMesh{mesh.Name(), mesh.Positions(), mesh.Normals(), mesh.Triangles(0)};
    } catch (const AssetError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}
