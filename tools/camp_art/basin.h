// The hall's still-water basin where clean potatoes wait to be sold: an old galvanised tub on a timber
// stand, its rim rolled, its sides ribbed, with a drain cock, an overflow lip towards the channel and its
// price board on two posts behind it. Built standing on the floor at the current placement, the lip along
// +x and the board along +z.
#pragma once

#include "place.h"

namespace Basin {
/// Outside of the tub: 1.2 × 0.8 m, its floor from 0.3 to 0.36 m, its rim at 0.85 m.
inline constexpr Vec3 Size{1.2f, 0.85f, 0.8f};
inline constexpr float Floor = 0.3f, FloorThickness = 0.06f, Wall = 0.05f;
/// Height of the still water inside.
inline constexpr float WaterLevel = 0.72f;

void Build(Place& place);
}  // namespace Basin
