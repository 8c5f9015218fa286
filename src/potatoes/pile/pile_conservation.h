// The count that every save depends on: the potatoes in the pile store, the live ones taken from it and
// the detached ones (in sacks, in a holder, restored outside the live list) always add up to the
// expected total; a live potato that vanishes (sold, thrown away) lowers the total as a loss.
#pragma once

#include <cstdint>

class PileConservation {
public:
    /// -1 until the first check takes the baseline.
    int32_t ExpectedTotal() const { return _expected; }
    int32_t Detached() const { return _detached; }
    int32_t Lost() const { return _lost; }

    /// Potatoes that leave (negative) or join the detached stock from within the count.
    void AddDetached(int32_t count) { _detached += count; }
    /// Potatoes that join the count from outside it (a sack's contents). Once the baseline is taken they
    /// raise the expected total too, or every check after would report them as made from nothing.
    void RegisterDetached(int32_t count);
    /// A detached potato that vanished (sold, thrown away): out of the detached stock, and a loss.
    void RecordDetachedLost();
    /// A live potato that vanished: one loss, and one fewer expected when the total is known.
    void RecordLost();
    /// Takes the first total as the baseline; afterwards logs a mismatch once for each distinct wrong total.
    /// True when the count holds.
    bool Check(int32_t stored, int32_t active);
    /// Before a shift is restored: the next check reports afresh.
    void PrepareForLoad() { _lastTotal = -1; }
    /// After a restore: the saved total, with everything neither stored nor live counted as detached. A
    /// saved total below what is already there is logged and dropped, so that the next check takes a new
    /// baseline; so is a negative one.
    void Restore(int32_t expected, int32_t stored, int32_t active);

private:
    int32_t _expected = -1, _detached = 0, _lost = 0, _lastTotal = -1;
};
