// Drops potatoes one at a time over the mound and lets each roll down until it rests: a height field of
// the surface, raised by every potato that settles, stands in for a physics simulation. Deterministic:
// the same seed gives the same pile on every machine.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

struct SettledPotato {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
};

struct SettleOptions {
    int count = 60000;
    uint64_t seed = 0x5eed;
    Vec2 scaleRange{0.85f, 1.15f};
    Vec3 halfSize{0.05f, 0.035f, 0.03f};  ///< Half extents of a potato at scale 1 along its own x, y and z.
    float repose = 30;                    ///< Degrees: steeper ground makes a potato roll on.
    float nestle = 0.75f;                 ///< Footprint on the ground as a share of the potato's outline.
};

class PileSettler {
public:
    explicit PileSettler(const SettleOptions& options);
    std::vector<SettledPotato> Settle();

private:
    struct Footprint {
        float yaw, a, b, thickness;  ///< Turn about +y, half axes on the ground, half height.
    };
    float& At(int x, int z) {
        return _heights[static_cast<size_t>(z) * static_cast<size_t>(_size.x) + static_cast<size_t>(x)];
    }
    float RestHeight(const Vec2& ground, const Footprint& foot);
    void Stamp(const Vec2& ground, const Footprint& foot, float center);
    Vec2 Roll(Vec2 ground, const Footprint& foot);
    Vec3 Normal(const Vec2& ground);
    float Unit();
    template <typename Visit>
    void ForCells(const Vec2& ground, const Footprint& foot, Visit visit);

    SettleOptions _options;
    Vec2 _origin{};
    IVec2 _size{};
    float _step = 0.02f;  ///< Metres between height samples.
    std::vector<float> _heights;
    uint64_t _state;
};
