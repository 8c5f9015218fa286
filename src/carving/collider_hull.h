// A convex hull of a few dozen support points of a carved surface, for the potato's physics collider.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

/// Every selected support point (some may end up inside) and the hull's triangles, wound so that
/// (pj − pi) × (pk − pi) points outward.
struct HullMesh {
    std::vector<Vec3> points;
    std::vector<uint32_t> triangles;
};

namespace ColliderHull {

inline constexpr float HullEpsilon = 1e-7f;

/// The hull of the support points of `vertices` along max(16, `directionCount`) directions spread over
/// the sphere. False, with `destination` untouched, when the points do not span a volume.
bool TryBuild(std::span<const Vec3> vertices, int directionCount, HullMesh& destination);
/// The incremental hull over `points`; false, with `destination` untouched, when it is degenerate.
bool TryBuildFaces(std::span<const Vec3> points, HullMesh& destination);

}  // namespace ColliderHull
