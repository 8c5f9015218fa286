/*
 * Turns interaction events into the look of the centre dot, its label and the hold ring. A focus
 * change goes through SetTarget or ClearTarget, which set colour and text, while hold progress
 * drives the ring on its own. Label visibility is decided again in LateFrame, since menus open and
 * close without a focus event. Waking and disabling both reset to the idle look.
 */
#include "presentation/hud/crosshair.h"

#include "frame/interaction.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/ui_event_bus.h"

#include <algorithm>

namespace {
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

bool Crosshair::InteractionPromptObscured() {
    UIManager* manager = UIManager::Instance();
    // The manager may be absent; the other two checks still count then.
    return ModalPanels::AnyOpen() || UIFocus::AnyOpen() || (manager && manager->IsAnyOpen());
}

void Crosshair::Wake() {
    ClearTarget();
    SetHoldProgress(0);
}

void Crosshair::Enabled() {
    UIEventBus::Subscribe(this, &Crosshair::OnFocusChanged);
    UIEventBus::Subscribe(this, &Crosshair::OnHoldProgress);
}

void Crosshair::Disabled() {
    UIEventBus::Unsubscribe(this, &Crosshair::OnFocusChanged);
    UIEventBus::Unsubscribe(this, &Crosshair::OnHoldProgress);
    ClearTarget();
    SetHoldProgress(0);
}

void Crosshair::OnFocusChanged(const InteractionFocusChangedEvent& event) {
    if (!event.Target || !event.Options || event.Options->empty()) {
        ClearTarget();
        return;
    }
    for (const InteractionOption& option : *event.Options) {
        // The first option that is enabled and has something to execute supplies the label, so the
        // order of the options matters.
        if (!option.Enabled || !option.Execute) continue;
        SetTarget(IsBlank(option.Label) ? event.TargetName : option.Label, true);
        return;
    }
    // Something is focused but no option can run: its name is shown in the blocked colour.
    SetTarget(event.TargetName, false);
}

void Crosshair::OnHoldProgress(const InteractionHoldProgressEvent& event) { SetHoldProgress(event.Progress01); }

void Crosshair::ShowLabel(bool show) {
    // The active state is touched only on a real change, as this runs every late frame.
    if (Text* label = promptLabel.Get(); label && label->Owner().ActiveSelf() != show) label->Owner().SetActive(show);
}

void Crosshair::SetTarget(const std::string& prompt, bool canInteract) {
    const Color& ink = canInteract ? hoverColor : blockedColor;
    if (Image* image = dot.Get()) image->SetColor(ink);
    if (Text* label = promptLabel.Get()) {
        label->SetText(prompt);
        label->SetColor(ink);
    }
    ShowLabel(!IsBlank(prompt) && !InteractionPromptObscured());
}

void Crosshair::ClearTarget() {
    if (Image* image = dot.Get()) image->SetColor(defaultColor);
    if (Text* label = promptLabel.Get()) label->SetText("");
    ShowLabel(false);
}

void Crosshair::SetHoldProgress(float progress) {
    progress = Math::Clamp01(progress);
    if (Image* fill = holdFill.Get()) {
        fill->SetFillAmount(progress);
        // At zero both fill and track are switched off, so no empty ring stays around the dot.
        fill->Owner().SetActive(progress > 0);
    }
    if (Image* track = holdTrack.Get()) track->Owner().SetActive(progress > 0);
}

void Crosshair::LateFrame() {
    Text* label = promptLabel.Get();
    if (!label) return;
    // The text survives while a menu hides the label, so it returns on closing without a new
    // event.
    ShowLabel(!label->GetText().empty() && !InteractionPromptObscured());
}
