// The triangle mesh that a potato body is carved from.
#pragma once

#include "carving/carve_math.h"

#include <cstdint>
#include <string>
#include <vector>

/// Positions and normals in mesh-local metres, three indices a triangle. `instanceId` tells live meshes
/// apart for the carving caches: two meshes with one id are taken to be the same mesh.
struct SourceMesh {
    int instanceId = 0;
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< One per position, or none.
    std::vector<uint32_t> indices;

    /// The box of the positions; a zero box at the origin for an empty mesh.
    Carve::Box3 Bounds() const;
    /// A fresh id, never handed out before in this run.
    static int NextInstanceId();
};
