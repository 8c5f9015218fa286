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

/// Per support direction, the largest dot product over one list of vertices and the first vertex that
/// reaches it (−1 when no vertex rises above the lowest float). A surface kept in parts keeps one table a
/// part, so that a hull after a cut scans only the parts the cut rebuilt.
struct SupportTable {
    int directionCount = 0;  ///< 0: not yet found.
    std::vector<float> value;
    std::vector<int> index;
};

/// One part of a vertex list and its table, which must have been found for the same directions.
struct SupportPart {
    std::span<const Vec3> vertices;
    const SupportTable* table;
};

/// The max(16, `directionCount`) directions of a Fibonacci sphere whose height runs along z.
const std::vector<Vec3>& Directions(int directionCount);
/// Fills `table` for `vertices` along `Directions(directionCount)`.
void FindSupports(std::span<const Vec3> vertices, int directionCount, SupportTable& table);
/// The same hull as `TryBuild` over the parts joined in order.
bool TryBuildFromParts(std::span<const SupportPart> parts, int directionCount, HullMesh& destination);

/// The hull of the support points of `vertices` along max(16, `directionCount`) directions spread over
/// the sphere. False, with `destination` untouched, when the points do not span a volume.
bool TryBuild(std::span<const Vec3> vertices, int directionCount, HullMesh& destination);
/// The incremental hull over `points`; false, with `destination` untouched, when it is degenerate.
bool TryBuildFaces(std::span<const Vec3> points, HullMesh& destination);

}  // namespace ColliderHull
