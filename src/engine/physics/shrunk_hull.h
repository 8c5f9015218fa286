// The convex hull of a set of points with each of its faces moved inward by one distance: the solid
// that, grown again by a collision margin of that distance, keeps the points' own size.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace ShrunkHull {

/// The corners of the hull of `points` with its faces moved in by `amount`, or by `clampShare` of the
/// distance from the hull's centre of volume to its nearest face where that is less; `moved` gets the
/// distance used. Empty, with `moved` 0, when the points span no volume.
std::vector<Vec3> Corners(std::span<const Vec3> points, float amount, float clampShare, float& moved);

}  // namespace ShrunkHull
