// A place of the camp as it is built: the shell that is drawn from inside (floor, ceiling, the inner
// faces of the walls, fixed furniture), the outside that is drawn from the yard (the outer faces of the
// walls and the roof), the boxes that the player and the potatoes collide with, and the lamps whose
// light is baked.
#pragma once

#include "light_baker.h"
#include "mesh_builder.h"

/// An opening in a wall: metres along the wall from its start, and from the floor.
struct Opening {
    float from = 0, to = 0;
    float bottom = 0, top = 2;
};

class Place {
public:
    explicit Place(const std::string& name)
        : shell(name),
          outside(name + "Outside"),
          collision(name + "Collision"),
          water(name + "Water"),
          stillWater(name + "StillWater") {}

    MeshBuilder shell;
    /// What shows from outside the building: drawn with the yard, so that the yard need not draw the rooms.
    MeshBuilder outside;
    MeshBuilder collision;
    /// The running water, drawn apart from the shell with a material that moves.
    MeshBuilder water;
    /// Still water, drawn apart from the shell with a material that lets what lies in it show through.
    MeshBuilder stillWater;
    BakeSettings bake;

    /// Places what is added next at `position`, turned `yaw` degrees about +y.
    void At(const Vec3& position, float yaw = 0);
    /// A box that is drawn (bevelled) and collided with (plain).
    void Solid(Paint paint, const Vec3& center, const Vec3& size, float bevel = 0.02f, float cell = 0.5f);
    /// A box that is only collided with, in the current placement.
    void Blocker(const Vec3& center, const Vec3& size);
    /// A wall from `a` to `b` (x, z on the floor) of `height` and `thickness`, with its openings left out.
    /// `inner` and `outer` paint its two faces: the face on the left of a → b is the inner one, and goes
    /// into the shell; the outer half goes into the outside.
    void Wall(const Vec2& a, const Vec2& b, float height, float thickness, Paint inner, Paint outer,
              const std::vector<Opening>& openings = {});
    /// The half of a wall between two rooms that faces this one (on the left of a → b), into the shell: each
    /// room draws its own side, so neither side is missing while the other room is out of sight. One of
    /// the two is `solid`, and blocks the whole thickness.
    void Partition(const Vec2& a, const Vec2& b, float height, float thickness, Paint paint,
                   const std::vector<Opening>& openings, bool solid);
    /// A frame of square timber `width` thick around an opening of a wall from `a` to `b`. A frame of an
    /// opening onto the yard (`toYard`) shows from both sides: its inner half is in the shell, its outer
    /// half in the outside.
    void Frame(const Vec2& a, const Vec2& b, const Opening& opening, float depth, float width = 0.09f,
               bool toYard = false);

private:
    /// The pieces of a wall around its openings: the inner half into the shell, the outer half (when
    /// painted) into the outside, and a blocker of the whole thickness when `solid`.
    void WallHalves(const Vec2& a, const Vec2& b, float height, float thickness, Paint inner, const Paint* outer,
                    const std::vector<Opening>& openings, bool solid);
};
