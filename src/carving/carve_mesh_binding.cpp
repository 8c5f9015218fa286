/*
 * Connects the grid carving in `MeshCarve` to engine meshes: the source goes in through the mesh
 * cache, and each stroke that writes voxels replaces the shown mesh.
 */
#include "carving/carve_mesh_binding.h"

#include "carving/source_mesh_cache.h"

void CarveMeshBinding::BeginCarve(const std::shared_ptr<Mesh>& source, float requestedStep, int maxAxis,
                                  float minBand) {
    _carve.BeginCarve(source ? SourceMeshCache::For(*source) : nullptr, requestedStep, maxAxis, minBand);
    // Set last, so a refused second carve, which throws above, keeps the current source.
    _source = source;
}

SmoothBrush::Counts CarveMeshBinding::ApplyLocalStroke(std::span<const Vec3> points, float radius, float maxDepth,
                                                       float guardDepth, float skinDepth) {
    const SmoothBrush::Counts counts = _carve.ApplyLocalStroke(points, radius, maxDepth, guardDepth, skinDepth);
    if (counts.Written == 0) return counts;
    const SurfaceMesh& surface = *_carve.GeneratedMesh();
    auto mesh = std::make_shared<Mesh>("Recovered potato surface");
    mesh->SetPositions(surface.positions);
    mesh->SetNormals(surface.normals);
    mesh->SetTriangles(0, surface.indices);
    mesh->RecalculateBounds();
    _generated = std::move(mesh);
    // `surface` refers into this mesh, so it may be released only after the new one is filled.
    _carve.ReleaseGeneratedMesh();
    return counts;
}

void CarveMeshBinding::ReleaseGeneratedMesh() {
    _generated.reset();
    _carve.ReleaseGeneratedMesh();
}
