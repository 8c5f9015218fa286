#include "engine/core/random.h"

#include <random>

namespace Random {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

uint64_t Next() { return Generator()(); }

float Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

float Range(float low, float high) { return low + (high - low) * Value(); }

int RangeInt(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low));
}

Vec3 InsideUnitSphere() {
    for (;;) {
        // One draw a declaration, so that a seed gives the same point whatever the compiler's order.
        const float x = Range(-1, 1), y = Range(-1, 1), z = Range(-1, 1);
        const Vec3 point(x, y, z);
        if (glm::dot(point, point) <= 1) return point;
    }
}
}  // namespace Random
