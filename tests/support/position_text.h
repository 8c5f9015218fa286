// How a test's message names a place in the camp.
#pragma once

#include "engine/core/math.h"

#include <fmt/format.h>

#include <string>

/// A position as "(x, y, z)", metres to two decimals.
inline std::string PositionText(const Vec3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }
