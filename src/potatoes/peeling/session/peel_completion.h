// When a potato in a peel session is finished: the clean-for-the-bench test, shared with the workstation
// and the hand, and the hand-over that a finished potato at a bench waits for.
#pragma once

#include "engine/scene/object.h"

class PotatoInstance;

class PeelCompletion {
public:
    /// Carved and peeled clean at `threshold`. Potatoes carry no blood or rot that could also stop it.
    static bool IsCleanForBench(const PotatoInstance* potato, float threshold);

    /// The finished potato whose toss is due, or null.
    PotatoInstance* Due() const;
    bool IsDueFor(const PotatoInstance* potato) const;
    void SetDue(PotatoInstance* potato);

private:
    Ref<PotatoInstance> _due;
};
