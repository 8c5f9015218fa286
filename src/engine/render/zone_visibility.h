// Which rooms of a place a view can see: the room the eye stands in, the rooms whose openings show in
// it, and those seen through them, each narrowed to the part of the picture its openings cover.
#pragma once

#include "engine/render/camera_view.h"

#include <array>
#include <vector>

/// A room: a box of the world and the rooms always in sight from inside it (the outer walls of
/// buildings seen from a yard), by index.
struct VisibilityRoom {
    Bounds box;
    std::vector<int> alwaysSees;
};

/// An opening from one room into another (a doorway, a window, a hatch): its four corners in the world.
struct VisibilityOpening {
    int from = 0, to = 0;
    std::array<Vec3, 4> corners{};
};

class ZoneVisibility {
public:
    /// What is drawn without being in any room, or whose room is found from where it stands.
    static constexpr int NoRoom = -1;
    /// What stands between two rooms, as the cover of an opening does: drawn when its box is in the view
    /// from either, and lit by the lamps of both.
    static constexpr int EveryRoom = -2;

    void SetRooms(std::vector<VisibilityRoom> rooms, std::vector<VisibilityOpening> openings);
    const std::vector<VisibilityRoom>& Rooms() const { return _rooms; }

    /// Works out what `camera`, drawn on `surface` pixels, sees of each room. With the eye in no room,
    /// every room counts as seen through the whole view.
    void Update(const CameraView& camera, IVec2 surface);
    /// The smallest room whose box holds `point`, or `NoRoom`.
    int RoomAt(const Vec3& point) const;
    /// The room the eye stood in at the last update, or `NoRoom`.
    int EyeRoom() const { return _eyeRoom; }
    bool Sees(int room) const { return Reached(room); }
    /// The part of the picture, as clip-space x0, y0, x1, y1, through which a room is seen.
    Vec4 SeenThrough(int room) const { return _rects.at(static_cast<size_t>(room)); }

    /// Whether something in `room` (or, for `NoRoom`, in the room that holds its middle) with `bounds`
    /// may show in the view, whose whole volume is `view`.
    bool MaySee(int room, const Bounds& bounds, const Frustum& view) const;
    /// The view narrowed to the openings through which the room of `bounds` (as for `MaySee`) is seen, or
    /// null when that room is seen through the whole view or not at all.
    const Frustum* Narrowed(int room, const Bounds& bounds) const;

private:
    bool Reached(int room) const;
    /// Widens what is seen of `room` to take in `rect`; `entered`: seen into through an opening (or
    /// standing in it) rather than from outside.
    void Grow(int room, const Vec4& rect, bool entered, std::vector<int>& queue);
    void Through(const VisibilityOpening& opening, const Vec4& rect, const Mat4& viewProjection,
                 std::vector<int>& queue);

    std::vector<VisibilityRoom> _rooms;
    std::vector<VisibilityOpening> _openings;
    std::vector<Vec4> _rects;        ///< Empty rectangles (x0 > x1) for rooms out of sight.
    std::vector<Frustum> _frustums;  ///< The view narrowed to each room's rectangle.
    std::vector<bool> _entered;
    int _eyeRoom = NoRoom;
};
