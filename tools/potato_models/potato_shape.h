// The potato shapes: lumpy ellipsoids of about 10 × 7 × 6 cm, closed, with smooth normals.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

/// A small deterministic generator, the same on every machine.
class ShapeRandom {
public:
    explicit ShapeRandom(uint32_t seed) : _state(seed * 2654435761u + 12345u) {}
    float Next01() {
        _state = _state * 1664525u + 1013904223u;
        return float(_state >> 8) / float(1u << 24);
    }
    float Range(float low, float high) { return low + (high - low) * Next01(); }

private:
    uint32_t _state;
};

struct PotatoShape {
    Vec3 halfExtents{0.05f, 0.035f, 0.03f};
    struct Lump {
        Vec3 direction;
        float height, width;
    };
    std::vector<Lump> lumps;

    /// The shape of variant `variant`.
    static PotatoShape Variant(int variant);
    /// The distance from the centre to the surface along unit `direction`, metres.
    float Radius(const Vec3& direction) const;
    /// The surface point along unit `direction`.
    Vec3 Surface(const Vec3& direction) const { return direction * Radius(direction); }
};

struct PotatoGeometry {
    std::vector<Vec3> positions, normals;
    std::vector<uint32_t> indices;
};

/// A sphere subdivided from an icosahedron `levels` times (20 × 4^levels triangles), pushed out to the
/// shape's surface, with area-weighted smooth normals; triangles wind counter-clockwise seen from outside.
PotatoGeometry BuildPotato(const PotatoShape& shape, int levels);
