// The grid of slots in a workstation's raw box, worked out afresh for each potato from the box's size and
// the potatoes already parked: the lowest layer with a free slot that stands on the bottom or on a parked
// potato wins, and within it the slot nearest the incoming potato.
#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>

struct RawSlotGrid {
    static constexpr float MinPitch = 0.08f;  ///< Metres; a smaller authored pitch is treated as this.
    static constexpr int MaxColumns = 32, MaxLayers = 16;

    Vec3 boxSize{0.0f};      ///< Box-local size.
    Vec3 axisLengths{1.0f};  ///< World length of the box transform's local unit axes.
    float spacingX = 0, spacingZ = 0, layerHeight = 0, wallInset = 0;  ///< World metres.
    int columns = 0, rows = 0;                                         ///< 0 = as many as the pitch allows.
    int capacity = 0;

    struct Choice {
        Vec3 local{0.0f};  ///< Slot centre in the box frame, relative to the box centre.
        int support = -1;  ///< Index of the parked potato it stands on; -1 on the bottom without one.
    };

    /// Columns and rows the box holds; zero when it is degenerate.
    IVec2 Counts() const;
    /// `occupied` are parked potatoes in the box frame relative to its centre; `incoming` is the potato
    /// to place, in the same frame.
    std::optional<Choice> Find(std::span<const Vec3> occupied, const Vec3& incoming) const;

private:
    bool IsFree(std::span<const Vec3> occupied, const Vec3& slot, const Vec3& pitch) const;
    int SupportOf(std::span<const Vec3> occupied, const Vec3& slot, const Vec3& pitch) const;
};
