// What the touch layer learns of the shift from this area: whether a potato is being peeled, where the
// blade meets it, the readout of the potato in hand, and what the hand and the bucket hold.
#pragma once

#include "frame/input/touch/touch_shift_link.h"

class ShiftTouchLink : public TouchShiftLink {
public:
    bool IsPeeling() const override;
    bool CanStartDirectTouch(Vec2 screenPoint) const override;
    bool TryGetTouchBladeScreenPoint(Vec2& point, bool& onPotato) const override;
    std::optional<TouchPeelState> PeelState() const override;
    bool BucketInHand() const override;
    bool BucketAvailable() const override;
    int BucketStock() const override;
    bool BucketAimsAtRawBox() const override;
    int HandPotatoesInFlight() const override;
};
