/*
 * Chooses a step, size and origin that centre a grid on the mesh, then has the voxelizer fill it.
 */
#include "carving/mesh_field.h"

#include "carving/mesh_voxelizer.h"

#include <stdexcept>

MeshField MeshField::Build(const SourceMesh& source, float requestedStep, int maxAxis, float minimumBand) {
    if (!(requestedStep > 0) || maxAxis <= 7 || !(minimumBand >= 0)) throw std::invalid_argument("requestedStep");
    const Carve::Box3 bounds = source.Bounds();
    const Vec3 size = bounds.Extents() * 2.0f;
    const float largest = std::max(size.x, std::max(size.y, size.z));
    // Coarsens the step when the cap demands it: a 1 m mesh with a cap of 64 gets at least 1/58 m,
    // which leaves six samples for the margin.
    const float step = std::max(requestedStep, largest / float(std::max(8, maxAxis - 6)));
    IVec3 dims;
    for (int axis = 0; axis < 3; ++axis)
        dims[axis] = std::min(maxAxis, static_cast<int>(std::ceil(size[axis] / step)) + 6);
    // Multiplied in 64 bits so that the range test sees the true product.
    const int64_t count = int64_t(dims.x) * dims.y * dims.z;
    if (count > INT32_MAX) throw std::overflow_error("voxel count overflows");
    const Vec3 origin = bounds.Center() - step / 2.0f * Vec3(dims - 1);
    const float band = std::max(minimumBand, 2.0f * step);
    std::vector<float> values(size_t(count), 0.0f);
    MeshVoxelizer::Fill(source, dims, origin, step, band, values, {});
    return MeshField(dims, origin, step, band, std::move(values));
}
