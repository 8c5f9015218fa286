// The furniture and clutter of the camp, each built standing on the floor at the current placement
// (the origin, facing +z) at its true size in metres.
#pragma once

#include "notice_sheets.h"
#include "place.h"

namespace Props {
/// The tint of timber left out of doors, weathered silver: the channel's boards in the yard and its head.
inline constexpr Vec3 WeatheredBoards{1.25f, 1.3f, 1.42f};

/// 1.3 × 0.7 m, 0.75 m high, with a drawer, an ink pot, a mug and forms.
void Desk(Place& place);
/// 0.9 × 2.0 m, a mattress, a grey blanket and a pillow; along +z.
void Bunk(Place& place);
/// A round iron stove with a glowing door and its pipe up to `ceiling`.
void Stove(Place& place, float ceiling);
/// 1.0 m wide, 0.35 deep, 1.8 high, with tins, jars and folders on it.
void Shelves(Place& place, uint32_t seed);
/// A slatted crate of `size`.
void Crate(Place& place, const Vec3& size);
/// A chair pushed back a little.
void Chair(Place& place);
/// A lamp hanging from `ceiling` with its bottom at `height`.
void HangingLamp(Place& place, float height, float ceiling);
/// The peeling bench: 2.0 × 0.8 m, 0.9 m high, with a peel bin under it.
void Bench(Place& place);
/// A trough of running water from `from` to `to` (x, z), 0.6 m wide and 0.35 m high, on the floor; out of
/// doors (`snowed`) with snow lying along its sides.
void Channel(Place& place, const Vec2& from, const Vec2& to, bool snowed = false);
/// A fir of `height` metres with snow on its boughs.
void Fir(Place& place, float height, uint32_t seed);
/// A lamp on a pole of `height` metres, its head tilted towards +z.
void Floodlight(Place& place, float height);
/// A caged lamp on a bracket out from a wall, the wall at the origin and the lamp along +z, its bulb
/// 7 cm below the bracket.
void WallLamp(Place& place);
/// The watchtower: four legs, a ladder, a hut 6 m up with a roof and a lamp.
void Watchtower(Place& place);
/// A fence from `a` to `b` (x, z), 2.3 m of boards between posts 2.5 m high and no more than 2.5 m apart;
/// collides up to `wall` metres. A run that starts at a `corner`, where another run ends, leaves the corner
/// to that one.
void Fence(Place& place, const Vec2& a, const Vec2& b, float wall, bool corner = false);

/// A sheet or board of the notices, `size` metres, its middle at `centre`, facing `facing` (level), turned
/// `tilt` degrees in its own plane as a hurried pin leaves it; a sheet has a drawing pin at its top.
void Notice(MeshBuilder& mesh, NoticeSheets::Sheet sheet, const Vec3& centre, const Vec3& facing, const Vec2& size,
            float tilt = 0);

/// A sack of potatoes, tied at the neck, about 0.45 m across and 0.7 m high.
void Sack(MeshBuilder& mesh, uint32_t seed);
/// A rolling shutter's panel of slats, `size` wide and high, hanging from y = size.y down to 0.
void ShutterPanel(MeshBuilder& mesh, const Vec2& size);
/// The clipboard on the desk: a board with its clip and a sheet, lying flat.
void Clipboard(MeshBuilder& mesh);
/// The raw box on the bench: an open wooden box 0.6 × 0.4 m, 0.24 m high, and the slate of its count lying
/// against its left end (its face 0.24 × 0.15 m, 14 mm up, its middle 0.455 m left of the box's and 0.11 m
/// to the front).
void RawBox(MeshBuilder& mesh);
}  // namespace Props
