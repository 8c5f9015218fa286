// The camp's extent as the long runs check it: nothing the player moves may leave it.
#pragma once

#include "engine/core/bounds.h"

namespace CampBounds {
/// The camp from fence to fence and from below its floors to the lid over the yard, metres.
inline const Bounds Camp = Bounds{{-7.2f, -0.3f, -4.0f}, {27.2f, 20.0f, 36.2f}};
}  // namespace CampBounds
