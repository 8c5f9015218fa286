// An opening from one room into another (a doorway, a window, a shutter), for the rooms that drawing
// culls by.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

#include <array>

class VisibilityZone;

/// What can close an opening, e.g. a shutter's panel.
class IOpeningCover {
public:
    virtual ~IOpeningCover() = default;
    /// True while nothing can be seen through the opening.
    virtual bool ClosesOpening() const = 0;
};

/// A rectangle in its object's x-y plane, centred on the object.
class VisibilityPortal : public Component {
public:
    Vec2 size{1, 2};  ///< Width and height, metres.
    Ref<VisibilityZone> leadsTo;
    /// An object with a component that can close the opening (an `IOpeningCover`), or none.
    Ref<Transform> cover;
    AUTHORED(VisibilityPortal, size, leadsTo, cover)

    /// The four corners in the world, in order around the rectangle.
    std::array<Vec3, 4> Corners() const;
    /// Whether its cover closes it now: then no room is seen through it.
    bool IsClosed() const;
};
