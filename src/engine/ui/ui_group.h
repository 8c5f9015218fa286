// Fades and gates a whole subtree: its alpha multiplies every graphic below, and it can make the
// subtree ignore pointer rays or refuse interaction.
#pragma once

#include "engine/scene/component.h"

class UiGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    AUTHORED(UiGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    /// The controls below show their new state at once: usable, or greyed out.
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// What the groups above and on `object` allow, walked up to the first that ignores its parents.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

private:
    void Disabled() override;
    void Enabled() override;
};
