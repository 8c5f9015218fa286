// The camp's surface textures, painted by noise: tileable, 8-bit sRGB, small enough for a software
// rasteriser. Each is a pure function of its size.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

/// An 8-bit RGB image, rows top to bottom, that wraps at its edges.
struct Image {
    int size = 0;
    std::vector<uint8_t> rgb;
    explicit Image(int side) : size(side), rgb(static_cast<size_t>(side * side * 3)) {}
    void Set(int x, int y, const Vec3& srgb);
    bool WritePng(const std::string& path) const;
};

namespace CampTextures {
/// Tileable value noise of period `period` cells over the unit square, 0 to 1.
float Noise(float u, float v, int period, uint32_t seed);
/// Octaves of `Noise`, doubling the period each time.
float Fractal(float u, float v, int period, int octaves, uint32_t seed);

/// Horizontal planks with grain, knots and dark joints: wall boarding and shelves.
Image Timber(int size);
/// Wider floorboards, worn paler where people walk, with nail heads.
Image Boards(int size);
/// Trowelled concrete with pores, stains and a few cracks.
Image Concrete(int size);
/// Snow with soft drifts and sparkle.
Image Snow(int size);
/// White enamel with chips showing dark iron.
Image Enamel(int size);
/// Painted sheet steel, white so that a material tints it: brush marks, scuffs worn to a lighter primer
/// and a little grime low down, without the black chips that read as holes on a large panel.
Image Painted(int size);
/// A rolling shutter's painted slats, `ShutterSlats` to a repeat along v: each slat a tone of its own, a
/// dark seam under a light rolled lip. Painted rather than built, so that from across the yard the seams
/// fade into the panel's tone instead of breaking into crawling stripes finer than the pixels.
inline constexpr int ShutterSlats = 8;
Image Shutter(int size);
/// Galvanised sheet: grey zinc spangle with white bloom and a few rust specks.
Image Galvanised(int size);
/// Dark cast iron and worn steel.
Image Iron(int size);
/// Coarse woven jute.
Image Sackcloth(int size);
/// Furrowed bark.
Image Bark(int size);
/// Fir needles in tufts.
Image Needles(int size);
/// Cream paper with ruled lines and a red margin.
Image Paper(int size);
/// Potatoes packed in a heap, seen from above: lumps with light tops and dark gaps.
Image Heap(int size);
/// Whitewashed plaster over lath.
Image Plaster(int size);
}  // namespace CampTextures
