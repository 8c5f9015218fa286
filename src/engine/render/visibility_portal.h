// An opening from one room into another (a doorway, a window, a shutter), for the rooms that drawing
// culls by.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

#include <array>

class VisibilityZone;

/// A rectangle in its object's x-y plane, centred on the object.
class VisibilityPortal : public Component {
public:
    Vec2 size{1, 2};  ///< Width and height, metres.
    Ref<VisibilityZone> leadsTo;
    AUTHORED(VisibilityPortal, size, leadsTo)

    /// The four corners in the world, in order around the rectangle.
    std::array<Vec3, 4> Corners() const;
};
