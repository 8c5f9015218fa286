// One row of the save-slot list: the slot's name and the save date over a line that says what shift the
// save holds, where it stands and what money it had, then how far it came, in words and on a bar.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"

#include <string>

class SaveSlotRow : public Component {
public:
    Ref<Button> button;
    Ref<Text> nameText, detailText, dateText;
    Ref<Text> shiftText;           ///< Optional: the duty and the page.
    Ref<Text> balanceText;         ///< Optional: the shift's money.
    Ref<SceneObject> progressBar;  ///< Hidden on empty slots and on saves without a summary.
    Ref<UiBox> progressFill;       ///< Stretched; its right anchor is the progress.
    AUTHORED(SaveSlotRow, button, nameText, detailText, dateText, progressBar, progressFill, shiftText, balanceText)

    Button* GetButton() const { return button.Get(); }
    /// A `progress01` below 0 hides the bar.
    void Bind(const std::string& slotName, const std::string& detail, const std::string& date, float progress01,
              bool interactable);
    /// The shift's duty and page, and its balance; both empty for a slot without a readable summary.
    void ShowShift(const std::string& line, const std::string& balance);
};
