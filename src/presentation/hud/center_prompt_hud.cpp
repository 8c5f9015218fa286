/*
 * Shows the hints of one owner at a time, driven by events and animated per frame. OnPrompt stores
 * the owner and hints, places the plate and lets Rebuild fill a pool of rows; Frame then only
 * moves the group's alpha. A change of input scheme or locale runs Rebuild again on the stored
 * hints, so the sender need not repeat its event. Enabled and Disabled pair the subscriptions, and
 * Disabled also forgets the owner.
 */
#include "presentation/hud/center_prompt_hud.h"

#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/inline_sprites.h"
#include "engine/ui/ui_box.h"
#include "frame/input/input_prompt_resolver.h"
#include "frame/input/input_scheme_tracker.h"
#include "frame/ui_event_bus.h"

#include <algorithm>
#include <cmath>

void CenterPromptHUD::Wake() {
    if (!group) group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // The authored place and scale are read before any layout runs; ApplyLayout works from them,
    // so repeated compact prompts don't shrink further.
    if (const UiBox* rect = GetComponent<UiBox>()) _basePosition = rect->anchoredPosition;
    _baseScale = Owner().LocalScale();
    if (!container) container = &Owner();
}

void CenterPromptHUD::Enabled() {
    UIEventBus::Subscribe(this, &CenterPromptHUD::OnPrompt);
    _scheme = InputSchemeTracker::OnSchemeChanged().Subscribe([this](const std::string&) {
        if (_show) Rebuild(_hints);
    });
    _locale = Localization::Main().SelectedLocaleChanged().Subscribe([this] {
        if (_show) Rebuild(_hints);
    });
}

void CenterPromptHUD::Disabled() {
    UIEventBus::Unsubscribe(this, &CenterPromptHUD::OnPrompt);
    _scheme.Reset();
    _locale.Reset();
    _owner = 0;
    _hints.clear();
    _show = false;
    _shownFor = 0;
    if (group) group->SetAlpha(0);
}

void CenterPromptHUD::OnPrompt(const CenterPromptEvent& event) {
    if (event.Hints.empty()) {
        // A hide request counts only from the current owner, so a late one can't close a newer
        // owner's prompt. The rows keep their content while the alpha fades.
        if (event.OwnerId == _owner) _show = false;
        return;
    }
    // The same owner updating a visible prompt keeps its elapsed time, so the delay doesn't run
    // again and blink the plate.
    if (!_show || event.OwnerId != _owner) _shownFor = 0;
    _owner = event.OwnerId;
    _hints = event.Hints;
    _show = true;
    ApplyLayout(event.Compact);
    Rebuild(_hints);
}

void CenterPromptHUD::ApplyLayout(bool compact) {
    UiBox* rect = GetComponent<UiBox>();
    if (!rect) return;
    rect->SetAnchoredPosition(compact ? compactPosition : _basePosition);
    rect->SetScale(compact ? _baseScale * compactScale : _baseScale);
}

void CenterPromptHUD::Rebuild(const std::vector<InputHint>& hints) {
    if (!rowTemplate || !container) return;
    size_t index = 0;
    for (const InputHint& hint : hints) {
        const std::string& label = hint.Label;
        // An empty label counts as blank too. The index moves only for filled rows: hints A,
        // blank, B land in rows 0 and 1.
        if (std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isspace(c); })) continue;
        if (index == _rows.size()) {
            SceneObject* made = Templates::Instantiate(*rowTemplate, container.Get());
            if (made) made->SetName(fmt::format("PromptRow_{}", index));
            _rows.emplace_back(made ? made->GetComponentInChildren<InputHintRow>(true) : nullptr);
        }
        InputHintRow* row = _rows[index].Get();
        if (!row) continue;
        InputPrompt prompt = InputPromptResolver::Resolve(hint.Action, glyphs.Get());
        if (prompt.sprite.empty() && prompt.text.value_or("").empty()) {
            prompt = InputPromptResolver::ResolveKey(hint.FallbackKey, glyphs.Get());
        }
        row->Apply(InlineSprites::FindShared(prompt.sprite), prompt.text.value_or(""), label, hint.Hold, hint.Locked);
        row->SetFade(1);
        row->Owner().SetActive(true);
        ++index;
    }
    // Surplus rows are switched off and kept for reuse: after three hints, a list of one hides
    // rows 1 and 2.
    for (size_t i = index; i < _rows.size(); ++i) {
        if (InputHintRow* row = _rows[i].Get()) row->Owner().SetActive(false);
    }
}

void CenterPromptHUD::Frame() {
    const float delta = Time::UnscaledDelta();
    _shownFor = _show ? _shownFor + delta : 0;
    float target = 0;
    if (_show && _shownFor >= showDelay) {
        // At the default depth of 0.15 the target swings between 1 (sine at -1) and 0.85 (sine at
        // 1).
        target = 1 - (std::sin(float(Time::UnscaledNow()) * pulseSpeed) * 0.5f + 0.5f) * pulseDepth;
    }
    // Stepping from the current alpha avoids jumps; at speed 4 a full fade takes 0.25 seconds.
    if (UiGroup* fade = group.Get()) fade->SetAlpha(Math::MoveTowards(fade->Alpha(), target, fadeSpeed * delta));
}
