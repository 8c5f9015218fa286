// The props of the yard, and the separate pieces that the scene places and moves by itself.
#include "props.h"

#include "textures.h"

namespace Props {
namespace {
float Vary(uint32_t seed, int k) { return CampTextures::Noise(static_cast<float>(k) * 0.137f, 0.5f, 64, seed); }
}  // namespace

void Fir(Place& place, float height, uint32_t seed) {
    MeshBuilder& m = place.shell;
    m.SetTextureScale(0.6f);
    m.Tube(Paint::Bark, {0, -0.2f, 0}, {0, height * 0.35f, 0}, 0.06f + height * 0.012f, 7);
    const int tiers = 4;
    for (int t = 0; t < tiers; ++t) {
        const float f = static_cast<float>(t) / tiers;
        // Each tree's tiers a few centimetres up or down of their own, so that where two trees of a height
        // stand close the undersides of their boughs never lie in one plane.
        const float base = height * (0.18f + 0.2f * f) + 0.08f * (Vary(seed, t + 11) - 0.5f);
        const float radius = height * (0.32f - 0.065f * static_cast<float>(t));
        const float lean = 0.1f * (Vary(seed, t) - 0.5f);
        m.SetTint(Vec3(0.85f + 0.15f * Vary(seed, t + 5)));
        m.Cone(Paint::Needles, {lean, base, -lean}, radius, height * (0.42f - 0.05f * f), 9);
        m.SetTint(Vec3(1));
        m.Cone(Paint::Snow, {lean, base + height * 0.2f, -lean}, radius * 0.55f, height * (0.2f - 0.03f * f), 9);
    }
    m.SetTextureScale(1);
    place.Blocker({0, height * 0.3f, 0}, {0.5f, height * 0.6f, 0.5f});
}

void Floodlight(Place& place, float height) {
    MeshBuilder& m = place.shell;
    place.Solid(Paint::TimberDark, {0, height / 2, 0}, {0.18f, height, 0.18f}, 0.03f, 1.0f);
    m.Box(Paint::Timber, {0, height - 0.3f, 0}, {0.9f, 0.08f, 0.1f}, 0.015f);
    for (float x : {-0.3f, 0.3f}) {
        m.Box(Paint::PaintedSteel, {x, height - 0.12f, 0.06f}, {0.28f, 0.26f, 0.22f}, 0.03f);
        m.Box(Paint::LampGlow, {x, height - 0.14f, 0.18f}, {0.22f, 0.2f, 0.02f}, 0.01f);
    }
    m.Tube(Paint::Iron, {0.09f, 0.6f, 0.0f}, {0.09f, height - 0.3f, 0.0f}, 0.012f, 5);
}

void WallLamp(Place& place) {
    MeshBuilder& m = place.shell;
    m.Box(Paint::Iron, {0, 0, 0.12f}, {0.04f, 0.04f, 0.24f}, 0.008f, 1);
    m.Box(Paint::Iron, {0, 0.05f, 0.01f}, {0.12f, 0.16f, 0.02f}, 0.005f, 1);
    m.SetTint(Vec3(0.7f));
    m.Cone(Paint::PaintedSteel, {0, -0.06f, 0.26f}, 0.16f, 0.1f, 12);
    m.SetTint(Vec3(1));
    m.Box(Paint::LampGlow, {0, -0.07f, 0.26f}, {0.08f, 0.08f, 0.08f}, 0.025f, 1);
}

void Watchtower(Place& place) {
    MeshBuilder& m = place.shell;
    const float deck = 5.6f;
    for (float x : {-1.2f, 1.2f})
        for (float z : {-1.2f, 1.2f}) {
            m.Tube(Paint::TimberDark, {x, 0, z}, {x * 0.8f, deck, z * 0.8f}, 0.1f, 8);
            place.Blocker({x * 0.9f, deck / 2, z * 0.9f}, {0.25f, deck, 0.25f});
        }
    for (float y : {1.6f, 3.6f}) {
        const float s = 1.2f - 0.4f * y / deck;
        for (float k : {-1.0f, 1.0f}) {
            m.Box(Paint::Timber, {0, y, k * s}, {2 * s, 0.1f, 0.08f}, 0.015f);
            // A little shallower than the rails they cross, so that the tops and bottoms of the two are not in
            // one plane where they meet.
            m.Box(Paint::Timber, {k * s, y, 0}, {0.08f, 0.08f, 2 * s}, 0.015f);
        }
    }
    m.Box(Paint::Timber, {0, deck, 0}, {2.3f, 0.14f, 2.3f}, 0.02f, 0.4f);
    for (float k : {-1.0f, 1.0f}) {
        m.Box(Paint::Timber, {0, deck + 0.55f, k * 1.1f}, {2.2f, 0.9f, 0.06f}, 0.015f, 0.4f);
        m.Box(Paint::Timber, {k * 1.1f, deck + 0.55f, 0}, {0.06f, 0.9f, 2.2f}, 0.015f, 0.4f);
    }
    for (float x : {-1.05f, 1.05f})
        for (float z : {-1.05f, 1.05f}) m.Box(Paint::TimberDark, {x, deck + 1.1f, z}, {0.1f, 2.2f, 0.1f}, 0.015f);
    m.Box(Paint::TimberDark, {0, deck + 2.25f, 0}, {2.9f, 0.12f, 2.9f}, 0.03f, 0.5f);
    m.Box(Paint::Snow, {0, deck + 2.37f, 0}, {2.8f, 0.14f, 2.8f}, 0.06f, 0.5f);
    m.Box(Paint::PaintedSteel, {0.8f, deck + 1.6f, -1.0f}, {0.3f, 0.26f, 0.3f}, 0.04f);
    m.Box(Paint::LampGlow, {0.8f, deck + 1.58f, -1.16f}, {0.22f, 0.18f, 0.02f}, 0.01f);
    for (float y = 0.3f; y < deck; y += 0.35f)
        m.Box(Paint::Timber, {0, y, -1.2f - 0.1f + 0.06f * y / deck}, {0.5f, 0.05f, 0.06f}, 0.01f);
    for (float x : {-0.27f, 0.27f}) m.Tube(Paint::TimberDark, {x, 0, -1.32f}, {x, deck + 0.9f, -1.05f}, 0.035f, 6);
}

void Fence(Place& place, const Vec2& a, const Vec2& b, float wall, bool corner) {
    const Vec2 d = b - a;
    const float length = glm::length(d);
    place.At(Vec3(a.x, 0, a.y), std::atan2(d.x, d.y) * Math::RadToDeg);
    MeshBuilder& m = place.shell;
    // At a corner the run that ends there has the post, and this run's boards and rails start behind the
    // boards and rails of that one, so that no two of them stand in one another with a face in one plane.
    const int spans = static_cast<int>(std::ceil(length / 2.5f - 0.01f));
    for (int k = corner ? 1 : 0; k <= spans; ++k)
        m.Box(Paint::TimberDark, {0, 1.25f, length * static_cast<float>(k) / static_cast<float>(spans)},
              {0.16f, 2.5f, 0.16f}, 0.03f, 1.0f);
    const float boardsFrom = corner ? 0.155f : 0, railsFrom = corner ? 0.195f : 0;
    // The boards stand edge to edge in one plane against the rails, so that no slit between two shows the
    // dusk through it: slits of a couple of centimetres, and wire strung over the top, are thinner than a
    // pixel from across the yard, and broke into shimmering stripes and dashes there. Boards lapped one over
    // the next left a step at every edge whose thin end face and shadow broke into dark dashes seen
    // slantwise along the fence.
    // The boards fill the run from end to end, so that none leaves a slit where the fence meets a wall.
    const int boards = static_cast<int>(std::ceil((length - boardsFrom) / 0.17f));
    const float pitch = (length - boardsFrom) / static_cast<float>(boards);
    for (int k = 0; k < boards; ++k) {
        const float vary = Vary(17, k), z = boardsFrom + (static_cast<float>(k) + 0.5f) * pitch;
        m.SetTint(Vec3(0.8f + 0.25f * vary));
        m.Box(Paint::Timber, {0.13f, 1.1f + 0.06f * vary, z}, {0.03f, 2.2f + 0.12f * vary, pitch}, 0, 3.0f);
    }
    m.SetTint(Vec3(1));
    for (float y : {0.45f, 1.8f})
        m.Box(Paint::TimberDark, {0.17f, y, (length + railsFrom) / 2}, {0.05f, 0.1f, length - railsFrom}, 0.01f, 2.0f);
    place.Blocker({0, wall / 2, length / 2}, {0.3f, wall, length});
}

void Sack(MeshBuilder& m, uint32_t seed) {
    const int rings = 9, sides = 14;
    const auto radius = [&](float t, float angle) {
        const float belly = std::sin(std::pow(t, 0.8f) * Math::Pi) * 0.23f + 0.02f;
        const float lumps = 0.025f * std::sin(angle * 3 + static_cast<float>(seed)) * std::sin(t * 9);
        return t > 0.86f ? 0.05f + (t - 0.86f) * 0.9f : belly + lumps;
    };
    const auto point = [&](int r, int s) {
        const float t = static_cast<float>(r) / rings, angle = 2 * Math::Pi * static_cast<float>(s) / sides;
        const float slump = 1 + 0.25f * (1 - t) * (1 - t);
        const float rr = radius(t, angle) * slump;
        return Vec3(std::cos(angle) * rr, 0.7f * t - 0.06f * (1 - t) * (1 - t) + 0.06f, std::sin(angle) * rr);
    };
    const size_t first = m.Vertices().size();
    m.SetTextureScale(0.5f);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            Vertex v[4];
            const int rs[4][2] = {{r, s}, {r + 1, s}, {r + 1, s + 1}, {r, s + 1}};
            for (int k = 0; k < 4; ++k) {
                v[k].position = point(rs[k][0], rs[k][1]);
                v[k].uv = {static_cast<float>(rs[k][1]) / sides * 2, static_cast<float>(rs[k][0]) / rings * 1.6f};
                v[k].color = Vec4(Vec3(r == 0 ? 0.55f : 1.0f), 1);
            }
            m.Triangle(Paint::Sackcloth, v[0], v[1], v[2]);
            m.Triangle(Paint::Sackcloth, v[0], v[2], v[3]);
        }
    m.Smooth(first);
    for (size_t i = first; i < m.Vertices().size(); ++i)
        if (glm::dot(m.Vertices()[i].normal, m.Vertices()[i].position - Vec3(0, 0.35f, 0)) < 0)
            m.Vertices()[i].normal = -m.Vertices()[i].normal;
    m.SetTextureScale(1);
    m.Tube(Paint::TimberDark, {0, 0.6f, 0}, {0, 0.63f, 0}, 0.065f, 10);
}

void ShutterPanel(MeshBuilder& m, const Vec2& size) {
    // One sheet with its slats painted on, 10 cm each: slats built one by one, with grooves and bevels a
    // few millimetres wide, were finer than the pixels from across the yard and crawled there as moiré.
    constexpr float Slat = 0.1f;
    m.SetTextureScale(Slat * CampTextures::ShutterSlats);
    // The sheet's foot stands in the bottom bar.
    m.Box(Paint::Shutter, {0, (size.y + 0.03f) / 2, 0}, {size.x, size.y - 0.03f, 0.03f}, 0.006f, 0.5f);
    m.SetTextureScale(1);
    m.Box(Paint::Iron, {0, 0.03f, 0}, {size.x + 0.02f, 0.06f, 0.05f}, 0.01f);
    m.Box(Paint::Iron, {-size.x / 2 + 0.25f, 0.1f, -0.035f}, {0.12f, 0.04f, 0.04f}, 0.01f);
}

void Clipboard(MeshBuilder& m) {
    m.Box(Paint::TimberDark, {0, 0.006f, 0}, {0.23f, 0.012f, 0.32f}, 0.003f, 0.3f);
    m.Box(Paint::Paper, {0, 0.0135f, -0.01f}, {0.21f, 0.003f, 0.28f}, 0.0005f, 0.3f);
    m.Box(Paint::Iron, {0, 0.02f, 0.135f}, {0.1f, 0.012f, 0.03f}, 0.004f);
}

void RawBox(MeshBuilder& m) {
    const float w = 0.6f, d = 0.4f, h = 0.24f, t = 0.02f;
    // The bottom lies between the walls, so that its edges are not in the plane of their outer faces.
    m.Box(Paint::Timber, {0, t / 2, 0}, {w - 2 * t, t, d - 2 * t}, 0.004f, 0.3f);
    for (float s : {-1.0f, 1.0f}) {
        m.Box(Paint::Timber, {s * (w - t) / 2, h / 2, 0}, {t, h, d}, 0.005f, 0.3f);
        m.Box(Paint::Timber, {0, h / 2, s * (d - t) / 2}, {w - 2 * t, h, t}, 0.005f, 0.3f);
        m.Box(Paint::TimberDark, {s * (w / 2 + 0.01f), h * 0.7f, 0}, {0.02f, 0.04f, 0.14f}, 0.005f);
    }
    // The tally slate, lying on the bench against the box's left end, where the count is chalked: it faces
    // up, so that it never shows its back, and lies beside the potato in hand, not behind it.
    const Vec3 slate{-w / 2 - 0.155f, 0, -0.11f};
    // In the box's own two timbers, so that the slate costs no draw of its own: a frame, a face blackened
    // with use, and a stub of chalk.
    m.Box(Paint::TimberDark, slate + Vec3(0, 0.006f, 0), {0.27f, 0.012f, 0.18f}, 0.003f, 0.3f);
    m.SetTint({0.3f, 0.32f, 0.3f});
    m.Box(Paint::TimberDark, slate + Vec3(0, 0.0125f, 0), {0.24f, 0.003f, 0.15f}, 0.001f, 0.3f);
    m.SetTint(Vec3(2.4f));
    m.Box(Paint::Timber, slate + Vec3(0.1f, 0.018f, 0.068f), {0.045f, 0.009f, 0.009f}, 0.003f);
    m.SetTint(Vec3(1));
}
}  // namespace Props
