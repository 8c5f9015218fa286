// A control that shows one of a list of options: a click, a tap or submit steps to the next one and
// wraps round; left and right on the d-pad step either way without wrapping. It takes the place of a
// drop-down list on a phone, where a list that opens over the screen is awkward for a thumb.
#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

class Text;

class OptionStepper : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;  ///< Shows the chosen option.
    WiredEvent<int> onValueChanged;
    AUTHORED_EXTENDS(OptionStepper, Selectable, options, value, caption, onValueChanged)

    int Value() const { return value; }
    /// Clamps into the options; tells the listeners only when it changed and `notify` is set.
    void SetValue(int next, bool notify = true);
    /// Replaces the options; the value is kept when it still names one, and nobody is told.
    void SetOptions(std::vector<std::string> next);
    /// The chosen option's text; empty without options.
    std::string CaptionText() const;

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;
    bool OnMove(MoveDirection direction) override;

private:
    void Start() override { ShowValue(); }
    void ShowValue();
};
