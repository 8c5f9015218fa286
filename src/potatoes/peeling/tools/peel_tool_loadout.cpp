/*
 * Keeps the selected knife slot and passes the matching tool tier to the peel session. Selection
 * by key, a restored selection and upgrade changes all end in ApplySelected and then raise
 * OnChanged. Each frame looks for the upgrade manager again, because the subscription must follow
 * it when it appears, changes or goes away. One loadout is registered as the instance, and a
 * second one destroys itself on waking.
 */
#include "potatoes/peeling/tools/peel_tool_loadout.h"

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/scene/world.h"
#include "frame/input/player_input_reader.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "potatoes/economy/upgrade_effects.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/session/peel_session.h"

#include <algorithm>

const PeelKnifeDefinition* PeelToolLoadout::GetKnife(int index) const {
    return index >= 0 && index < KnifeCount() ? knives[size_t(index)].Get() : nullptr;
}

int PeelToolLoadout::CurrentTier(int index) const {
    const PeelKnifeDefinition* knife = GetKnife(index);
    if (!knife) return -1;
    const UpgradeManager* upgrades = UpgradeManager::FindForScene();
    // Without an upgrade manager the family is treated as level 0.
    const int level = upgrades ? upgrades->Levels().Level(knife->upgradeId) : 0;
    return KnifeTier(level, knife->unlockedByDefault, static_cast<int32_t>(knife->tiers.size()));
}

const PeelToolDefinition* PeelToolLoadout::CurrentTool(int index) const {
    const int tier = CurrentTier(index);
    // A missing family already gave tier -1, so GetKnife is not null here.
    return tier < 0 ? nullptr : &GetKnife(index)->tiers[size_t(tier)];
}

PeelSession* PeelToolLoadout::Session() {
    if (!peelSession) peelSession = World::Current().Find<PeelSession>(true);
    return peelSession.Get();
}

bool PeelToolLoadout::TrySelect(int index) {
    if (!Session() || !IsUnlocked(index)) return false;
    // Choosing the current slot again succeeds, but raises no event.
    if (index == _selected) return true;
    _selected = index;
    ApplySelected();
    OnChanged.Raise();
    return true;
}

void PeelToolLoadout::CycleSelect(int direction) {
    const int count = KnifeCount();
    for (int i = 1; i < count; ++i) {
        // Wraps in both directions: with 3 knives, slot 0 and direction -1, the first candidate is
        // (3 - 1 + 0) % 3 = 2. The second modulo corrects a negative remainder.
        const int candidate = ((count + direction * i + _selected) % count + count) % count;
        if (IsUnlocked(candidate) && TrySelect(candidate)) return;
    }
}

// Unlike TrySelect, this keeps the selection when there is no session yet, and it raises OnChanged
// even if the slot is unchanged.
void PeelToolLoadout::ImportSelection(int index) {
    _selected = IsUnlocked(index) ? index : DefaultIndex();
    ApplySelected();
    OnChanged.Raise();
}

int PeelToolLoadout::DefaultIndex() const {
    for (int i = 0; i < KnifeCount(); ++i)
        if (GetKnife(i) && GetKnife(i)->unlockedByDefault) return i;
    return 0;
}

void PeelToolLoadout::ApplySelected() {
    PeelSession* session = Session();
    if (!session) return;
    // A family without a usable tier leaves the session's present tool in place.
    if (const PeelToolDefinition* tool = CurrentTool(_selected)) session->SetTool(tool);
}

void PeelToolLoadout::HandleUpgradesChanged() {
    if (!IsUnlocked(_selected)) _selected = DefaultIndex();
    ApplySelected();
    OnChanged.Raise();
}

void PeelToolLoadout::RefreshUpgradeSubscription() {
    UpgradeManager* found = UpgradeManager::FindForScene();
    // Two nulls alone do not end the check: a handle that was set and has lost its manager goes
    // on, so that the old subscription is dropped.
    if (found == _upgrades.Get() && (found || !_upgrades.WasSet())) return;
    _upgradesChanged.Reset();
    _upgrades = found;
    if (!found) return;
    _upgradesChanged = found->Levels().Changed().Subscribe([this] { HandleUpgradesChanged(); });
    // Levels may have changed before the subscription existed, so they are applied once straight
    // away.
    HandleUpgradesChanged();
}

void PeelToolLoadout::Wake() {
    if (s_instance && s_instance.Get() != this) {
        World::Current().Destroy(*this);
        return;
    }
    s_instance = this;
    Session();
    _selected = DefaultIndex();
}

void PeelToolLoadout::Enabled() {
    if (s_instance.Get() == this) RefreshUpgradeSubscription();
}

void PeelToolLoadout::Start() {
    if (s_instance.Get() == this) ApplySelected();
}

// Clearing the manager as well as the subscription makes the next Enabled subscribe afresh, since
// the manager found then differs from the empty handle.
void PeelToolLoadout::Disabled() {
    _upgradesChanged.Reset();
    _upgrades.Reset();
}

void PeelToolLoadout::Destroyed() {
    // A duplicate being destroyed must not clear the registered instance.
    if (s_instance.Get() == this) s_instance.Reset();
}

void PeelToolLoadout::Frame() {
    if (s_instance.Get() != this) return;
    // Done before the tests below, so upgrades are followed even while paused or outside a
    // session.
    RefreshUpgradeSubscription();
    PeelSession* session = Session();
    UIManager* panels = UIManager::Instance();
    if (Time::Scale() <= 0 || ModalPanels::AnyOpen() || UIFocus::AnyOpen() || (panels && panels->IsAnyOpen()) ||
        !session || !session->IsActive())
        return;
    ReadSelectionKeys();
}

void PeelToolLoadout::ReadSelectionKeys() {
    // Session() is dereferenced unchecked: Frame calls this only after finding an active session.
    if (PlayerInputReader* reader = Session()->KnifeSelectionInput()) {
        if (reader->Pressed(PlayerAction::PeelKnifePrev))
            CycleSelect(-1);
        else if (reader->Pressed(PlayerAction::PeelKnifeNext))
            CycleSelect(+1);
    }
    const auto* keyboard =
        Engine::Exists() ? dynamic_cast<const Keyboard*>(Engine::Current().Input().FindDevice("Keyboard")) : nullptr;
    if (!keyboard) return;
    // Digit 3 picks index 2; slots after the ninth have no digit and are reached by cycling.
    for (int digit = 1; digit <= std::min(KnifeCount(), 9); ++digit)
        if (keyboard->WasPressedThisFrame(static_cast<Key>(int(Key::Digit1) + digit - 1))) TrySelect(digit - 1);
}
