/*
 * Runs the market panel from use to closing. Opening finds the managers, takes the player's
 * controls, shows the shop and subscribes to locale, level and balance changes; closing undoes
 * this. A closed booth or a waiting booth letter blocks both use and buying. The aim highlight is
 * handled apart from the panel, and disabling the terminal ends both.
 */
#include "progression/market/upgrade_terminal.h"

#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "frame/loc.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/interactor.h"
#include "progression/letters/letter_mailbox.h"

// A page only at a desk gives true and not true, so false; a page at a booth makes the second call
// false, so the result is true.
bool UpgradeTerminal::HasBoothLetter() { return LetterMailbox::AnyUnopened() && !LetterMailbox::UnopenedOnlyAtDesk(); }

std::string UpgradeTerminal::ItemName(const UpgradeDefinition& definition) {
    return Loc::Named("upgrade." + std::string(UpgradeName(definition.id)) + ".name", definition.displayName);
}

std::string UpgradeTerminal::DefaultDisplayName() const { return Loc::Named("upgrade.title", "Market"); }

std::string UpgradeTerminal::Prompt() const {
    if (HasBoothLetter()) return Loc::Text(letterPrompt);
    return Loc::Text(closed ? closedPrompt : prompt);
}

bool UpgradeTerminal::CanInteract() const { return !closed && !HasBoothLetter(); }

bool UpgradeTerminal::IsOpen() const { return _shop && _shop->ActiveInHierarchy(); }

SceneObject* UpgradeTerminal::FirstSelected() const { return _closeButton ? &_closeButton->Owner() : nullptr; }

void UpgradeTerminal::SetClosed(bool value) {
    closed = value;
    if (value) Close();
}

void UpgradeTerminal::OnInteract(Interactor& source) {
    if (!CanInteract() || IsOpen() || ModalPanels::AnyOpen() || UIFocus::AnyOpen()) return;
    if (UIManager* panels = UIManager::Instance(); panels && panels->IsAnyOpen()) return;
    _manager = UpgradeManager::FindForScene();
    _economy = EconomyManager::Instance();
    // Leaves before anything is shown or locked, so a failed opening needs no undoing.
    if (!_manager || !_economy) return;
    if (!_shop) Build();
    _player = source.GetPlayer();
    // Remembers whether controls were on, so closing does not enable controls that were already
    // off beforehand.
    _restoreControls = _player && _player->ControlsEnabled();
    if (_restoreControls) _player->SetControlsEnabled(false, true);
    _shop->SetActive(true);
    FitSafeArea();
    RefreshShop();
    ModalPanels::Register(this);
    UIFocus::Push(this);
    const auto refresh = [this](auto&&...) { RefreshShop(); };
    _refreshers.Add(Localization::Main().SelectedLocaleChanged().Subscribe(refresh));
    _refreshers.Add(_manager->Levels().Changed().Subscribe(refresh));
    _refreshers.Add(_economy->BalanceChanged().Subscribe(refresh));
}

void UpgradeTerminal::Close() {
    if (!IsOpen()) return;
    _shop->SetActive(false);
    ModalPanels::Unregister(this);
    UIFocus::Pop(this);
    // Drops this opening's subscriptions; otherwise each reopening would add another set of
    // refreshes.
    _refreshers = {};
    if (_restoreControls && _player) _player->SetControlsEnabled(true, true);
    _player.Reset();
    _restoreControls = false;
}

void UpgradeTerminal::Disabled() {
    Close();
    RestoreHighlight();
}

void UpgradeTerminal::OnFocusEnter(Interactor&) {
    MeshRenderer* renderer = highlightRenderer.Get();
    const Material* material = renderer ? renderer->MaterialAt(0) : nullptr;
    if (!material) return;
    // With neither property the method returns before saving anything, which leaves
    // RestoreHighlight nothing to do.
    const char* property = material->HasProperty("_BaseColor") ? "_BaseColor"
                           : material->HasProperty("_Color")   ? "_Color"
                                                               : nullptr;
    if (!property) return;
    // Saved only once: a second focus without an exit would otherwise store the tinted block as
    // the original.
    if (!_originalBlock) _originalBlock = renderer->Properties();
    renderer->Properties().SetColor(property, highlightColor);
}

void UpgradeTerminal::RestoreHighlight() {
    if (!_originalBlock) return;
    if (MeshRenderer* renderer = highlightRenderer.Get()) renderer->Properties() = *_originalBlock;
    _originalBlock.reset();
}

void UpgradeTerminal::Buy(UpgradeId id) {
    // Checked again because a booth letter can arrive while the panel is open; buying is then
    // refused though the panel stays up.
    if (!IsOpen() || !CanInteract() || !_manager) return;
    _manager->TryPurchase(id);
}

void UpgradeTerminal::LateFrame() {
    if (IsOpen()) FitSafeArea();
}
