// The base of interactable objects that carry authored data only: aimed at, they offer no verb, so the
// crosshair shows nothing and using them does nothing.
#pragma once

#include "frame/interaction.h"

#include <string>

class InertInteractable : public InteractableBehaviour {
public:
    std::string Prompt() const override { return {}; }
    bool CanInteract() const override { return false; }
    void OnInteract(Interactor&) override {}
};
