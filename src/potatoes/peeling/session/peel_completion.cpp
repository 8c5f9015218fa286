/*
 * Judges cleanness through the potato's carve state and remembers one due potato.
 */
#include "potatoes/peeling/session/peel_completion.h"

#include "carving/potato_carve_state.h"
#include "potatoes/peeling/potato_instance.h"

bool PeelCompletion::IsCleanForBench(const PotatoInstance* potato, float threshold) {
    // A null potato, or one without a carve state, is not clean.
    IPotatoCarveState* carve = potato ? potato->Carve() : nullptr;
    return carve && carve->IsPeeledClean(threshold);
}

PotatoInstance* PeelCompletion::Due() const { return _due.Get(); }
// Null is never due, though it would equal an empty `_due`.
bool PeelCompletion::IsDueFor(const PotatoInstance* potato) const { return potato && _due.Get() == potato; }
void PeelCompletion::SetDue(PotatoInstance* potato) { _due = potato; }
