// The knife in the player's hand during a peel session: shown and hidden by the session, and placed so
// that the point of its edge lies on the surface it cuts.
#pragma once

#include "engine/scene/component.h"

class PeelKnife : public Component {
public:
    Ref<Transform> bladeTip;  ///< The point of the edge that touches the potato; empty: the object's origin.
    AUTHORED(PeelKnife, bladeTip)

    void Open() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    bool IsOpen() const { return Owner().ActiveSelf(); }
    /// Turns the knife to `rotation`, then moves it so that its blade tip lands on `tip`.
    void Place(const Vec3& tip, const Quat& rotation);
};
