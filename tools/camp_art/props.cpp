#include "props.h"

#include "textures.h"

namespace Props {
namespace {
float Vary(uint32_t seed, int k) { return CampTextures::Noise(static_cast<float>(k) * 0.137f, 0.5f, 64, seed); }
}  // namespace

void Desk(Place& place) {
    MeshBuilder& m = place.shell;
    // A top of darker, oiled wood, so that it does not read as a piece of the floor.
    m.SetTint({0.78f, 0.6f, 0.48f});
    place.Solid(Paint::Timber, {0, 0.73f, 0}, {1.3f, 0.045f, 0.7f}, 0.015f, 0.3f);
    m.SetTint(Vec3(1));
    for (float x : {-0.6f, 0.6f})
        for (float z : {-0.3f, 0.3f}) m.Box(Paint::TimberDark, {x, 0.355f, z}, {0.06f, 0.71f, 0.06f}, 0.012f);
    m.Box(Paint::TimberDark, {0, 0.62f, 0.3f}, {1.14f, 0.14f, 0.03f}, 0.01f);
    // The drawer's side ends inside the legs, not in the plane of their sides.
    m.Box(Paint::TimberDark, {0.41f, 0.6f, -0.02f}, {0.4f, 0.18f, 0.64f}, 0.012f);
    m.Box(Paint::Iron, {0.42f, 0.6f, -0.345f}, {0.1f, 0.02f, 0.02f}, 0.005f);
    place.Blocker({0, 0.36f, 0}, {1.26f, 0.72f, 0.66f});
    // Clutter: an ink pot, a mug, a stack of forms, a tin lamp base.
    m.Tube(Paint::Iron, {-0.45f, 0.755f, 0.1f}, {-0.45f, 0.81f, 0.1f}, 0.03f, 8);
    m.Tube(Paint::Enamel, {-0.3f, 0.755f, -0.15f}, {-0.3f, 0.85f, -0.15f}, 0.04f, 10);
    m.SetTint({0.95f, 0.93f, 0.88f});
    for (int i = 0; i < 4; ++i)
        m.Box(Paint::Paper, {0.4f + 0.01f * static_cast<float>(i), 0.76f + 0.012f * static_cast<float>(i), 0.12f},
              {0.22f, 0.01f, 0.3f}, 0.002f, 0.3f);
    m.SetTint(Vec3(1));
}

void Bunk(Place& place) {
    MeshBuilder& m = place.shell;
    for (float x : {-0.42f, 0.42f})
        for (float z : {-0.95f, 0.95f}) place.Solid(Paint::TimberDark, {x, 0.4f, z}, {0.08f, 0.8f, 0.08f}, 0.015f);
    for (float x : {-0.42f, 0.42f}) m.Box(Paint::Timber, {x, 0.32f, 0}, {0.05f, 0.14f, 1.84f}, 0.01f);
    for (float z : {-0.95f, 0.95f}) m.Box(Paint::Timber, {0, 0.62f, z}, {0.8f, 0.3f, 0.04f}, 0.01f);
    m.SetTint({0.55f, 0.58f, 0.62f});
    place.Solid(Paint::Sackcloth, {0, 0.46f, 0}, {0.82f, 0.14f, 1.86f}, 0.05f, 0.3f);
    m.SetTint({0.55f, 0.2f, 0.16f});
    m.Box(Paint::Sackcloth, {0, 0.54f, 0.2f}, {0.86f, 0.05f, 1.3f}, 0.02f, 0.3f);
    m.SetTint({0.85f, 0.84f, 0.8f});
    m.Box(Paint::Sackcloth, {0, 0.58f, -0.72f}, {0.6f, 0.1f, 0.32f}, 0.04f, 0.3f);
    m.SetTint(Vec3(1));
}

void Stove(Place& place, float ceiling) {
    MeshBuilder& m = place.shell;
    m.Tube(Paint::Iron, {0, 0.12f, 0}, {0, 0.85f, 0}, 0.28f, 12);
    m.Tube(Paint::Iron, {0, 0.85f, 0}, {0, 0.9f, 0}, 0.31f, 12);
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.094f;
        m.Box(Paint::Iron, {0.22f * std::cos(a), 0.06f, 0.22f * std::sin(a)}, {0.05f, 0.12f, 0.05f}, 0.01f);
    }
    m.Box(Paint::Embers, {0, 0.38f, -0.27f}, {0.2f, 0.16f, 0.04f}, 0.01f);
    m.Box(Paint::Iron, {0, 0.38f, -0.3f}, {0.26f, 0.03f, 0.02f}, 0.005f);
    m.Tube(Paint::Iron, {0, 0.9f, 0}, {0, ceiling + 0.3f, 0}, 0.07f, 10);
    m.Tube(Paint::Enamel, {0.12f, 0.9f, 0.05f}, {0.12f, 1.02f, 0.05f}, 0.08f, 10);
    place.Blocker({0, 0.45f, 0}, {0.62f, 0.9f, 0.62f});
}

void Shelves(Place& place, uint32_t seed) {
    MeshBuilder& m = place.shell;
    for (float x : {-0.48f, 0.48f}) place.Solid(Paint::TimberDark, {x, 0.9f, 0}, {0.04f, 1.8f, 0.35f}, 0.01f);
    for (int level = 0; level < 4; ++level) {
        const float y = 0.2f + 0.52f * static_cast<float>(level);
        m.Box(Paint::Timber, {0, y, 0}, {0.92f, 0.03f, 0.33f}, 0.008f, 0.3f);
        float x = -0.4f;
        for (int k = 0; x < 0.38f; ++k) {
            const float pick = Vary(seed + static_cast<uint32_t>(level), k), w = 0.08f + 0.1f * Vary(seed, k + 9);
            if (pick < 0.3f) {
                m.Tube(Paint::Iron, {x + w / 2, y + 0.015f, 0}, {x + w / 2, y + 0.12f + 0.1f * pick, 0}, w / 2, 8);
            } else if (pick < 0.55f) {
                m.SetTint({0.9f, 0.88f, 0.8f});
                m.Tube(Paint::Enamel, {x + w / 2, y + 0.015f, 0.02f}, {x + w / 2, y + 0.2f, 0.02f}, w / 2, 8);
            } else if (pick < 0.8f) {
                m.SetTint(Vary(seed, k + 3) > 0.5f ? Vec3(0.5f, 0.42f, 0.3f) : Vec3(0.35f, 0.4f, 0.45f));
                m.Box(Paint::Paper, {x + w / 2, y + 0.16f, 0}, {w * 0.7f, 0.29f, 0.26f}, 0.005f, 0.3f);
            }
            m.SetTint(Vec3(1));
            x += w + 0.03f;
        }
    }
    place.Blocker({0, 0.9f, 0}, {1.0f, 1.8f, 0.35f});
}

void Crate(Place& place, const Vec3& size) {
    MeshBuilder& m = place.shell;
    place.Solid(Paint::Timber, {0, size.y / 2, 0}, size - Vec3(0.02f), 0.01f, 0.3f);
    // The rails end inside the corner posts and stop short of their ends, so that no face of a rail lies in
    // the plane of a post's, or a few millimetres from it.
    for (float y : {0.05f, size.y - 0.05f})
        for (float z : {-1.0f, 1.0f})
            m.Box(Paint::TimberDark, {0, y, z * size.z / 2}, {size.x - 0.02f, 0.07f, 0.03f}, 0.008f, 0.3f);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            m.Box(Paint::TimberDark, {x * (size.x / 2 - 0.03f), size.y / 2, z * size.z / 2}, {0.06f, size.y, 0.05f},
                  0.008f, 0.3f);
}

void Chair(Place& place) {
    MeshBuilder& m = place.shell;
    place.Solid(Paint::Timber, {0, 0.45f, 0}, {0.42f, 0.04f, 0.42f}, 0.01f);
    for (float x : {-0.18f, 0.18f})
        for (float z : {-0.18f, 0.18f}) m.Box(Paint::TimberDark, {x, 0.22f, z}, {0.04f, 0.45f, 0.04f}, 0.008f);
    for (float x : {-0.18f, 0.18f}) m.Box(Paint::TimberDark, {x, 0.7f, 0.19f}, {0.04f, 0.5f, 0.04f}, 0.008f);
    // The back rail ends inside the legs, so that its ends are not in the plane of their sides.
    m.Box(Paint::Timber, {0, 0.82f, 0.19f}, {0.38f, 0.14f, 0.03f}, 0.008f);
    place.Blocker({0, 0.25f, 0}, {0.42f, 0.5f, 0.42f});
}

void HangingLamp(Place& place, float height, float ceiling) {
    MeshBuilder& m = place.shell;
    m.Tube(Paint::Iron, {0, height + 0.2f, 0}, {0, ceiling, 0}, 0.008f, 5);
    m.SetTint({0.8f, 0.8f, 0.8f});
    m.Cone(Paint::PaintedSteel, {0, height + 0.04f, 0}, 0.2f, 0.18f, 14);
    m.SetTint(Vec3(1));
    m.Box(Paint::LampGlow, {0, height + 0.04f, 0}, {0.1f, 0.1f, 0.1f}, 0.03f);
}

void Bench(Place& place) {
    MeshBuilder& m = place.shell;
    // A top scrubbed grey with use, a little cool so that the work lamp warms it back to worn deal
    // instead of glaring orange behind the potato.
    m.SetTint({0.66f, 0.68f, 0.74f});
    place.Solid(Paint::Timber, {0, 0.86f, 0}, {2.0f, 0.08f, 0.8f}, 0.02f, 0.3f);
    m.SetTint(Vec3(1));
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.34f, 0.34f}) m.Box(Paint::TimberDark, {x, 0.41f, z}, {0.1f, 0.82f, 0.1f}, 0.015f);
    for (float z : {-0.34f, 0.34f}) m.Box(Paint::TimberDark, {0, 0.2f, z}, {1.8f, 0.08f, 0.05f}, 0.01f);
    m.Box(Paint::Timber, {0, 0.25f, 0}, {1.8f, 0.03f, 0.7f}, 0.008f, 0.3f);
    m.Tube(Paint::Iron, {0.5f, 0.265f, 0}, {0.5f, 0.6f, 0}, 0.17f, 12);
    // A tin plate lying on the top. It stands on the boards rather than in them: a face in the plane of the
    // top would fight it for the same depths and show as grey stripes that shift as the eye moves.
    m.Tube(Paint::Iron, {-0.7f, 0.9f, 0.2f}, {-0.7f, 0.906f, 0.2f}, 0.12f, 10);
    place.Blocker({0, 0.41f, 0}, {1.94f, 0.82f, 0.78f});
}

void Notice(MeshBuilder& mesh, NoticeSheets::Sheet sheet, const Vec3& centre, const Vec3& facing, const Vec2& size,
            float tilt) {
    const float turn = tilt * Math::DegToRad;
    const Vec3 level = glm::normalize(glm::cross(facing, Math::Up));
    const Vec3 right = level * std::cos(turn) + Math::Up * std::sin(turn);
    const Vec3 up = Math::Up * std::cos(turn) - level * std::sin(turn);
    const Vec4 area = NoticeSheets::Area(sheet);
    const Vec3 u = right * size.x, v = up * size.y;
    // Paper is whiter than any paint in the room: a little shade keeps a sheet by a lamp from burning
    // out to a blank glare once the lamp's pool lifts it.
    const bool paper = sheet < NoticeSheets::Sheet::HallSign;
    if (paper) mesh.SetTint(Vec3(0.8f));
    mesh.Decal(Paint::Notices, centre - u / 2.0f - v / 2.0f, u, v, {area.x, area.y}, {area.z, area.w});
    if (!paper) return;
    mesh.SetTint({0.7f, 0.2f, 0.15f});
    // The pin goes through the margin above the heading.
    mesh.Box(Paint::Enamel, centre + v * 0.476f + facing * 0.004f, Vec3(0.01f), 0.003f, 1);
    mesh.SetTint(Vec3(1));
}

void Channel(Place& place, const Vec2& from, const Vec2& to, bool snowed) {
    const Vec2 d = to - from;
    const float length = glm::length(d);
    place.At(Vec3(from.x, 0, from.y), std::atan2(d.x, d.y) * Math::RadToDeg);
    // Out of doors the boards are weathered silver, as the buildings' boarding is, so that the trough
    // still reads against the snow in the dusk instead of as a black slot.
    place.shell.SetTint(snowed ? WeatheredBoards : Vec3(1));
    // The floor lies between the sides, so that its edges are not in the plane of their outer faces.
    place.Solid(Paint::Timber, {0, 0.04f, length / 2}, {0.48f, 0.08f, length}, 0.01f, 0.4f);
    for (float s : {-1.0f, 1.0f})
        place.Solid(snowed ? Paint::Timber : Paint::TimberDark, {s * 0.27f, 0.175f, length / 2}, {0.06f, 0.35f, length},
                    0.012f, 0.4f);
    place.shell.SetTint(Vec3(1));
    place.water.Quad(Paint::Water, {-0.24f, 0.24f, 0}, {0, 0, length}, {0.48f, 0, 0}, 0.25f);
    for (float z = 0.6f; z < length; z += 1.5f)
        for (float s : {-1.0f, 1.0f})
            place.shell.Box(Paint::Iron, {s * 0.305f, 0.19f, z}, {0.015f, 0.34f, 0.05f}, 0.004f);
    if (!snowed) return;
    for (float s : {-1.0f, 1.0f})
        place.shell.Box(Paint::Snow, {s * 0.285f, 0.36f, length / 2}, {0.08f, 0.035f, length - 0.2f}, 0.015f, 0.5f);
}
}  // namespace Props
