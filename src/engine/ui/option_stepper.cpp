/*
 * Keeps the chosen index inside the options and the caption in step with it. Clicks, submit and
 * sideways moves all end in SetValue, which stores the value and refreshes the caption before it
 * tells listeners.
 */
#include "engine/ui/option_stepper.h"

#include "engine/ui/text.h"

#include <algorithm>

void OptionStepper::SetValue(int next, bool notify) {
    next = options.empty() ? 0 : std::clamp(next, 0, int(options.size()) - 1);
    if (next == value) return;
    value = next;
    ShowValue();
    if (notify) onValueChanged.Invoke(value);
}

void OptionStepper::SetOptions(std::vector<std::string> next) {
    options = std::move(next);
    value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    // Refreshed even when the index stays the same, since the text at that index may differ.
    ShowValue();
}

std::string OptionStepper::CaptionText() const {
    return value >= 0 && size_t(value) < options.size() ? options[size_t(value)] : std::string();
}

void OptionStepper::ShowValue() {
    if (Text* shown = caption.Get()) shown->SetText(CaptionText());
}

void OptionStepper::OnPointerClick(const PointerEventData&) { OnSubmit(); }

void OptionStepper::OnSubmit() {
    if (!IsUsable() || options.empty()) return;
    // Wraps: with 3 options, index 2 goes to 0.
    SetValue((value + 1) % int(options.size()));
}

bool OptionStepper::OnMove(MoveDirection direction) {
    if (!IsUsable() || (direction != MoveDirection::Left && direction != MoveDirection::Right)) return false;
    SetValue(value + (direction == MoveDirection::Right ? 1 : -1));
    // Also true at either end, where the clamp leaves the value alone, so the move still counts as
    // used.
    return true;
}
