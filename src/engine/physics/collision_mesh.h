// Triangles to collide with, as content names them: "models/camp/hall.glb#HallCollision".
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

/// Points in the owning object's units and three indices a triangle. Whoever reads model files
/// registers the loader.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};
