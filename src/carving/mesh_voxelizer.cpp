#include "carving/mesh_voxelizer.h"

#include "carving/mesh_distance.h"
#include "carving/nearest_triangles.h"

#include <algorithm>

namespace {

constexpr int MaxRowHits = 64;

/// Per row (y, z), the triangles whose box in the (y, z) plane comes within a voxel of the row's ray.
std::vector<std::vector<int>> RowTriangles(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step) {
    std::vector<std::vector<int>> rows(size_t(size.y) * size.z);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                   &c = mesh.positions[mesh.indices[t + 2]];
        const Vec3 lo = (Carve::Min(Carve::Min(a, b), c) - origin) / step;
        const Vec3 hi = (Carve::Max(Carve::Max(a, b), c) - origin) / step;
        if (!Carve::IsFinite(lo) || !Carve::IsFinite(hi)) continue;
        const int y0 = std::max(0, Carve::FloorToInt(lo.y) - 1), y1 = std::min(size.y - 1, Carve::FloorToInt(hi.y) + 1);
        const int z0 = std::max(0, Carve::FloorToInt(lo.z) - 1), z1 = std::min(size.z - 1, Carve::FloorToInt(hi.z) + 1);
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y) rows[y + size_t(size.y) * z].push_back(int(t / 3));
    }
    return rows;
}

void ApplySigns(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, std::span<float> values) {
    const std::vector<std::vector<int>> rows = RowTriangles(mesh, size, origin, step);
    float hits[MaxRowHits];
    size_t index = 0;
    for (int z = 0; z < size.z; ++z)
        for (int y = 0; y < size.y; ++y) {
            const float rowY = origin.y + float(y) * step + 0.0618f * step;
            const float rowZ = origin.z + float(z) * step + 0.07071f * step;
            const int count = MeshDistance::CollectRowHits(rowY, rowZ, mesh.positions, mesh.indices,
                                                           rows[y + size_t(size.y) * z], 1e-12f, hits);
            int passed = 0;
            for (int x = 0; x < size.x; ++x, ++index) {
                const float px = origin.x + float(x) * step;
                while (passed < count && hits[passed] < px) ++passed;
                if (passed & 1) values[index] = -values[index];
            }
        }
}

}  // namespace

namespace MeshVoxelizer {

void Fill(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
          std::span<float> values, std::span<uint32_t> smoothNormals) {
    NearestTriangles::Fill(mesh, size, origin, step, band, values, smoothNormals);
    ApplySigns(mesh, size, origin, step, values);
}

void Voxelize(const SourceMesh& mesh, SdfField& field, std::span<uint32_t> smoothNormals) {
    Fill(mesh, field.Dims, field.OriginLocal, field.VoxelSize, field.BandClamp, field.Values, smoothNormals);
}

}  // namespace MeshVoxelizer
