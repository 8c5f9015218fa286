/*
 * Answers what the groups around an object allow by walking up its parents on each query, with
 * nothing cached. The setters therefore only tell the canvas or the controls to refresh.
 */
#include "engine/ui/ui_group.h"

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

void UiGroup::SetAlpha(float value) {
    value = Math::Clamp01(value);
    // Compared after clamping, so setting 1.4 on a group already at 1 costs no rebuild.
    if (value == alpha) return;
    alpha = value;
    if (Canvas* canvas = Owner().GetComponentInParent<Canvas>()) canvas->MarkBatchDirty();
}

void UiGroup::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    for (Selectable* control : Selectable::All())
        if (&control->Owner() == &Owner() || control->Owner().IsChildOf(Owner())) control->RefreshVisual();
}

void UiGroup::Disabled() {
    if (Canvas* canvas = Owner().GetComponentInParent<Canvas>()) canvas->MarkBatchDirty();
}

// Either change alters the alpha below, so both need the batch rebuilt.
void UiGroup::Enabled() { Disabled(); }

namespace {
// A disabled group is skipped along with its ignoreParentGroups. Alpha 0.5 inside 0.8 gives 0.4,
// or 0.5 if the inner group ignores parents.
template <typename Visit>
void WalkGroups(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const UiGroup* group = at->GetComponent<UiGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}
}  // namespace

float UiGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1;
    WalkGroups(object, [&](const UiGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool UiGroup::InteractableAt(const SceneObject& object) {
    bool result = true;
    // The assignment is also the return value, so the first refusal ends the walk.
    WalkGroups(object, [&](const UiGroup& group) { return result = group.interactable; });
    return result;
}

bool UiGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool result = true;
    WalkGroups(object, [&](const UiGroup& group) { return result = group.blocksRaycasts; });
    return result;
}
