/*
 * Tells whether a portal's cover shuts it and where its corners lie in the world.
 */
#include "engine/render/visibility_portal.h"

bool VisibilityPortal::IsClosed() const {
    if (!cover) return false;
    const auto* closer = cover->GetComponent<IOpeningCover>();
    return closer && closer->ClosesOpening();
}

std::array<Vec3, 4> VisibilityPortal::Corners() const {
    const Vec2 half = size * 0.5f;
    const SceneObject& object = Owner();
    // Neighbours in the array share an edge, and the last joins the first.
    return {object.TransformPoint({-half.x, -half.y, 0}), object.TransformPoint({-half.x, half.y, 0}),
            object.TransformPoint({half.x, half.y, 0}), object.TransformPoint({half.x, -half.y, 0})};
}
