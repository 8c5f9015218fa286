/*
 * Finds how far ahead the view meets the ground or the stored heap, and each frame moves the owner
 * to just before that point, or to the eye itself when the surface is nearer than `standOff`.
 */
#include "potatoes/pile/pile_reach.h"

#include "frame/player/physics_lookup.h"

#include <algorithm>

float PileReach::SurfaceDistance() const {
    const Transform* eye = view.Get();
    if (!eye || !(reach > 0)) return 0;
    const Vec3 from = eye->Position(), along = eye->Forward();
    float distance = reach;
    // A hit shortens the search, so heap beyond a wall is never sampled.
    if (const auto hit = PhysicsLookup::Raycast(from, along, reach, {ground, QueryTriggers::Ignore}))
        distance = hit->hit.distance;
    // The heap's stored potatoes have no bodies: their top is read from the store, a step at a time.
    if (PotatoPileRenderer* heap = pile.Get()) {
        PotatoPileStore& store = heap->Store();
        // The floor keeps a zero or negative `step` from looping forever.
        const float stride = std::max(step, 0.01f);
        for (float t = 0; t < distance; t += stride)
            if (const Vec3 at = from + along * t; at.y <= store.SurfaceHeight(at)) return t;
    }
    return distance;
}

void PileReach::Frame() {
    const Transform* eye = view.Get();
    if (!eye) return;
    const float distance = std::max(0.0f, SurfaceDistance() - standOff);
    Owner().SetPosition(eye->Position() + eye->Forward() * distance);
}
