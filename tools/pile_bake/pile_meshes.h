// The cheaper meshes that the pile draws at a distance, made from the committed potato models.
#pragma once

#include "engine/render/gltf_mesh_reader.h"

#include <string>

namespace PileMeshes {
/// The mesh with its triangles reduced to about `triangles`, keeping the outline; vertices that no
/// triangle uses any more are dropped.
GltfMesh Simplified(const GltfMesh& mesh, size_t triangles);
/// The impostor's quad: corners at x, y = ±1, facing +z; its shader turns it to the eye.
GltfMesh Quad();
/// Writes positions, normals and triangles as a one-mesh binary glTF file.
bool Write(const std::string& path, const GltfMesh& mesh);
}  // namespace PileMeshes
