/*
 * Registers a loader that builds a CollisionMesh from a model's mesh, copying its points and
 * joining the triangles of its sub-meshes into one index list.
 */
#include "engine/render/collision_mesh_loader.h"

#include "engine/physics/collision_mesh.h"
#include "engine/render/asset_path.h"
#include "engine/render/model_asset.h"
#include "engine/scene/assets.h"

void RegisterCollisionMeshLoader() {
    Assets::RegisterLoader<CollisionMesh>(
        [](const std::string& path, std::string& error) -> std::shared_ptr<CollisionMesh> {
            try {
                const std::shared_ptr<Mesh> mesh = ModelAsset::LoadMesh(path);
                auto triangles = std::make_shared<CollisionMesh>();
                triangles->vertices = mesh->Positions();
                for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
                    const auto& indices = mesh->Triangles(subMesh);
                    // Indices are appended without an offset because all sub-meshes index the same
                    // points.
                    triangles->indices.insert(triangles->indices.end(), indices.begin(), indices.end());
                }
                return triangles;
            } catch (const AssetError& failure) {
                error = failure.what();
                return nullptr;
            }
        });
}
