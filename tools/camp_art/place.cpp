#include "place.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace {
/// The placement of a wall: local x along a → b, z to its left (the inner side), y up.
Mat4 WallFrame(const Vec2& a, const Vec2& b) {
    const Vec2 d = glm::normalize(b - a);
    Mat4 m(1);
    m[0] = Vec4(d.x, 0, d.y, 0);
    m[1] = Vec4(0, 1, 0, 0);
    m[2] = Vec4(-d.y, 0, d.x, 0);
    m[3] = Vec4(a.x, 0, a.y, 1);
    return m;
}
}  // namespace

void Place::At(const Vec3& position, float yaw) {
    const Mat4 m = glm::rotate(glm::translate(Mat4(1), position), yaw * Math::DegToRad, Math::Up);
    shell.SetTransform(m);
    outside.SetTransform(m);
    collision.SetTransform(m);
    water.SetTransform(m);
    stillWater.SetTransform(m);
}

void Place::Solid(Paint paint, const Vec3& center, const Vec3& size, float bevel, float cell) {
    shell.Box(paint, center, size, bevel, cell);
    Blocker(center, size);
}

void Place::Blocker(const Vec3& center, const Vec3& size) { collision.Box(Paint::Timber, center, size, 0, 100); }

namespace {
/// The pieces of a wall around its openings meet flush: a bevel would cut a groove along every joint,
/// above and below a window and beside a doorway, that reads as a crack in the boarding. The frames
/// cover the edges of the openings.
constexpr float JointBevel = 0;

/// Calls `piece(from, to, bottom, top)` for each part of a wall `length` long around its openings.
template <typename Piece>
void AroundOpenings(float length, float height, const std::vector<Opening>& openings, const Piece& piece) {
    std::vector<Opening> sorted = openings;
    std::sort(sorted.begin(), sorted.end(), [](const Opening& p, const Opening& q) { return p.from < q.from; });
    float at = 0;
    for (const Opening& opening : sorted) {
        piece(at, opening.from, 0.0f, height);
        piece(opening.from, opening.to, 0.0f, opening.bottom);
        piece(opening.from, opening.to, opening.top, height);
        at = opening.to;
    }
    piece(at, length, 0.0f, height);
}
}  // namespace

void Place::Wall(const Vec2& a, const Vec2& b, float height, float thickness, Paint inner, Paint outer,
                 const std::vector<Opening>& openings) {
    WallHalves(a, b, height, thickness, inner, &outer, openings, true);
}

void Place::Partition(const Vec2& a, const Vec2& b, float height, float thickness, Paint paint,
                      const std::vector<Opening>& openings, bool solid) {
    WallHalves(a, b, height, thickness, paint, nullptr, openings, solid);
}

void Place::WallHalves(const Vec2& a, const Vec2& b, float height, float thickness, Paint inner, const Paint* outer,
                       const std::vector<Opening>& openings, bool solid) {
    const Mat4 frame = WallFrame(a, b);
    shell.SetTransform(frame);
    if (outer) outside.SetTransform(frame);
    collision.SetTransform(frame);
    AroundOpenings(glm::length(b - a), height, openings, [&](float from, float to, float bottom, float top) {
        if (to - from < 1e-3f || top - bottom < 1e-3f) return;
        const float x = (from + to) / 2, y = (bottom + top) / 2, half = thickness / 2;
        shell.Box(inner, {x, y, half / 2}, {to - from, top - bottom, half}, JointBevel, 0.4f);
        if (outer) outside.Box(*outer, {x, y, -half / 2}, {to - from, top - bottom, half}, JointBevel, 0.6f);
        if (solid) Blocker({x, y, 0}, {to - from, top - bottom, thickness});
    });
}

void Place::Frame(const Vec2& a, const Vec2& b, const Opening& opening, float depth, float width, bool toYard) {
    // The timber stands a little into the opening, so that its faces there lie in front of the wall's
    // reveals, not in their plane. The posts stand on the sill and carry the head, which stands a little out
    // from them and past their sides: each piece's end lies against the next, and no two faces that look
    // the same way lie over each other in one plane or a few millimetres apart.
    constexpr float Proud = 0.01f, Step = 0.005f;
    const float w = width, from = opening.from + Proud, to = opening.to - Proud, top = opening.top - Proud;
    const bool sill = opening.bottom > 0;
    const float bottom = sill ? opening.bottom + Proud : -w, postHeight = top - bottom;
    // A frame onto the yard shows from both sides: the shell has its inner half and the outside its outer
    // half, so that the two never lie in one place when both are drawn.
    struct Half {
        MeshBuilder* mesh;
        float z, depth;
    };
    std::vector<Half> halves{{&shell, 0, depth}};
    if (toYard) halves = {{&shell, depth / 4, depth / 2}, {&outside, -depth / 4, depth / 2}};
    for (const auto& [mesh, z, d] : halves) {
        // A piece as deep as the posts and `out` more on each side this half shows from.
        const auto standing = [&](float out) {
            return toYard ? std::pair{z + glm::sign(z) * out / 2, d + out} : std::pair{0.0f, d + out * 2};
        };
        mesh->SetTransform(WallFrame(a, b));
        mesh->SetTint({0.8f, 0.78f, 0.75f});
        mesh->Box(Paint::TimberDark, {from - w / 2, bottom + postHeight / 2, z}, {w, postHeight, d}, 0.02f);
        mesh->Box(Paint::TimberDark, {to + w / 2, bottom + postHeight / 2, z}, {w, postHeight, d}, 0.02f);
        const auto [headZ, headDepth] = standing(Step);
        mesh->Box(Paint::TimberDark, {(from + to) / 2, top + w / 2, headZ},
                  {to - from + w * 2 + Step * 2, w, headDepth}, 0.02f);
        if (sill) {
            const auto [sillZ, sillDepth] = standing(0.03f);
            mesh->Box(Paint::TimberDark, {(from + to) / 2, bottom - w / 2, sillZ}, {to - from + w * 2.6f, w, sillDepth},
                      0.02f);
        }
        mesh->SetTint(Vec3(1));
    }
}
