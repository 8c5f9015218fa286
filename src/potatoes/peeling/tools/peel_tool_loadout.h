// Chooses the knife family used in peel sessions and, from the family's upgrade level, its tier, and
// hands that tool to the peel session, which has no other source of a tool. Knives are switched only
// inside a session: the knife keys cycle, the digit keys pick a slot.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "potatoes/peeling/knives/peel_knife_definition.h"

#include <vector>

class PeelSession;
class UpgradeManager;

class PeelToolLoadout : public Component {
public:
    std::vector<AssetRef<PeelKnifeDefinition>> knives;  ///< Families in slot order.
    Ref<PeelSession> peelSession;                       ///< Empty: the scene's session.
    AUTHORED(PeelToolLoadout, knives, peelSession)

    static PeelToolLoadout* Instance() { return s_instance.Get(); }

    int SelectedIndex() const { return _selected; }
    int KnifeCount() const { return static_cast<int>(knives.size()); }
    const PeelKnifeDefinition* GetKnife(int index) const;
    const PeelKnifeDefinition* SelectedKnife() const { return GetKnife(_selected); }
    /// Every family that exists counts as unlocked: no upgrade manager is registered as the one
    /// instance, so only the tier follows the upgrade level.
    bool IsUnlocked(int index) const { return GetKnife(index) != nullptr; }
    /// The tier the family's upgrade level gives; -1 without the family or its tiers.
    int CurrentTier(int index) const;
    const PeelToolDefinition* CurrentTool(int index) const;

    bool TrySelect(int index);
    void CycleSelect(int direction);
    /// Restores a saved selection; a locked or missing one becomes the default.
    void ImportSelection(int index);
    /// The first family unlocked by default, else 0.
    int DefaultIndex() const;
    void ApplySelected();

    /// Raised after a selection or a re-application.
    Event<> OnChanged;

private:
    void Wake() override;
    void Enabled() override;
    void Start() override;
    void Frame() override;
    void Disabled() override;
    void Destroyed() override;

    void RefreshUpgradeSubscription();
    void HandleUpgradesChanged();
    void ReadSelectionKeys();
    PeelSession* Session();

    static inline Ref<PeelToolLoadout> s_instance;
    int _selected = 0;
    Ref<UpgradeManager> _upgrades;
    Subscription _upgradesChanged;
};
