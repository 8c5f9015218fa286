/*
 * Turns the player's strictness into a skin-island cap that loosens as strictness falls.
 */
#include "carving/peel_settings.h"

#include "frame/game_session.h"

#include <cmath>

float PeelSettings::Effective() { return GameDifficulty::NoPeelForgiveness() ? 1.0f : s_strictness; }

float PeelSettings::IslandCap(float authoredCap) {
    const float e = Effective();
    if (authoredCap <= 0 || e < OffBelow) return 0;
    // At strictness 0.5 the cap is 8^0.5 ≈ 2.83 times the authored one.
    return authoredCap * std::pow(LenientCapFactor, 1 - e);
}
