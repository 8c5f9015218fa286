// A tutorial-target veto that would follow a workstation's clean stock. Authored data only: it vetoes
// nothing.
#pragma once

#include "engine/scene/component.h"
#include "progression/quests/tutorial_target.h"

class CleanStockTargetGate : public Component, public ITutorialTargetGate {
public:
    Ref<SceneObject> station;  ///< The workstation.
    AUTHORED(CleanStockTargetGate, station)

    bool IsTutorialTargetEligible() const override { return true; }
};
