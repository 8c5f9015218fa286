#include "basin.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Basin {
namespace {
constexpr float RimRadius = 0.028f, RibRadius = 0.01f;

/// The floor and the four walls that potatoes and the player meet, drawn as sheet on their own boxes so
/// that what is seen is what is struck.
void Tub(Place& place) {
    MeshBuilder& m = place.shell;
    const Vec3 half = Size * 0.5f;
    const float middle = (Floor + Size.y) / 2, height = Size.y - Floor;
    m.SetTextureScale(0.45f);
    m.SetTint(Vec3(1));
    // The floor lies between the walls and the sides between the ends, so that no two sheets have a face
    // in one plane.
    const Vec3 inner(Size.x - 2 * Wall, FloorThickness, Size.z - 2 * Wall);
    m.Box(Paint::Galvanised, {0, Floor + FloorThickness / 2, 0}, inner, 0.01f, 0.3f);
    place.Blocker({0, Floor + FloorThickness / 2, 0}, {Size.x, FloorThickness, Size.z});
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 end(s * (half.x - Wall / 2), middle, 0), side(0, middle, s * (half.z - Wall / 2));
        m.Box(Paint::Galvanised, end, {Wall, height, Size.z}, 0.008f, 0.25f);
        place.Blocker(end, {Wall, height, Size.z});
        m.Box(Paint::Galvanised, side, {inner.x, height, Wall}, 0.008f, 0.25f);
        place.Blocker(side, {Size.x, height, Wall});
    }
    m.SetTextureScale(1);
}

/// The rolled rim over the walls, two pressed ribs round the sides and folded seams at the corners.
void Stiffening(MeshBuilder& m) {
    const Vec3 half = Size * 0.5f;
    const float rimX = half.x - Wall / 2, rimZ = half.z - Wall / 2;
    m.SetTint({0.98f, 0.98f, 0.96f});
    // The rim runs a little past the walls' ends, so that its ends are not in the plane of their faces.
    const float past = 0.003f;
    for (float s : {-1.0f, 1.0f}) {
        m.Tube(Paint::Galvanised, {-half.x - past, Size.y, s * rimZ}, {half.x + past, Size.y, s * rimZ}, RimRadius, 8);
        m.Tube(Paint::Galvanised, {s * rimX, Size.y, -half.z - past}, {s * rimX, Size.y, half.z + past}, RimRadius, 8);
    }
    m.SetTint({0.86f, 0.87f, 0.86f});
    for (float y : {0.47f, 0.65f})
        for (float s : {-1.0f, 1.0f}) {
            const float x = half.x + 0.002f, z = half.z + 0.002f;
            // The ribs of the ends a little slighter, so that where they cross the sides' ribs at a corner
            // the flats of the two are not in one plane.
            m.Tube(Paint::Galvanised, {-x, y, s * z}, {x, y, s * z}, RibRadius, 6);
            m.Tube(Paint::Galvanised, {s * x, y, -z}, {s * x, y, z}, RibRadius * 0.8f, 6);
        }
    m.SetTint({0.72f, 0.72f, 0.7f});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            m.Box(Paint::Galvanised, {x * half.x, Floor + 0.27f, z * half.z}, {0.04f, 0.52f, 0.04f}, 0.012f, 1);
}

/// Inside: the still water, a mesh of its own that shows the potatoes under it, and the grey tide mark of
/// scale just above it, wholly out of the water so that no part of it shows through the surface.
void Water(Place& place) {
    const Vec3 inner = Size * 0.5f - Vec3(Wall, 0, Wall);
    place.stillWater.Quad(Paint::Water, {-inner.x, WaterLevel, -inner.z}, {0, 0, 2 * inner.z}, {2 * inner.x, 0, 0},
                          0.3f);
    MeshBuilder& m = place.shell;
    m.SetTint({0.62f, 0.56f, 0.46f});
    const float band = 0.045f, skin = 0.003f, y = WaterLevel + 0.004f + band / 2;
    for (float s : {-1.0f, 1.0f}) {
        m.Box(Paint::Galvanised, {s * (inner.x - skin), y, 0}, {skin * 2, band, 2 * inner.z}, 0, 1);
        m.Box(Paint::Galvanised, {0, y, s * (inner.z - skin)}, {2 * (inner.x - 2 * skin), band, skin * 2}, 0, 1);
    }
    m.SetTint(Vec3(1));
}

/// The timber stand the tub rests on: four legs, rails under the tub's floor and stretchers near the ground.
void Stand(MeshBuilder& m) {
    m.SetTint({0.85f, 0.8f, 0.74f});
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.3f, 0.3f}) m.Box(Paint::TimberDark, {x, Floor / 2, z}, {0.08f, Floor, 0.08f}, 0.012f, 1);
    for (float z : {-0.3f, 0.3f}) {
        m.Box(Paint::TimberDark, {0, Floor - 0.035f, z}, {1.1f, 0.07f, 0.05f}, 0.01f, 0.4f);
        m.Box(Paint::TimberDark, {0, 0.07f, z}, {0.92f, 0.05f, 0.04f}, 0.008f, 0.4f);
    }
    for (float x : {-0.5f, 0.5f}) m.Box(Paint::TimberDark, {x, Floor - 0.035f, 0}, {0.05f, 0.07f, 0.52f}, 0.01f, 1);
    m.SetTint(Vec3(1));
}

/// At the −x end a carrying handle and the drain cock with its red T, dripping on a wet patch of floor; at
/// the +x end the overflow lip towards the channel.
void Fittings(MeshBuilder& m) {
    const float end = Size.x / 2;
    m.SetTint(Vec3(0.8f));
    for (float z : {-0.17f, 0.17f}) m.Box(Paint::Iron, {-end - 0.015f, 0.76f, z}, {0.03f, 0.04f, 0.02f}, 0.005f, 1);
    m.Tube(Paint::Iron, {-end - 0.035f, 0.76f, -0.2f}, {-end - 0.035f, 0.76f, 0.2f}, 0.012f, 8);
    const float drainZ = -0.22f, drainY = Floor + 0.07f;
    m.Tube(Paint::Iron, {-end, drainY, drainZ}, {-end - 0.07f, drainY, drainZ}, 0.018f, 8);
    m.Box(Paint::Iron, {-end - 0.09f, drainY, drainZ}, {0.05f, 0.06f, 0.05f}, 0.01f, 1);
    m.Tube(Paint::Iron, {-end - 0.09f, drainY - 0.03f, drainZ}, {-end - 0.09f, drainY - 0.09f, drainZ}, 0.013f, 8);
    m.Tube(Paint::Iron, {-end - 0.09f, drainY + 0.03f, drainZ}, {-end - 0.09f, drainY + 0.07f, drainZ}, 0.006f, 6);
    m.SetTint({0.75f, 0.2f, 0.14f});
    m.Tube(Paint::Enamel, {-end - 0.09f, drainY + 0.07f, drainZ - 0.05f},
           {-end - 0.09f, drainY + 0.07f, drainZ + 0.05f}, 0.009f, 6);
    m.SetTint(Vec3(1));
    // Fanned from its middle, as its outline is not convex: a fan from a point of the outline would fold
    // over itself.
    std::vector<Vec3> wet{{-end - 0.12f, 0.004f, drainZ + 0.05f}};
    for (int i = 0; i <= 11; ++i) {
        const float a = 2 * Math::Pi * static_cast<float>(i) / 11, r = 0.2f + 0.07f * std::sin(3.0f * a + 1.0f);
        wet.push_back({-end - 0.12f + r * std::cos(a), 0.004f, drainZ + 0.05f + 0.8f * r * std::sin(a)});
    }
    // The same concrete as the hall's floor, darkened where the drip has wet it.
    m.SetTint(Vec3(0.6f));
    m.SetTextureScale(2.5f);
    m.Polygon(Paint::Concrete, wet, Math::Up);
    m.SetTextureScale(1);
    m.SetTint(Vec3(1));
    const Mat4 base = m.Transform();
    m.SetTransform(glm::rotate(glm::translate(base, {end + 0.1f, 0.765f, 0}), -0.22f, Math::Forward));
    m.Box(Paint::Galvanised, {0, 0, 0}, {0.28f, 0.008f, 0.2f}, 0.002f, 1);
    for (float s : {-1.0f, 1.0f}) m.Box(Paint::Galvanised, {0, 0.025f, s * 0.1f}, {0.28f, 0.05f, 0.008f}, 0.002f, 1);
    m.SetTransform(base);
}

void PriceBoard(MeshBuilder& m) {
    const float z = Size.z / 2 + 0.1f;
    for (float x : {-0.45f, 0.45f}) m.Box(Paint::TimberDark, {x, 0.85f, z}, {0.06f, 1.7f, 0.06f}, 0.012f);
    // A painted face on a backing of boards, so that from behind the board reads as joinery, not a slab.
    m.Box(Paint::Boards, {0, 1.45f, z + 0.0035f}, {0.86f, 0.56f, 0.017f}, 0.004f, 0.2f);
    m.SetTint({0.22f, 0.3f, 0.26f});
    m.Box(Paint::Plaster, {0, 1.45f, z - 0.0085f}, {0.84f, 0.54f, 0.008f}, 0.002f, 0.2f);
    m.SetTint(Vec3(1));
    for (float y : {1.16f, 1.74f}) m.Box(Paint::TimberDark, {0, y, z}, {0.98f, 0.05f, 0.05f}, 0.01f);
    m.Box(Paint::Stencil, {0, 1.66f, z - 0.017f}, {0.8f, 0.07f, 0.01f}, 0.002f);
}
}  // namespace

void Build(Place& place) {
    Tub(place);
    Stiffening(place.shell);
    Water(place);
    Stand(place.shell);
    Fittings(place.shell);
    PriceBoard(place.shell);
}
}  // namespace Basin
