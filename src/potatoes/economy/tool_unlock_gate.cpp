/*
 * Switches on the target, if set, then disables itself.
 */
#include "potatoes/economy/tool_unlock_gate.h"

#include "engine/scene/scene_object.h"

void ToolUnlockGate::Frame() {
    if (SceneObject* shown = target.Get()) shown->SetActive(true);
    SetEnabled(false);
}
