// What upgrade levels do to the tools: how many potatoes the hand carries, and which tier of a knife
// family is in use.
#pragma once

#include <cstdint>

/// The hand's potato limit for a carrying-capacity value: rounded half to even (6.5 carries 6), and
/// never below zero.
int32_t CarryLimit(float capacityValue);

/// The tier of a knife family at an upgrade level, weakest first: a family that is unlocked by default
/// uses tier 0 at level 0, any other one first at level 1; capped at the last tier. -1 without tiers.
int32_t KnifeTier(int32_t level, bool unlockedByDefault, int32_t tierCount);
