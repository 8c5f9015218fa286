// The point the pile's activator follows: where the player's centre of view meets the heap, a little short
// of it, so that the live potatoes lie where the hand and the bucket aim (they take only live potatoes
// along the centre of view). Looking at no heap and no ground within `reach`, the point rests `reach`
// metres along the view; looking down, it comes to the feet.
#pragma once

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "potatoes/pile/potato_pile_renderer.h"

class PileReach : public Component {
public:
    Ref<PotatoPileRenderer> pile;
    Ref<Transform> view;    ///< The player's camera.
    float reach = 3.5f;     ///< Metres along the view searched for the heap or the ground.
    float standOff = 0.1f;  ///< Metres short of the surface, so that the top potatoes are the nearest.
    float step = 0.05f;     ///< Metres between the heights of the heap read along the view.
    LayerMask ground = LayerMask::Everything();  ///< What stops the view before the heap: the ground, walls.
    AUTHORED(PileReach, pile, view, reach, standOff, step, ground)

private:
    void Frame() override;
    /// Metres along the view to where it meets the heap's top potatoes or `ground`; `reach` when neither.
    float SurfaceDistance() const;
};
