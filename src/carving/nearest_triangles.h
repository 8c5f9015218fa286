// The unsigned half of the voxelizer: each voxel's distance to the nearest triangle of a mesh, capped
// at the band, and the mesh's smooth normal at that nearest point.
#pragma once

#include "carving/source_mesh.h"

#include <cstdint>
#include <span>

namespace NearestTriangles {

/// Writes the distance of every voxel centre of the grid (x fastest) into `values`, and, when
/// `smoothNormals` is not empty and the mesh has a normal a vertex, the interpolated normal at the
/// nearest point as an `OctNormal` word (0 where no triangle lies within the band).
void Fill(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
          std::span<float> values, std::span<uint32_t> smoothNormals);

}  // namespace NearestTriangles
