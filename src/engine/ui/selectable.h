// The base of every control that the player can point at, select and use: its state (normal,
// highlighted, pressed, selected, disabled) shows as a tint of its target graphic and a selection mark,
// and d-pad or stick moves the selection to the nearest control in that direction.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <vector>

class Graphic;

enum class NavigationMode : uint8_t { None, Automatic, Horizontal, Vertical };
ENUM_NAMES(NavigationMode, None, Automatic, Horizontal, Vertical)

enum class SelectableState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerCancelHandler,
                   public ISelectionHandler {
public:
    bool interactable = true;
    NavigationMode navigation = NavigationMode::Automatic;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Shown while selected, or while this is the event router's marked default: the frame that makes
    /// selection obvious.
    Ref<SceneObject> selectionMark;
    AUTHORED(Selectable, interactable, navigation, targetGraphic, normalColor, highlightedColor, pressedColor,
             selectedColor, disabledColor, selectionMark)

    static const std::vector<Selectable*>& All() { return s_all; }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Active, enabled, interactable and in groups that allow interaction.
    bool IsUsable() const;
    bool IsSelected() const;
    bool IsPressed() const { return _pressed; }
    SelectableState State() const;
    /// Makes this the event router's selection.
    void Select();
    /// The nearest usable control in `direction` whose object lies under `root` (anywhere when null).
    Selectable* FindSelectable(MoveDirection direction, const SceneObject* root) const;
    /// Shows the current state on the target graphic and the selection mark.
    void RefreshVisual();

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerCancel(const PointerEventData& data) override;
    void OnSelect() override { RefreshVisual(); }
    void OnDeselect() override { RefreshVisual(); }

protected:
    void Enabled() override;
    void Disabled() override;
    void Wake() override;

private:
    static inline std::vector<Selectable*> s_all;
    int _hovers = 0;
    bool _pressed = false;
};
