/*
 * Losses and registrations move the expected total along with the stock, but only once Check has
 * taken a baseline; until then -1 marks it as unknown and it must not be adjusted.
 */
#include "potatoes/pile/pile_conservation.h"

#include "engine/core/log.h"

void PileConservation::RecordLost() {
    ++_lost;
    if (_expected >= 0) --_expected;
}

void PileConservation::RegisterDetached(int32_t count) {
    if (count <= 0) return;
    _detached += count;
    if (_expected >= 0) _expected += count;
}

void PileConservation::RecordDetachedLost() {
    --_detached;
    RecordLost();
}

bool PileConservation::Check(int32_t stored, int32_t active) {
    const int32_t total = stored + active + _detached;
    if (_expected < 0) _expected = total;
    const bool holds = total == _expected;
    // With 100 expected, checks that find 98, 98 and 97 log twice, though all three return false.
    if (!holds && total != _lastTotal)
        Log::Warning("[Pile] Conservation mismatch: pile={}, active={}, detached={}, expected={}.", stored, active,
                     _detached, _expected);
    _lastTotal = total;
    return holds;
}

void PileConservation::Restore(int32_t expected, int32_t stored, int32_t active) {
    _lost = 0;
    _lastTotal = -1;
    if (expected >= 0) {
        _expected = expected;
        // A saved 100 with 80 stored and 5 live leaves 15 detached.
        _detached = expected - (stored + active);
        if (_detached >= 0) return;
        Log::Warning("[Pile] Negative detached count after load ({}). The baseline will be recalculated.", _detached);
    }
    _expected = -1;
    _detached = 0;
}
