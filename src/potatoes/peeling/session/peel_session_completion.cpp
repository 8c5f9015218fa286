// Finishing a potato: counting it once, and at a bench tossing it aside as the next raw one comes to hand.
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"

void PeelSession::TryCompleteCurrent() {
    PotatoInstance* potato = _potato.Get();
    // At a bench a counted potato still passes, because it must become due for the hand-over;
    // elsewhere being counted ends the matter.
    if (!potato || (potato->PeelCounted() && !_station) || _completion.Due()) return;
    if (!PeelCompletion::IsCleanForBench(potato, completeThreshold)) return;
    if (_station) _completion.SetDue(potato);
    if (potato->PeelCounted()) return;
    // Marked before the statistics and the event run, so a listener that leads back here does not
    // count the potato again.
    potato->MarkPeelCounted();
    if (PotatoTracker* statistics = PotatoTracker::Instance()) statistics->HandlePeeled(TrackedPotatoOf(*potato));
    OnPeelThresholdReached.Raise(*potato);
}

void PeelSession::FinishStationPotato() {
    // Kept apart from `_potato`, since OnCompleted must still name this potato after the next one
    // is attached.
    Ref<PotatoInstance> finished = _potato;
    _completion.SetDue(nullptr);
    if (!PeelCompletion::IsCleanForBench(finished.Get(), completeThreshold)) return;
    // The recorded points are local to the finished potato and would be meaningless on the next.
    _stroke.Drop();
    _stroke.ResetDepth();
    CancelDirectPeelInput();
    Workstation& station = *_station;
    if (PotatoInstance* next = station.TakeNextRaw(completeThreshold, holdAnchor->Position())) {
        finished->Owner().SetParent(nullptr, true);
        station.PlaceClean(*finished, false);
        AttachPotato(*next);
    } else {
        ForceEnd();
    }
    if (finished) OnCompleted.Raise(*finished);
}
