// Collision shapes in metres. A shape is shared: potatoes of one variant can all use one hull.
#pragma once

#include "engine/physics/physics_types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class btCollisionShape;

class Shape {
public:
    enum class Kind { Box, Sphere, Capsule, ConvexHull, Mesh };

    static Shape Box(const Vec3& halfExtents);
    static Shape Sphere(float radius);
    /// `height` is the full length from end to end, at least twice the radius; `axis` is 0 x, 1 y, 2 z.
    static Shape Capsule(float radius, float height, int axis = 1);
    /// The smallest convex solid around `points`; fewer than four points that span a volume give an
    /// empty shape.
    static Shape ConvexHull(std::span<const Vec3> points);
    /// Triangles for static scenery, three indices a triangle; they collide from both sides.
    static Shape Mesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices);

    Shape() = default;
    bool Empty() const { return _data == nullptr; }
    Kind GetKind() const;
    /// Whether the shape may belong to a moving body: every kind but a mesh.
    bool CanMove() const { return !Empty() && GetKind() != Kind::Mesh; }
    /// The box around the shape placed at `pose`.
    Bounds BoundsAt(const Pose& pose) const;
    /// Where the solver keeps its own form of the shape, in its units.
    btCollisionShape* Native() const;

private:
    struct Data;
    explicit Shape(std::shared_ptr<Data> data) : _data(std::move(data)) {}
    std::shared_ptr<Data> _data;
};
