// What a carved potato reports to the peel session, the delivery zone, the save and the touch readout.
#pragma once

#include "engine/core/event.h"

class IPotatoCarveState {
public:
    virtual ~IPotatoCarveState() = default;

    /// Share of the skin removed, 0 … 1.
    virtual float PeeledFraction() const = 0;
    /// Flesh cut away, 0 … 1 of the body's waste allowance.
    virtual float WasteFraction() const = 0;
    /// Share of the solid still there, 0 … 1.
    virtual float RemainingFraction() const = 0;
    virtual bool HasBeenCut() const = 0;
    /// cm² of the largest patch of skin still showing.
    virtual float LargestSkinIslandArea() = 0;
    /// Raised with (peeled, waste) whenever a cut or a restore changes them.
    virtual Event<float, float>& CoverageUpdated() = 0;
    /// Peeled to at least `threshold`, with no skin island above the cap the player's strictness allows.
    virtual bool IsPeeledClean(float threshold) = 0;
};
