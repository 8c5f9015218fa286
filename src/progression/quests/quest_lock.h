// What a quest unlock gate keeps shut: a door or a shutter, whichever area draws it. The gate names the
// objects; the component on each that takes this interface is the lock.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/scene_object.h"

class IQuestLock {
public:
    virtual ~IQuestLock() = default;
    /// Locked while the gate's page is not completed. `notice` is what a locked door says when tried;
    /// a lock without words ignores it.
    virtual void SetQuestLocked(bool locked, const LocalizedString& notice) = 0;

    /// The lock on `object`, or null.
    static IQuestLock* On(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* lock = dynamic_cast<IQuestLock*>(component.get())) return lock;
        }
        return nullptr;
    }
};
