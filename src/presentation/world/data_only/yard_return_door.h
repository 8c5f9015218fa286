// The yard door the player walks back in by during the end game. Authored data only: it offers nothing.
#pragma once

#include "engine/locale/localized_string.h"
#include "frame/interaction.h"

class YardReturnDoor : public InteractableBehaviour {
public:
    Ref<SceneObject> door;   ///< The yard's passage door.
    Ref<SceneObject> alarm;  ///< The final escape alarm.
    LocalizedString nameKey, returnPrompt;
    AUTHORED_EXTENDS(YardReturnDoor, InteractableBehaviour, door, alarm, nameKey, returnPrompt)

    std::string Prompt() const override { return {}; }
    void OnInteract(Interactor&) override {}
};
