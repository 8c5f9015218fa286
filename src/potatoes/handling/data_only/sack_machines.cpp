/*
 * Turns hold time into clamped packing progress, and links a wheelbarrow intake to its nearest
 * parent wheelbarrow at wake.
 */
#include "potatoes/handling/data_only/sack_machines.h"

#include <algorithm>

float PotatoPackager::PackagingProgress(float elapsed, float duration) {
    if (duration <= 0) return 1;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

void WheelbarrowIntake::Wake() {
    if (barrow) return;
    // Starts at the parent, so the intake's own object is not searched.
    for (SceneObject* object = Owner().Parent(); object; object = object->Parent()) {
        if (PotatoWheelbarrow* found = object->GetComponent<PotatoWheelbarrow>()) {
            barrow = found;
            return;
        }
    }
}
