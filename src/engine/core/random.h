// The game's one random generator. The game never seeds it; a test may, to replay a run.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace Random {
void Seed(uint64_t seed);
/// A float in [0, 1).
float Value();
/// A float in [low, high).
float Range(float low, float high);
/// An integer in [low, high); `low` when the range is empty.
int RangeInt(int low, int high);
uint64_t Next();
/// A point drawn evenly from the ball of radius 1.
Vec3 InsideUnitSphere();
}  // namespace Random
