// Geometry of the camp as it is built: triangles a material, with positions, normals, texture
// coordinates and colours (a tint now, baked light later), placed through a current transform.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <string>
#include <vector>

/// The materials of the camp, in the order of the material table.
enum class Paint {
    Timber,
    TimberDark,
    Boards,
    Concrete,
    Plaster,
    Snow,
    Enamel,
    Iron,
    PaintedSteel,
    Sackcloth,
    Bark,
    Needles,
    Paper,
    Glass,
    LampGlow,
    Water,
    Stencil,
    Heap,
    Galvanised,
    Notices,
    Embers,
    Shutter,
    Count
};

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Vec4 color{1};
};

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<Vertex>& Vertices() { return _vertices; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// Three indices a triangle, one list a material.
    const std::vector<uint32_t>& Triangles(Paint paint) const { return _triangles[static_cast<size_t>(paint)]; }
    size_t TriangleCount() const;

    /// Places what is added next; points and normals go through it.
    void SetTransform(const Mat4& transform) { _transform = transform; }
    const Mat4& Transform() const { return _transform; }
    /// Multiplies the colour of what is added next: the worn and weathered variation of the surfaces.
    void SetTint(const Vec3& tint) { _tint = Vec4(tint, 1); }
    /// Texture metres a repeat for what is added next.
    void SetTextureScale(float metres) { _textureScale = metres; }
    /// Metres a side of the squares of the ground (x, z) that the model is cut into when written, a
    /// primitive for each material in each square, so that a mesh spread over the whole camp is culled a
    /// square at a time. 0 keeps one primitive a material.
    void SetCullSquare(float metres) { _cullSquare = metres; }
    float CullSquare() const { return _cullSquare; }

    /// A convex polygon, points in order around `normal` (either way), texture mapped by its facing.
    void Polygon(Paint paint, std::span<const Vec3> points, const Vec3& normal);
    /// A parallelogram from `corner` along `u` and `v`, cut into cells of about `cell` metres so that
    /// baked light has vertices to land on; faces along cross(u, v).
    void Quad(Paint paint, const Vec3& corner, const Vec3& u, const Vec3& v, float cell = 0.5f);
    /// A parallelogram like `Quad` whose texture is the part of the image from `uvLow` at `corner` to
    /// `uvHigh` at the far corner: a printed sheet or a painted sign. It faces along cross(v, u), towards
    /// the one who reads it with `u` to their right and `v` up.
    void Decal(Paint paint, const Vec3& corner, const Vec3& u, const Vec3& v, const Vec2& uvLow, const Vec2& uvHigh,
               float cell = 0.15f);
    /// A box of `size` around `center` with edges cut at `bevel`; sides are cut into cells.
    void Box(Paint paint, const Vec3& center, const Vec3& size, float bevel, float cell = 0.5f);
    /// A round bar from `from` to `to`, capped at both ends.
    void Tube(Paint paint, const Vec3& from, const Vec3& to, float radius, int sides = 8);
    /// A cone standing on a disc of `radius` at `base`, `height` tall, with a base.
    void Cone(Paint paint, const Vec3& base, float radius, float height, int sides = 9);
    /// A height field over the rectangle from `corner` (x, z) of `size`, `columns` × `rows` cells.
    template <typename Height>
    void Field(Paint paint, const Vec2& corner, const Vec2& size, int columns, int rows, Height height);
    /// Appends a triangle of world points facing along cross(b - a, c - a).
    void Triangle(Paint paint, const Vertex& a, const Vertex& b, const Vertex& c);

    /// Recomputes smooth normals for the vertices added since `first`, shared by position.
    void Smooth(size_t first);

private:
    Vertex Make(const Vec3& local, const Vec3& localNormal) const;
    Vec2 Uv(const Vec3& world, const Vec3& normal) const;
    uint32_t Push(const Vertex& vertex);
    void Index(Paint paint, uint32_t a, uint32_t b, uint32_t c, const Vec3& facing);

    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _triangles[static_cast<size_t>(Paint::Count)];
    Mat4 _transform{1};
    Vec4 _tint{1};
    float _textureScale = 1;
    float _cullSquare = 0;
};

template <typename Height>
void MeshBuilder::Field(Paint paint, const Vec2& corner, const Vec2& size, int columns, int rows, Height height) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const float x = corner.x + size.x * static_cast<float>(c) / static_cast<float>(columns);
            const float z = corner.y + size.y * static_cast<float>(r) / static_cast<float>(rows);
            Push(Make({x, height(x, z), z}, Math::Up));
        }
    const auto at = [&](int c, int r) { return first + static_cast<uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Index(paint, at(c, r), at(c, r + 1), at(c + 1, r + 1), Math::Up);
            Index(paint, at(c, r), at(c + 1, r + 1), at(c + 1, r), Math::Up);
        }
    Smooth(first);
}
