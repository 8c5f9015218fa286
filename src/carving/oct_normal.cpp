/*
 * Projects a direction onto the octahedron |x| + |y| + |z| = 1 and keeps only x and y, as one
 * 16-bit step each. Decoding rebuilds z as what |x| and |y| leave of 1; a negative rest marks a
 * folded lower half, which the same fold undoes.
 */
#include "carving/oct_normal.h"

#include "carving/carve_math.h"

namespace {

float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }

uint32_t Quantise(float v) {
    if (!(v <= 1)) v = 1;
    float q = (v * 0.5f + 0.5f) * OctNormal::Range;
    if (v < -1) q = 0;
    return static_cast<uint32_t>(std::nearbyint(q));
}

}  // namespace

namespace OctNormal {

Vec2 Fold(const Vec2& p) { return Vec2((1 - std::fabs(p.y)) * SignOf(p.x), (1 - std::fabs(p.x)) * SignOf(p.y)); }

uint32_t Encode(const Vec3& n) {
    const float s = std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z);
    if (!(s > 1e-12f)) return None;
    Vec2 p(n.x / s, n.y / s);
    if (n.z < 0) p = Fold(p);
    // Adding 1 moves 0 … 65534 to 1 … 65535, clear of `None`: (0, 0, 1) quantises to 32767 twice
    // and stores 32768 in both halves.
    return (Quantise(p.x) + 1) | ((Quantise(p.y) + 1) << 16);
}

Vec3 Decode(uint32_t word) {
    if (word == None) return Vec3(0.0f);
    float a = float(int((word & 0xFFFFu)) - 1) / Range * 2 - 1;
    float b = float(int(word >> 16) - 1) / Range * 2 - 1;
    const float z = 1 - std::fabs(a) - std::fabs(b);
    if (z < 0) {
        const Vec2 folded = Fold(Vec2(a, b));
        a = folded.x;
        b = folded.y;
    }
    return Carve::Scaled(Vec3(a, b, z));
}

}  // namespace OctNormal
