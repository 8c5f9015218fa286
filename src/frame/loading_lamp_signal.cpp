/*
 * Scales lamp intensities by a sine-shaped dip from the values Begin recorded; call Restore before
 * a second Begin, or dimmed values become the new base.
 */
#include "frame/loading_lamp_signal.h"

#include "engine/core/random.h"
#include "engine/render/light.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void LoadingLampSignal::Begin(const std::vector<Ref<Light>>& lamps, const LoadingLampTiming& timing) {
    _lamps = lamps;
    _timing = timing;
    _base.clear();
    if (lamps.empty()) return;
    // An empty handle still adds a zero, so that _base and _lamps share indices.
    for (const Ref<Light>& lamp : _lamps) _base.push_back(lamp ? lamp->intensity : 0.0f);
    _pulsed = false;
    _nextPulse = Random::Range(timing.intervalMin, timing.intervalMax);
}

void LoadingLampSignal::Animate(float seconds) {
    if (!Active() || _timing.duration <= 0) return;
    if (seconds >= _nextPulse) {
        _pulsed = true;
        _pulseStart = seconds;
        _nextPulse = seconds + Random::Range(_timing.intervalMin, _timing.intervalMax);
    }
    // Before the first pulse the phase rests at 1, where the dip is zero and the lamps keep their
    // recorded intensity.
    const float phase = _pulsed ? std::clamp((seconds - _pulseStart) / _timing.duration, 0.0f, 1.0f) : 1.0f;
    const float dip = std::clamp(std::sin(std::numbers::pi_v<float> * phase), 0.0f, 1.0f);
    for (size_t i = 0; i < _lamps.size(); ++i) {
        // With a minimum brightness of 0.4, a dip of 0.5 gives 1 - 0.6 * 0.5 = 0.7 of the recorded
        // intensity.
        if (Light* lamp = _lamps[i].Get()) lamp->intensity = _base[i] * (1 + (_timing.minimumBrightness - 1) * dip);
    }
}

void LoadingLampSignal::Restore() {
    for (size_t i = 0; i < _lamps.size() && i < _base.size(); ++i) {
        if (Light* lamp = _lamps[i].Get()) lamp->intensity = _base[i];
    }
}
