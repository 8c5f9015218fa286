/*
 * Turns tool keys into a choice between hand and bucket, shows the matching model and announces
 * the change. Start and the keys both go through Select, which keeps the current tool, the two
 * models and the event in step.
 */
#include "potatoes/peeling/tools/player_tool_switcher.h"

#include "engine/input/input_action.h"
#include "frame/input/player_input_reader.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/player/player.h"
#include "potatoes/economy/upgrade_manager.h"

namespace {
bool PressedNow(const InputAction* action) { return action && action->WasPressedThisFrame(); }
}  // namespace

void PlayerToolSwitcher::Wake() {
    if (!player) player = Owner().GetComponentInParent<Player>();
}

// Forced, so the models and listeners are set at the start; a bucket not yet bought becomes the
// hand.
void PlayerToolSwitcher::Start() { Select(startingTool, true); }

bool PlayerToolSwitcher::IsToolAvailable(PlayerTool tool) const {
    if (tool == PlayerTool::Hand) return true;
    const UpgradeManager* upgrades = UpgradeManager::FindForScene();
    return tool == PlayerTool::Bucket && upgrades && upgrades->Levels().Level(UpgradeId::ToolBucket) > 0;
}

void PlayerToolSwitcher::Select(PlayerTool tool, bool force) {
    if (tool != PlayerTool::Hand && tool != PlayerTool::Bucket) return;
    const bool available = IsToolAvailable(tool);
    if (!available && !force) return;
    const PlayerTool chosen = available ? tool : PlayerTool::Hand;
    // Until something has been applied, even a choice equal to the default must go through, or the
    // models would not be set.
    if (_applied && chosen == _current && !force) return;
    _current = chosen;
    _applied = true;
    if (Transform* hand = handModel.Get()) hand->SetActive(chosen == PlayerTool::Hand);
    if (Transform* bucket = bucketModel.Get()) bucket->SetActive(chosen == PlayerTool::Bucket);
    OnToolChanged.Raise(chosen);
}

void PlayerToolSwitcher::Frame() {
    Player* owner = player.Get();
    if (!owner || !owner->ControlsEnabled() || !owner->input || ModalPanels::AnyOpen() || UIFocus::AnyOpen()) return;
    PlayerInputReader& reader = owner->Input();
    // If several keys are pressed in one frame, the bucket key wins, then the hand key, then
    // cycling.
    if (PressedNow(reader.Action(PlayerAction::Tool2)))
        Select(PlayerTool::Bucket, false);
    else if (PressedNow(reader.Action(PlayerAction::Tool1)))
        Select(PlayerTool::Hand, false);
    else if (PressedNow(reader.Action(PlayerAction::ToolNext)) || PressedNow(reader.Action(PlayerAction::ToolPrev)))
        Select(_current == PlayerTool::Hand ? PlayerTool::Bucket : PlayerTool::Hand, false);
}
