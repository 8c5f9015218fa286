// The carving source of each engine mesh, made once per mesh for the application's life.
#pragma once

#include "carving/source_mesh.h"

#include <memory>

class Mesh;

namespace SourceMeshCache {

/// The positions, normals and the triangles of every sub-mesh of `mesh`, with an id of its own that
/// the carving caches key by. The same mesh object, and any mesh of the same content, gives the same
/// source.
std::shared_ptr<const SourceMesh> For(const Mesh& mesh);
void Clear();

}  // namespace SourceMeshCache
