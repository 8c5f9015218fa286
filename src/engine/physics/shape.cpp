/*
 * Builds Bullet shapes from sizes and points in metres, converting to solver units on the way in
 * and back for bounds. Copies of a Shape share one Data, which also owns the buffers a mesh reads
 * from. Input that cannot form a hull or a mesh yields an empty shape, while undersized boxes,
 * spheres and capsules are raised to a minimum.
 */
#include "engine/physics/shape.h"

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/hull_cache.h"
#include "engine/physics/shrunk_hull.h"

#include <btBulletCollisionCommon.h>

using namespace BulletBridge;

// For a mesh, `native` reads through `triangles`, which points into `vertices` and `indices`. The
// four must live together, and the vectors must not change once the mesh is built.
struct Shape::Data {
    Kind kind;
    std::unique_ptr<btCollisionShape> native;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<btVector3> vertices;
    std::vector<int> indices;
};

namespace {
std::unique_ptr<btConvexHullShape> BuildHull(std::span<const Vec3> points) {
    std::vector<Vec3> scaled(points.begin(), points.end());
    for (Vec3& point : scaled) point *= Scale;
    // The margin lies outside the hull, so the hull is shrunk by it to keep the authored size.
    float shrunk = 0;
    // The inward shift is at most a quarter of the distance from the centre to the nearest face,
    // so a thin solid does not collapse: with that face 0.08 units away, it moves by 0.02 at most.
    const std::vector<Vec3> corners = ShrunkHull::Corners(scaled, Margin * Scale, 0.25f, shrunk);
    if (corners.size() < 4) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the local box, which is then computed once for all corners.
    for (const Vec3& corner : corners) hull->addPoint(btVector3(corner.x, corner.y, corner.z), false);
    hull->recalcLocalAabb();
    hull->setMargin(Margin * Scale);
    return hull;
}
}  // namespace

Shape Shape::Box(const Vec3& halfExtents) {
    // Bullet takes the margin off the half extents inside the box, so a half extent below it would
    // turn negative; a flat box gets the margin as its half thickness.
    auto native = std::make_unique<btBoxShape>(ToSolver(glm::max(halfExtents, Vec3(Margin))));
    native->setMargin(Margin * Scale);
    return Shape(std::make_shared<Data>(Data{Kind::Box, std::move(native)}));
}

Shape Shape::Sphere(float radius) {
    auto native = std::make_unique<btSphereShape>(std::max(radius, Margin) * Scale);
    return Shape(std::make_shared<Data>(Data{Kind::Sphere, std::move(native)}));
}

Shape Shape::Capsule(float radius, float height, int axis) {
    radius = std::max(radius, Margin);
    // Bullet wants the length between the centres of the caps: radius 0.25 and height 1 give 0.5
    // m. A height below twice the radius gives 0, which is a sphere.
    const float cylinder = std::max(height - 2 * radius, 0.0f) * Scale;
    std::unique_ptr<btCollisionShape> native;
    if (axis == 0)
        native = std::make_unique<btCapsuleShapeX>(radius * Scale, cylinder);
    else if (axis == 2)
        native = std::make_unique<btCapsuleShapeZ>(radius * Scale, cylinder);
    else
        native = std::make_unique<btCapsuleShape>(radius * Scale, cylinder);
    return Shape(std::make_shared<Data>(Data{Kind::Capsule, std::move(native)}));
}

Shape Shape::ConvexHull(std::span<const Vec3> points) {
    // Equal requests can share one native hull; a failed build is not stored.
    if (std::optional<Shape> known = HullCache::Find(points)) return *known;
    auto hull = BuildHull(points);
    if (!hull) return {};
    Shape shape(std::make_shared<Data>(Data{Kind::ConvexHull, std::move(hull)}));
    HullCache::Add(points, shape);
    return shape;
}

Shape Shape::Mesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
    auto data = std::make_shared<Data>(Data{Kind::Mesh});
    for (const Vec3& vertex : vertices) data->vertices.push_back(ToSolver(vertex));
    // Left-over indices that make no whole triangle are ignored: seven indices give two triangles.
    for (size_t index = 0; index + 2 < indices.size(); index += 3) {
        const bool inside = indices[index] < vertices.size() && indices[index + 1] < vertices.size() &&
                            indices[index + 2] < vertices.size();
        // One index out of range refuses the whole mesh, since Bullet would read past the
        // vertices.
        if (!inside) return {};
        for (int corner = 0; corner < 3; ++corner) data->indices.push_back(static_cast<int>(indices[index + corner]));
    }
    if (data->indices.empty()) return {};
    // The part stores raw addresses into the vectors, so it is filled only after they have their
    // final size.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(data->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    data->triangles = std::make_unique<btTriangleIndexVertexArray>();
    data->triangles->addIndexedMesh(part, PHY_INTEGER);
    // The constructor builds the tree from the triangles at once, so they must already be in
    // place.
    auto native = std::make_unique<btBvhTriangleMeshShape>(data->triangles.get(), true);
    native->setMargin(Margin * Scale);
    data->native = std::move(native);
    return Shape(std::move(data));
}

// Must not be called on an empty shape; CanMove checks for that first.
Shape::Kind Shape::GetKind() const { return _data->kind; }

btCollisionShape* Shape::Native() const { return _data ? _data->native.get() : nullptr; }

Bounds Shape::BoundsAt(const Pose& pose) const {
    // An empty shape gives a box of no size at the pose's position.
    if (Empty()) return {pose.position, pose.position};
    btVector3 low, high;
    _data->native->getAabb(ToSolver(pose), low, high);
    return {FromSolver(low), FromSolver(high)};
}
