// The lamps of the menu scene that dip now and then while a shift is prepared behind a fade: each pulse
// dims them to a minimum brightness at its middle and back, at random gaps.
#pragma once

#include "engine/render/light.h"

#include <vector>

struct LoadingLampTiming {
    float intervalMin = 0, intervalMax = 0;  ///< Seconds between two pulses.
    float duration = 0;                      ///< Seconds of one pulse; 0 or less: no pulses.
    float minimumBrightness = 1;             ///< Intensity factor at the middle of a pulse.
};

class LoadingLampSignal {
public:
    /// Records each lamp's intensity and schedules the first pulse; nothing when `lamps` is empty.
    void Begin(const std::vector<Ref<Light>>& lamps, const LoadingLampTiming& timing);
    /// Sets the lamps for loading time `seconds`.
    void Animate(float seconds);
    /// Gives each lamp its recorded intensity back.
    void Restore();
    bool Active() const { return !_base.empty(); }

private:
    std::vector<Ref<Light>> _lamps;
    std::vector<float> _base;
    LoadingLampTiming _timing;
    float _pulseStart = 0;
    float _nextPulse = 0;
    bool _pulsed = false;
};
