// A room of a place, as the scene marks it for drawing: what stands under its object is drawn only when
// the view can see into the room, through the openings that lead into it.
#pragma once

#include "engine/core/bounds.h"
#include "engine/render/visibility_portal.h"
#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

#include <vector>

/// The room is a box around its object, in the object's axes. The eye in no room sees every room.
class VisibilityZone : public Component {
public:
    Vec3 center{};       ///< Metres from the object, in its axes.
    Vec3 size{1, 1, 1};  ///< Metres.
    /// Rooms in sight from anywhere in this one: from a yard, the outer walls of its buildings.
    std::vector<Ref<VisibilityZone>> alwaysSees;
    /// The openings out of this room.
    std::vector<Ref<VisibilityPortal>> portals;
    AUTHORED(VisibilityZone, center, size, alwaysSees, portals)

    /// The box in the world, around the room's turned box.
    Bounds WorldBox() const;
    /// The zone that `object` stands under (its own, or the nearest of its ancestors'), or null.
    static const VisibilityZone* Of(const SceneObject& object);
};
