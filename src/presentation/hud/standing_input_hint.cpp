/*
 * Fills a hint row with the resolved glyph or key text and the label, and sets its visibility
 * through a separate group. Scheme and language changes rebuild the row, while the settings switch
 * changes only the alpha. Wake finds the row and group before Enabled subscribes and does the
 * first refresh.
 */
#include "presentation/hud/standing_input_hint.h"

#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/ui/inline_sprites.h"
#include "frame/input/input_prompt_resolver.h"
#include "frame/input/input_scheme_tracker.h"
#include "frame/loc.h"
#include "persistence/settings/input_hint_settings.h"

void StandingInputHint::Wake() {
    if (!row) row = GetComponent<InputHintRow>();
    _group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    _group->SetBlocksRaycasts(false);
    _group->SetInteractable(false);
}

void StandingInputHint::Enabled() {
    _subscriptions.Add(InputSchemeTracker::OnSchemeChanged().Subscribe([this](const std::string&) { Refresh(); }));
    _subscriptions.Add(
        InputHintSettings::Changed().Subscribe([this](bool enabled) { OnHintsEnabledChanged(enabled); }));
    _subscriptions.Add(Localization::Main().SelectedLocaleChanged().Subscribe([this] { Refresh(); }));
    Refresh();
}

void StandingInputHint::Refresh() {
    if (InputHintRow* hintRow = row.Get(); hintRow && IsAvailable()) {
        const InputPrompt prompt = InputPromptResolver::Resolve(action.Resolve(), glyphs.Get());
        hintRow->Apply(InlineSprites::FindShared(prompt.sprite), prompt.text.value_or(""), Loc::Text(label), false,
                       false);
        // The row's own fade stays full, because the group's alpha does the hiding.
        hintRow->SetFade(1);
    }
    // Runs even without a row or when unavailable, so the alpha is brought up to date in those
    // cases too.
    OnHintsEnabledChanged(InputHintSettings::Enabled());
}

void StandingInputHint::OnHintsEnabledChanged(bool enabled) {
    if (UiGroup* group = _group.Get()) group->SetAlpha(enabled && IsAvailable() ? visibleAlpha : 0);
}

bool StandingInputHint::IsAvailable() const {
    const Scene* scene = Owner().OwnerScene();
    // All four conditions must hold to hide the hint; an object without a scene counts as
    // available.
    return !(scene && scene->Name() == "Gameplay" && Owner().Name() == "JournalHint" && label.key == "hint.journal");
}
