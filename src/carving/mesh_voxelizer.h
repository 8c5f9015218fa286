// Turns a closed triangle mesh into a signed-distance grid with the mesh's smooth normal per voxel.
#pragma once

#include "carving/sdf_field.h"
#include "carving/source_mesh.h"

#include <cstdint>
#include <span>

namespace MeshVoxelizer {

/// Writes size.x × size.y × size.z distances (x fastest) to `values`: the distance from each voxel
/// centre to the nearest triangle, capped at `band`, negative where a ray along +x has crossed the mesh
/// an odd number of times. When `smoothNormals` is not empty (one word per voxel) it receives the
/// mesh's interpolated normal at the nearest point, packed with `OctNormal`, or 0 where no triangle
/// lies within the band.
void Fill(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
          std::span<float> values, std::span<uint32_t> smoothNormals);

/// Fills `field` over its own grid; `smoothNormals` may be empty.
void Voxelize(const SourceMesh& mesh, SdfField& field, std::span<uint32_t> smoothNormals = {});

}  // namespace MeshVoxelizer
