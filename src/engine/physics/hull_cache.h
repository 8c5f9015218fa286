// The last convex hull shapes built, by their exact points: potatoes of one variant share their uncut
// hull, and a collider built again from the same points (a potato taken again, a trigger turned solid)
// finds its shape without cooking it a second time.
#pragma once

#include "engine/physics/shape.h"

#include <optional>
#include <span>

namespace HullCache {

inline constexpr size_t Capacity = 16;

/// The shape last built from exactly these points, if it is still among the `Capacity` last used.
std::optional<Shape> Find(std::span<const Vec3> points);
void Add(std::span<const Vec3> points, const Shape& shape);

}  // namespace HullCache
