/*
 * Derives six inward-facing planes from a view-projection matrix and tests boxes, points and balls
 * against them one plane at a time. A box or ball near a corner of the volume can pass though it
 * lies outside.
 */
#include "engine/render/frustum.h"

Frustum Frustum::FromMatrix(const Mat4& viewProjection) {
    // GLM stores columns, so transposing makes t[i] row i; clip x >= -w then reads dot(t[3] +
    // t[0], p) >= 0.
    const Mat4 t = glm::transpose(viewProjection);
    const std::array<Vec4, 6> rows{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    Frustum frustum;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Unit normals make SignedDistance a true length, which the radius test relies on.
        const float length = glm::length(Vec3(rows[i]));
        frustum._planes[i] = {Vec3(rows[i]) / length, rows[i].w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    for (const Plane& plane : _planes) {
        // Half the box's width along the normal: extents (1, 2, 3) and normal (0, -1, 0) give 2.
        const float reach = glm::dot(glm::abs(plane.normal), extents);
        if (plane.SignedDistance(center) < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(const Vec3& point) const {
    for (const Plane& plane : _planes)
        if (plane.SignedDistance(point) < 0) return false;
    return true;
}

bool Frustum::IntersectsSphere(const Vec3& center, float radius) const {
    for (const Plane& plane : _planes)
        if (plane.SignedDistance(center) < -radius) return false;
    return true;
}
