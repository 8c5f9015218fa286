// The cheaper meshes that the pile draws at a distance, made from the committed potato models.
#pragma once

#include "engine/render/gltf_mesh_reader.h"

#include <string>

namespace PileMeshes {
/// The mesh with its triangles reduced to about `triangles`, keeping the outline; vertices that no
/// triangle uses any more are dropped.
GltfMesh Simplified(const GltfMesh& mesh, size_t triangles);
/// The impostor: one triangle facing +z around the unit circle of x and y, which its shader turns to the
/// eye and cuts to the potato's outline. One triangle instead of a quad's two halves what the drawing
/// thread sets up for every far potato; the pixels it adds outside the circle are thrown away.
GltfMesh Impostor();
/// Writes positions, normals and triangles as a one-mesh binary glTF file.
bool Write(const std::string& path, const GltfMesh& mesh);
}  // namespace PileMeshes
