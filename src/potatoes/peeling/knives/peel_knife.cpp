/*
 * Turns the knife first, then shifts it by the tip's remaining error, since turning swings an
 * attached tip.
 */
#include "potatoes/peeling/knives/peel_knife.h"

void PeelKnife::Place(const Vec3& tip, const Quat& rotation) {
    SceneObject& knife = Owner();
    knife.SetRotation(rotation);
    const Transform* point = bladeTip.Get();
    if (!point || point == &knife) {
        knife.SetPosition(tip);
        return;
    }
    knife.SetPosition(knife.Position() + (tip - point->Position()));
}
