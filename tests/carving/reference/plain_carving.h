// A plain transcription of the carving arithmetic, voxel by voxel, kept to check the optimised code
// against: every function here gives the bits the game's own must give.
#pragma once

#include "carving/brush_op.h"
#include "carving/sdf_field.h"
#include "carving/source_mesh.h"
#include "carving/surface_nets.h"

#include <vector>

namespace Plain {

float Sample(const SdfField& field, const Vec3& p);
Vec3 Gradient(const SdfField& field, const Vec3& p, float h);

/// The whole voxelizer: every voxel against every candidate of its tile, every row against every triangle.
void Fill(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
          std::vector<float>& values, std::vector<uint32_t>& normals);

struct Counts {
    int skin = 0, flesh = 0, changed = 0;
    IVec3 changedMin{0}, changedMax{0};
};
/// One operation over its dirty box, slice by slice.
Counts Stamp(SdfField& current, const SdfField& original, const BrushOp& op, float skinDepth);

/// One chunk of surface nets, exactly as the chunk set runs it.
void Chunk(const SurfaceInputs& in, const IVec3& cellMin, const IVec3& cellMax, SurfaceChunk& out);

}  // namespace Plain
