// The handle of a cabinet's hinged door. Authored data only: it offers the player nothing.
#pragma once

#include "engine/locale/localized_string.h"
#include "frame/interaction.h"

class CabinetDoor : public InteractableBehaviour {
public:
    LocalizedString objectName, openPrompt, closePrompt;
    AUTHORED_EXTENDS(CabinetDoor, InteractableBehaviour, objectName, openPrompt, closePrompt)

    std::string Prompt() const override { return {}; }
    void OnInteract(Interactor&) override {}
};
