/*
 * Combines the enabled groups found on an object and its ancestors into one opacity or one
 * yes-or-no answer. The setters skip unchanged values and otherwise notify what depends on them:
 * the canvas for opacity, the controls at or below the group for interactability.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

void CanvasGroup::SetAlpha(float value) {
    value = Math::Clamp01(value);
    // Compared after clamping, so setting 1.5 on a group already at 1 causes no rebuild.
    if (value == alpha) return;
    alpha = value;
    if (Canvas* canvas = Owner().GetComponentInParent<Canvas>()) canvas->MarkBatchDirty();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    for (Selectable* control : Selectable::All())
        if (&control->Owner() == &Owner() || control->Owner().IsChildOf(Owner())) control->RefreshVisual();
}

void CanvasGroup::Disabled() {
    if (Canvas* canvas = Owner().GetComponentInParent<Canvas>()) canvas->MarkBatchDirty();
}

// Switching a group on or off changes the opacity below it alike, so both need a new batch.
void CanvasGroup::Enabled() { Disabled(); }

namespace {
template <typename Visit>
void WalkGroups(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        // A group that ignores its parents is itself visited before the walk stops. A visitor ends
        // the walk early by returning false.
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool result = true;
    // The assignment is also the return value, so the first group that says false settles the
    // answer.
    WalkGroups(object, [&](const CanvasGroup& group) { return result = group.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool result = true;
    WalkGroups(object, [&](const CanvasGroup& group) { return result = group.blocksRaycasts; });
    return result;
}
