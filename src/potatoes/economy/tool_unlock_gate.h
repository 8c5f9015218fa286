// A scene object that waits for an upgrade before it shows.
#pragma once

#include "engine/scene/component.h"
#include "potatoes/economy/upgrade_id.h"

#include <cstdint>

/// Shows `target` once `upgrade` reaches `requiredLevel`, then rests. It asks a registered upgrade manager,
/// and the shift's manager does not register itself (see `UpgradeManager`), so the gate shows its target
/// on its first frame.
class ToolUnlockGate : public Component {
public:
    UpgradeId upgrade = UpgradeId::ToolWheelbarrow;
    int32_t requiredLevel = 1;
    Ref<SceneObject> target;  ///< Empty: the gate does nothing.
    AUTHORED(ToolUnlockGate, upgrade, requiredLevel, target)

private:
    void Frame() override;
};
