#include "engine/core/bounds.h"

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (IsEmpty()) return {};
    // The centre moves with the transform; the extents grow by the absolute value of its rotation part.
    const Vec3 center = Vec3(transform * Vec4(Center(), 1));
    const Vec3 extents = Extents();
    Vec3 grown{};
    for (int axis = 0; axis < 3; ++axis) grown += glm::abs(Vec3(transform[axis])) * extents[axis];
    return FromCenterExtents(center, grown);
}
