// Surface nets over one box of cells: one vertex per cell that the surface crosses, one quad per voxel
// edge whose ends lie on either side.
#pragma once

#include "carving/sdf_field.h"

#include <cstdint>
#include <span>
#include <vector>

/// The lists one chunk of the surface contributes; indices count from the chunk's first vertex.
struct SurfaceChunk {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<float> depths;          ///< Depth below the original surface, metres.
    std::vector<uint16_t> skinIndices;  ///< A chunk's cells hold far fewer than 65536 vertices.
    std::vector<uint16_t> fleshIndices;

    void Clear();
    size_t MemoryBytes() const;
};

/// What meshing reads: the carved and the original field of one grid, the depth above which a quad is
/// skin, and the original smooth normals (one `OctNormal` word per voxel, or none).
struct SurfaceInputs {
    const SdfField& current;
    const SdfField& original;
    float skinDepthThreshold;
    std::span<const uint32_t> smoothNormals;
};

/// Buffers reused between chunks, so that remeshing allocates nothing once they have grown.
struct SurfaceScratch {
    std::vector<int> cells;  ///< Vertex number per cell of the box, or −1.
    std::vector<uint8_t> rowSides;
    std::vector<IVec3> withVertex;
};

namespace SurfaceNets {

/// Meshes the cells [cellMin, cellMax) into `out`, plus the ring of cells just below `cellMin` that the
/// quads of its lower faces need. `cellMax` must not exceed `Dims` − 1.
void Build(const SurfaceInputs& in, const IVec3& cellMin, const IVec3& cellMax, SurfaceChunk& out,
           SurfaceScratch& scratch);

/// The normal at a surface point: the carved field's gradient, or the mesh's own smooth normal where
/// the surface is still the uncarved skin and the two agree within about 15 degrees.
Vec3 VertexNormal(const SurfaceInputs& in, const Vec3& p, float originalValue);

}  // namespace SurfaceNets
