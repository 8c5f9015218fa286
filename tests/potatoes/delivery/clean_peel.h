// Peeling a potato clean all round with many short plain passes, as the tests and benchmarks of selling
// need clean potatoes without playing a peel session for each.
#pragma once

#include "carving/carving_fixture.h"
#include "carving/voxel_potato.h"

#include <random>

/// Passes from every side until `share` of the skin is gone, or `maxPasses` have been made.
inline void PeelAllRound(VoxelPotato& body, uint32_t seed, float share = 1, int maxPasses = 12000) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int i = 0; i < maxPasses && body.PeeledFraction() < share; ++i) {
        const Vec3 from = Carve::Scaled(Vec3(unit(random), unit(random), unit(random)) + 1e-3f);
        BrushOp op = CarvingFixture::Stroke(body.Body(), from * 0.2f, Vec3(unit(random), unit(random), 0.2f), 0.02f,
                                            0.012f, 0.003f);
        op.MaxDepthBelowOriginal = 0.004f;
        body.ApplyBrush(op);
    }
}
