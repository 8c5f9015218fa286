/*
 * Puts prepared texts and a progress value into one row's controls, skipping any control that is
 * not set.
 */
#include "persistence/saves/save_slot_row.h"

#include <algorithm>

void SaveSlotRow::Bind(const std::string& slotName, const std::string& detail, const std::string& date,
                       float progress01, bool interactable) {
    if (Button* row = button.Get()) row->SetInteractable(interactable);
    if (Text* text = nameText.Get()) text->SetText(slotName);
    if (Text* text = detailText.Get()) text->SetText(detail);
    if (Text* text = dateText.Get()) text->SetText(date);
    // Zero still shows the bar; only a negative value hides it, and the fill then keeps its last
    // anchors. Otherwise 0.25 puts the right anchor a quarter across, and 1.3 is cut to 1.
    const bool shown = progress01 >= 0;
    if (SceneObject* bar = progressBar.Get()) bar->SetActive(shown);
    if (UiBox* fill = progressFill.Get(); fill && shown)
        fill->SetAnchors(fill->anchorMin, Vec2(std::clamp(progress01, 0.0f, 1.0f), fill->anchorMax.y));
}

void SaveSlotRow::ShowShift(const std::string& line, const std::string& balance) {
    if (Text* text = shiftText.Get()) text->SetText(line);
    if (Text* text = balanceText.Get()) text->SetText(balance);
}
