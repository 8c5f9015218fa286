/*
 * Turns the overridable properties of an interactable component into one offered verb per call,
 * and decides whether two offers are the same verb.
 */
#include "frame/interaction.h"

bool InteractionOption::Matches(const InteractionOption& other) const {
    return Enabled == other.Enabled && Priority == other.Priority && HoldDuration == other.HoldDuration &&
           Sustained == other.Sustained && Label == other.Label && Action == other.Action && Execute == other.Execute;
}

std::string InteractableBehaviour::DisplayName() const {
    return displayName.empty() ? DefaultDisplayName() : displayName;
}

std::string InteractableBehaviour::DefaultDisplayName() const { return Owner().Name(); }

void InteractableBehaviour::GetOptions(Interactor&, std::vector<InteractionOption>& results) {
    const std::string prompt = Prompt();
    if (prompt.empty()) return;
    // Made once and kept: Matches compares Execute by pointer, so a fresh operation per call would
    // make an unchanged verb look new each frame.
    if (!_execute) {
        _execute = std::make_shared<const InteractionOperation>([this](Interactor& source) { OnInteract(source); });
    }
    InteractionOption option;
    option.Label = prompt;
    option.Execute = _execute;
    option.Action = actionOverride.Resolve();
    // An unusable verb is still appended, only marked disabled.
    option.Enabled = CanInteract();
    option.Priority = PromptPriority();
    option.HoldDuration = HoldDuration();
    option.Sustained = Sustained();
    results.push_back(std::move(option));
}
