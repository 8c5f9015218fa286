// The yard: snowy ground with drifts against the fence, the fence and its lid, the watchtower, the
// floodlights, firs inside and a forest outside, the start of the channel and the mound of the pile.
#include "camp_layout.h"
#include "props.h"
#include "textures.h"

namespace CampLayout {
namespace {
constexpr Vec3 Flood{0.85f, 0.9f, 1.0f};
constexpr Vec3 Porch{1.0f, 0.8f, 0.56f};

/// Metres from (x, z) to the fence, negative outside the yard.
float InsideBy(float x, float z) { return std::min({x - YardLow.x, YardHigh.x - x, z - YardLow.y, YardHigh.y - z}); }

/// Drifts heaped against the fence inside, and hills rising outside it.
float GroundAt(float x, float z) {
    const float inside = InsideBy(x, z);
    // Under the building and its neighbours along the yard's front, well below the floors.
    if (z < YardLow.y + 0.05f && x > YardLow.x - 1 && x < YardHigh.x + 1) return -0.6f;
    const float lumps = CampTextures::Fractal(x / 64 + 0.5f, z / 64 + 0.5f, 8, 3, 7);
    if (inside < 0) return std::min(-inside, 12.0f) * 0.12f * (0.6f + lumps) + 0.8f * lumps * Math::SmoothStep(-inside);
    // No drift against the building's back wall: its shutter opens onto level snow.
    const bool byBuilding = x > -3.5f && x < 13.5f;
    const float fence = byBuilding ? std::min({x - YardLow.x, YardHigh.x - x, YardHigh.y - z}) : inside;
    return 0.75f * std::exp(-fence * fence / 1.6f) * (0.5f + lumps);
}

}  // namespace

void YardGround(MeshBuilder& mesh) {
    mesh.SetTextureScale(4);
    // The yard itself in metre cells from the building's back wall; around it, and under the building,
    // the coarse hills lie lower so that they never show through.
    mesh.Field(Paint::Snow, {-13, YardLow.y + 0.1f}, {46, 35}, 46, 35, GroundAt);
    mesh.Field(Paint::Snow, {-61, -41}, {144, 121}, 24, 20, [](float x, float z) {
        const bool under = x > -14 && x < 34 && z > -6 && z < 42;
        return GroundAt(x, z) - (under ? 0.6f : 0.0f);
    });
    mesh.SetTextureScale(1);
    // Trodden snow by the shutter and along the channel is greyer.
    for (Vertex& v : mesh.Vertices()) {
        const float path =
            std::exp(-std::pow(v.position.x - 4.6f, 2.0f) / 3) * Math::SmoothStep((14 - v.position.z) / 4) +
            std::exp(-std::pow(v.position.x - ChannelX, 2.0f) / 1.5f) * Math::SmoothStep((16 - v.position.z) / 2);
        v.color *= Vec4(Math::Lerp(Vec3(1), Vec3(0.78f, 0.78f, 0.8f), std::min(path, 1.0f)), 1);
    }
}

namespace {

void Forest(Place& place) {
    int k = 0;
    for (float angle = 0; angle < 2 * Math::Pi; angle += 0.11f, ++k) {
        const float vary = CampTextures::Noise(static_cast<float>(k) * 0.071f, 0.3f, 64, 5);
        const float reach = 4 + 14 * CampTextures::Noise(static_cast<float>(k) * 0.053f, 0.7f, 64, 9);
        const Vec2 centre(10, 21), half(17 + reach, 15 + reach);
        const Vec2 dir(std::cos(angle), std::sin(angle));
        const float scale = std::min(half.x / std::fabs(dir.x + 1e-4f), half.y / std::fabs(dir.y + 1e-4f));
        const Vec2 spot = centre + dir * scale;
        if (spot.y < 2) continue;
        place.At({spot.x, GroundAt(spot.x, spot.y) - 0.2f, spot.y}, vary * 360);
        Props::Fir(place, 6 + 5 * vary, static_cast<uint32_t>(k));
    }
}
}  // namespace

float MoundHeightAt(float x, float z) { return MoundShape::Height(x, z); }

void Mound(MeshBuilder& mesh) {
    mesh.SetTextureScale(1.6f);
    const Vec2 low = MoundCenter - Vec2(MoundRadius + 0.3f);
    mesh.Field(Paint::Heap, low, Vec2(2 * MoundRadius + 0.6f), 32, 32,
               [](float x, float z) { return MoundHeightAt(x, z) - 0.05f; });
    mesh.SetTextureScale(1);
    // The earth under the heap lies in the potatoes' shade: where it shows between them it must read as a
    // gap, not as a pale patch.
    for (Vertex& v : mesh.Vertices()) v.color = Vec4(Vec3(0.3f), 1);
}

void Yard(Place& place) {
    const float lid = 20;
    const Vec2 corners[] = {
        {YardLow.x, YardLow.y}, {YardLow.x, YardHigh.y}, {YardHigh.x, YardHigh.y}, {YardHigh.x, YardLow.y}};
    for (int i = 0; i < 3; ++i) Props::Fence(place, corners[i], corners[i + 1], lid, true);
    Props::Fence(place, corners[3], {12.58f, YardLow.y}, lid, true);
    Props::Fence(place, {-2.58f, YardLow.y}, corners[0], lid);
    place.At(Vec3(0));
    place.Blocker({(YardLow.x + YardHigh.x) / 2, lid, (YardLow.y + YardHigh.y) / 2}, {40, 0.5f, 36});
    place.Blocker({5, (OfficeHeight + lid) / 2, YardLow.y - 0.2f}, {15.5f, lid - OfficeHeight, 0.3f});
    place.At({23, 0, 32}, 45), Props::Watchtower(place);
    const std::pair<Vec3, float> lights[] = {{{-5.6f, 0, 34.6f}, 135}, {{25.6f, 0, 7.6f}, -45}, {{-5.6f, 0, 7.8f}, 45}};
    for (const auto& [spot, yaw] : lights) place.At(spot, yaw), Props::Floodlight(place, 6);
    const Vec3 firs[] = {{-5.2f, 0, 29.5f}, {-4.8f, 0, 24.8f}, {25.2f, 0, 19.5f}, {24.6f, 0, 14.8f}, {16.5f, 0, 34.4f}};
    for (int i = 0; i < 5; ++i)
        place.At(firs[i], static_cast<float>(i) * 70),
            Props::Fir(place, 4.5f + static_cast<float>(i % 3), 40u + static_cast<uint32_t>(i));
    Forest(place);
    Props::Channel(place, {ChannelX, 15.4f}, {ChannelX, 6.0f}, true);
    // The boarded head of the channel at the pile, weathered like the channel's own boards.
    place.At({ChannelX, 0, 15.6f});
    place.shell.SetTint(Props::WeatheredBoards);
    place.Solid(Paint::Timber, {0, 0.3f, 0.45f}, {1.3f, 0.6f, 0.08f}, 0.015f);
    // The sides end against the back board, not inside it with their tops in the plane of its top.
    for (float s : {-1.0f, 1.0f}) place.Solid(Paint::Timber, {s * 0.62f, 0.3f, -0.02f}, {0.08f, 0.6f, 0.86f}, 0.015f);
    place.shell.SetTint(Vec3(1));
    place.At({2.2f, 0, 7.0f}, 12), Props::Crate(place, {0.7f, 0.6f, 0.6f});
    place.At({2.4f, 0.6f, 7.0f}, -5), Props::Crate(place, {0.5f, 0.45f, 0.5f});
    place.At(Vec3(0));
    // The log stack: bark greyed by frost, the sawn ends pale, each log a little off the others, and snow
    // lying along the top row.
    for (int i = 0; i < 9; ++i) {
        const float y = 0.13f + 0.24f * static_cast<float>(i / 3),
                    x = -1.6f + 0.26f * static_cast<float>(i % 3) + 0.12f * static_cast<float>(i / 3);
        const float proud = 0.06f * (CampTextures::Noise(static_cast<float>(i) * 0.37f, 0.2f, 16, 5) - 0.5f);
        const float near = 6.3f + proud, far = 7.3f - proud;
        place.shell.SetTint(Vec3(2.6f, 2.6f, 2.7f) *
                            (0.9f + 0.2f * CampTextures::Noise(float(i) * 0.21f, 0.6f, 16, 9)));
        place.shell.Tube(Paint::Bark, {x, y, near}, {x, y, far}, 0.12f, 7);
        place.shell.SetTint({1.7f, 1.6f, 1.4f});
        // The sawn ends stand a centimetre off the bark's caps, where the depth buffer tells them apart
        // from across the yard.
        for (const auto& [end, facing] : {std::pair{near - 0.01f, -1.0f}, std::pair{far + 0.01f, 1.0f}}) {
            Vec3 ring[7];
            for (int k = 0; k < 7; ++k) {
                const float a = 2 * Math::Pi * static_cast<float>(k) / 7;
                ring[k] = {x + 0.105f * std::cos(a), y + 0.105f * std::sin(a), end};
            }
            place.shell.Polygon(Paint::Timber, ring, {0, 0, facing});
        }
    }
    place.shell.SetTint(Vec3(1));
    for (int k = 0; k < 3; ++k) {
        const float x = -1.36f + 0.26f * static_cast<float>(k);
        place.shell.Box(Paint::Snow, {x, 0.72f, 6.8f}, {0.17f, 0.05f, 0.9f}, 0.02f, 0.5f);
    }
    place.Blocker({-1.3f, 0.35f, 6.8f}, {0.9f, 0.7f, 1.0f});
    // An oil drum by the hall, painted once, its hoops proud of the side and a cap of snow on its lid.
    place.shell.SetTint(Vec3(1.6f));
    place.shell.Tube(Paint::PaintedSteel, {7.2f, 0, 7.2f}, {7.2f, 0.9f, 7.2f}, 0.3f, 12);
    place.shell.SetTint(Vec3(2.0f));
    // The end hoops stand clear of the drum's ends, so that their caps lie well under its lid and floor.
    for (float y : {0.04f, 0.3f, 0.6f, 0.86f})
        place.shell.Tube(Paint::Iron, {7.2f, y - 0.015f, 7.2f}, {7.2f, y + 0.015f, 7.2f}, 0.31f, 12);
    place.shell.SetTint(Vec3(1));
    place.shell.Tube(Paint::Snow, {7.2f, 0.9f, 7.2f}, {7.2f, 0.94f, 7.2f}, 0.27f, 12);
    place.Blocker({7.2f, 0.45f, 7.2f}, {0.6f, 0.9f, 0.6f});
    // Lamps on the hall's back wall over the shutter and over the channel's way in, which light the way
    // back in from the yard.
    const Vec3 wallLamps[] = {{4.6f, 3.05f, 6.08f}, {ChannelX, 1.5f, 6.08f}};
    for (const Vec3& lamp : wallLamps) place.At(lamp), Props::WallLamp(place);
    place.bake.lamps = {{{-5.6f, 5.9f, 34.6f}, Flood, 14},
                        {{25.6f, 5.9f, 7.6f}, Flood, 14},
                        {{-5.6f, 5.9f, 7.8f}, Flood, 14},
                        {wallLamps[0] + Vec3(0, -0.12f, 0.26f), Porch, 5.5f},
                        {wallLamps[1] + Vec3(0, -0.12f, 0.26f), Porch, 4.0f}};
    place.bake.air = {0.86f, 0.9f, 1.0f};
    place.bake.reach = 2.5f;
    place.bake.rays = 16;
    place.bake.unlit = 0.85f;
    place.bake.fill = 3.5f;
    // Towards the scene's moon (pitched 38° down, turned -35°).
    place.bake.moon = glm::normalize(Vec3(0.452f, 0.616f, -0.646f));
}
}  // namespace CampLayout
