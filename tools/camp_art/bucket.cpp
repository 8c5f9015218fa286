#include "bucket.h"

#include <array>

namespace Bucket {
namespace {
constexpr int Sides = 24;
constexpr float Thickness = 0.004f;

Vec3 Around(float angle, float radius, float height) {
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

float AngleOf(int side) { return 2 * Math::Pi * static_cast<float>(side) / Sides; }

/// The tapered wall, from `bottom` to `top` radius, facing out or (for the inside) in.
void Shell(MeshBuilder& m, float bottom, float top, float from, float to, bool outward) {
    const size_t first = m.Vertices().size();
    for (int i = 0; i < Sides; ++i) {
        const float a = AngleOf(i), b = AngleOf(i + 1);
        const std::array<Vec3, 4> face{Around(a, bottom, from), Around(b, bottom, from), Around(b, top, to),
                                       Around(a, top, to)};
        const Vec3 mid = Around((a + b) / 2, 1, 0);
        const Vec3 normal = glm::normalize(Vec3(mid.x, (bottom - top) / (to - from), mid.z));
        m.Polygon(Paint::PaintedSteel, face, outward ? normal : -normal);
    }
    m.Smooth(first);
}

void Disc(MeshBuilder& m, float radius, float height, const Vec3& facing) {
    std::vector<Vec3> rim;
    for (int i = 0; i < Sides; ++i) rim.push_back(Around(AngleOf(i), radius, height));
    m.Polygon(Paint::PaintedSteel, rim, facing);
}
}  // namespace

void Pail(MeshBuilder& m) {
    // Painted steel, a little darker inside where potatoes have scuffed it.
    m.SetTint({0.86f, 0.9f, 0.94f});
    Shell(m, BottomRadius, TopRadius, 0, Height, true);
    Disc(m, BottomRadius, 0, -Math::Up);
    m.SetTint({0.62f, 0.65f, 0.68f});
    Shell(m, BottomRadius - Thickness, TopRadius - Thickness, Thickness, Height, false);
    Disc(m, BottomRadius - Thickness, Thickness, Math::Up);
    // A raised band a third of the way up stiffens the wall.
    m.SetTint({0.8f, 0.84f, 0.88f});
    const float band = Height * 0.34f, bandRadius = BottomRadius + (TopRadius - BottomRadius) * 0.34f + 0.002f;
    for (int i = 0; i < Sides; ++i)
        m.Tube(Paint::PaintedSteel, Around(AngleOf(i), bandRadius, band), Around(AngleOf(i + 1), bandRadius, band),
               0.0025f, 6);
    // The rolled rim.
    m.SetTint({0.92f, 0.95f, 0.98f});
    for (int i = 0; i < Sides; ++i)
        m.Tube(Paint::PaintedSteel, Around(AngleOf(i), TopRadius, Height), Around(AngleOf(i + 1), TopRadius, Height),
               0.005f, 6);
    // Two ears riveted under the rim, and the wire bail that swings between them over the opening.
    m.SetTint(Vec3(0.7f));
    for (float side : {-1.0f, 1.0f})
        m.Box(Paint::Iron, {side * (TopRadius + 0.004f), Height - 0.03f, 0}, {0.008f, 0.035f, 0.026f}, 0.002f, 1);
    constexpr int Links = 14;
    const float reach = TopRadius + 0.008f, rise = 0.17f;
    for (int i = 0; i < Links; ++i) {
        const float a = Math::Pi * static_cast<float>(i) / Links, b = Math::Pi * static_cast<float>(i + 1) / Links;
        const Vec3 p(-std::cos(a) * reach, Height - 0.03f + std::sin(a) * rise, 0);
        const Vec3 q(-std::cos(b) * reach, Height - 0.03f + std::sin(b) * rise, 0);
        m.Tube(Paint::Iron, p, q, 0.0025f, 6);
    }
    // A wooden grip on the top of the bail.
    m.SetTint({0.9f, 0.8f, 0.7f});
    m.Tube(Paint::Timber, {-0.045f, Height - 0.03f + rise - 0.004f, 0}, {0.045f, Height - 0.03f + rise - 0.004f, 0},
           0.011f, 10);
    m.SetTint(Vec3(1));
}
}  // namespace Bucket
