// The contract between the player's interactor and every usable object in the world: what an object
// offers (its options), and the base that turns a few overridable properties into one offered verb.
#pragma once

#include "engine/scene/component.h"
#include "frame/input/input_action_reference.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Interactor;
class InputAction;

/// What a verb does when it is used; one per behaviour, reused frame after frame, so that options of
/// two frames compare equal.
using InteractionOperation = std::function<void(Interactor&)>;

/// One offered verb, as the interactor and the crosshair see it.
struct InteractionOption {
    std::string Label;
    std::shared_ptr<const InteractionOperation> Execute;  ///< Null: the verb is never run.
    const InputAction* Action = nullptr;                  ///< Null: the interactor's default action.
    bool Enabled = true;     ///< A disabled verb is shown; pressing it reports a denial to the object.
    int32_t Priority = 0;    ///< Larger first.
    float HoldDuration = 0;  ///< Seconds the button must be held; 0 fires on press.
    bool Sustained = false;  ///< Runs every frame while held.

    /// Held verbs are driven by holding the button, the others by pressing it.
    bool IsHeld() const { return Sustained || HoldDuration > 0; }
    /// The same verb: equal texts, numbers and flags, the same action and the same operation.
    bool Matches(const InteractionOption& other) const;
};

/// What the interactor sees of a usable object.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual std::string DisplayName() const = 0;
    /// Metres; 0 or less: no cap beyond the interactor's own range.
    virtual float MaxInteractDistance() const = 0;
    /// Appends the verbs offered to `source`; never clears `results`.
    virtual void GetOptions(Interactor& source, std::vector<InteractionOption>& results) = 0;
    virtual void OnFocusEnter(Interactor& source) = 0;
    virtual void OnFocusExit(Interactor& source) = 0;
};

/// The base of interactable components: one verb built from `Prompt`, `CanInteract` and the rest.
class InteractableBehaviour : public Component, public IInteractable {
public:
    std::string displayName;              ///< Empty: the type's own default.
    InputActionReference actionOverride;  ///< The triggering action; empty: the interactor's default.
    float holdDuration = 0;               ///< Seconds; 0: the type's own default.
    float maxInteractDistance = 0;        ///< Metres; 0: the interactor's range.
    AUTHORED(InteractableBehaviour, displayName, actionOverride, holdDuration, maxInteractDistance)

    std::string DisplayName() const override;
    float MaxInteractDistance() const override { return maxInteractDistance; }
    void GetOptions(Interactor& source, std::vector<InteractionOption>& results) override;
    void OnFocusEnter(Interactor&) override {}
    void OnFocusExit(Interactor&) override {}

    virtual std::string DefaultDisplayName() const;
    /// The verb text; empty offers nothing.
    virtual std::string Prompt() const = 0;
    virtual bool CanInteract() const { return true; }
    virtual int32_t PromptPriority() const { return 0; }
    virtual float DefaultHoldDuration() const { return 0; }
    virtual bool Sustained() const { return false; }
    virtual void OnInteract(Interactor& source) = 0;
    virtual void OnInteractDenied(Interactor&) {}

    float HoldDuration() const { return holdDuration > 0 ? holdDuration : DefaultHoldDuration(); }

private:
    std::shared_ptr<const InteractionOperation> _execute;
};
