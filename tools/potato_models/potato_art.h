// The potato skin textures and the shell maps baked from them for each shape.
#pragma once

#include "potato_shape.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// An 8-bit RGB image, rows top to bottom.
struct Image {
    int size = 0;
    std::vector<uint8_t> rgb;
    void Set(int x, int y, const Vec3& colour);
};

/// Tileable brown skin with darker speckles and a few eyes.
Image SkinAlbedo(int size);
/// The tangent-space normal map of the same speckles.
Image SkinNormal(int size);
/// The skin as seen from the shape's centre: texel (u, v) is the octahedral direction from the centre,
/// its colour the albedo at the surface point in that direction, projected three ways.
Image ShellMap(const PotatoShape& shape, const Image& albedo, int size);
bool WritePng(const std::string& path, const Image& image);
