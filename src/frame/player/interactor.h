// The player's centre-screen interaction: a ray from the middle of the camera picks the object in focus,
// its verbs are listed for the crosshair, and the verb the player triggers runs, by a press, by a hold
// with a progress ring, or every frame while held.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "frame/input/input_action_reference.h"
#include "frame/interaction.h"

#include <vector>

class InputAction;
class Player;

class Interactor : public Component {
public:
    float range = 3;  ///< Metres of the ray.
    LayerMask layerMask = LayerMask::Everything();
    bool hitTriggers = true;                     ///< Whether trigger colliders stop the ray.
    InputActionReference defaultInteractAction;  ///< Empty: "Interact" of the player's map.
    AUTHORED(Interactor, range, layerMask, hitTriggers, defaultInteractAction)

    IInteractable* Focused() const { return _focused; }
    const std::vector<InteractionOption>& Options() const { return _options; }
    Player* GetPlayer() const { return _player; }

    void Resolve(Player& player);
    void Tick(float deltaTime);
    void ClearFocus();
    /// No verb runs in this frame, and the hold starts again.
    void SuppressInputThisFrame();
    void ResetHold();

    Event<IInteractable*> OnFocusChanged;
    /// After a verb ran, with the object that was in focus when it ran.
    Event<IInteractable*> OnInteracted;

private:
    void Destroyed() override;

    IInteractable* Query() const;
    void SetFocus(IInteractable* next);
    void RefreshOptions();
    void DispatchInput(float deltaTime);
    bool TickHoldVerbs(float deltaTime);
    void RunPressVerbs();
    void Run(const InteractionOption& option);
    const InputAction* ResolveAction(const InteractionOption& option);
    void PublishHold(float progress);
    void Publish();

    Player* _player = nullptr;
    Ref<Transform> _camera;
    IInteractable* _focused = nullptr;
    Ref<Component> _focusedComponent;  ///< Tells when the focused object is destroyed.
    std::string _focusedName;
    const InputAction* _fallbackInteract = nullptr;
    int64_t _suppressedFrame = -1;
    const InputAction* _holdAction = nullptr;
    float _holdTimer = 0;
    bool _holdConsumed = false;
    float _publishedHold = 0;
    std::vector<InteractionOption> _options, _scratch;
};
