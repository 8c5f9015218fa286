// Small vector helpers of the carving code, written out so that every path evaluates them in the same
// order and therefore gives the same bits.
#pragma once

#include "engine/core/math.h"

#include <cfloat>
#include <cmath>

namespace Carve {

/// The smallest normal float: below it a squared length counts as zero.
inline constexpr float MinNormal = FLT_MIN;

inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline float LengthSquared(const Vec3& v) { return Dot(v, v); }
inline float Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
/// `v` scaled to unit length; `v` times the reciprocal of its length, as the whole subsystem does it.
inline Vec3 Scaled(const Vec3& v) { return v * (1.0f / std::sqrt(Dot(v, v))); }
/// Unit `v` when its squared length exceeds `minimum`, else the zero vector.
inline Vec3 NormalizedOrZero(const Vec3& v, float minimum = MinNormal) {
    return Dot(v, v) > minimum ? Scaled(v) : Vec3(0.0f);
}
/// Unit `v` when its length exceeds `minimum`, else the zero vector.
inline Vec3 NormalizedIfLonger(const Vec3& v, float minimum) { return Length(v) > minimum ? Scaled(v) : Vec3(0.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline float Frac(float x) { return x - std::floor(x); }
inline float Clamp(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }
inline Vec3 Min(const Vec3& a, const Vec3& b) {
    return Vec3(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z);
}
inline Vec3 Max(const Vec3& a, const Vec3& b) {
    return Vec3(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z);
}
inline IVec3 Min(const IVec3& a, const IVec3& b) { return glm::min(a, b); }
inline IVec3 Max(const IVec3& a, const IVec3& b) { return glm::max(a, b); }
inline bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
/// Rounds half to even and converts, saturating at the ends of the integer range (NaN gives 0).
inline int RoundToInt(float value) {
    const float rounded = std::nearbyint(value);
    if (!(rounded == rounded)) return 0;
    if (rounded >= 2147483520.0f) return 2147483647;
    if (rounded <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(rounded);
}
/// Floors and converts, saturating like `RoundToInt`.
inline int FloorToInt(float value) {
    const float floored = std::floor(value);
    if (!(floored == floored)) return -2147483647 - 1;
    if (floored >= 2147483520.0f) return 2147483647;
    if (floored <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(floored);
}

/// An axis-aligned box in mesh-local metres.
struct Box3 {
    Vec3 min{0.0f}, max{0.0f};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
};

}  // namespace Carve
