/*
 * Chooses between the plain and the serrated lens, treating a pattern as on only when both its
 * depth and its period exceed a tiny threshold.
 */
#include "potatoes/peeling/knives/y_peeler_behaviour.h"

#include <algorithm>

namespace {
constexpr float Off = 1e-5f;
}

BrushOp YPeelerBehaviour::BuildBrush(std::span<const Vec3> contacts, std::span<const Vec3> normals,
                                     std::span<const float> depths, float bladeHalfWidthLocal, float voxelSizeLocal,
                                     float arcOffsetLocal) const {
    const bool grooves = toothDepth > Off && toothPeriod > Off;
    const bool sawtooth = edgeToothDepth > Off && edgeToothPeriod > Off;
    if (!grooves && !sawtooth) return BrushOp::Lens(contacts, normals, depths, bladeHalfWidthLocal);
    // A pattern that is off passes depth 0. Voxels of 0.005 stretch a groove period of 0.013 to
    // 0.015.
    return BrushOp::SerratedLens(contacts, normals, depths, bladeHalfWidthLocal,
                                 std::max(toothPeriod, 3 * voxelSizeLocal), grooves ? toothDepth : 0.0f,
                                 std::max(edgeToothPeriod, 4 * voxelSizeLocal), sawtooth ? edgeToothDepth : 0.0f,
                                 arcOffsetLocal);
}
