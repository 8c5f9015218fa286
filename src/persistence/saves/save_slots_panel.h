// The list of the six save slots, shown from the main menu (loading only: that scene has no save
// manager) and from the pause menu (loading and saving). Choosing a row opens a prompt over the list
// that offers to load the slot, to save the running shift into it, or to cancel. The panel does not load:
// it raises `LoadRequested`, and the menu that opened it decides. A refused save shows its reason.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/panels/ui_panel.h"
#include "persistence/saves/save_slot_row.h"
#include "persistence/saves/save_slots.h"
#include "progression/quests/quest_definition.h"

#include <cstdint>
#include <string>
#include <vector>

class SaveSlotsPanel : public UIPanel {
public:
    std::vector<Ref<SaveSlotRow>> rows;  ///< In slot order: the autosave slot, then the manual ones.
    Ref<Button> backButton;
    Ref<SceneObject> prompt;  ///< Over the list, with its own focus.
    Ref<Text> promptTitle, promptMessage;
    Ref<Text> promptShift;  ///< Optional: the chosen save's duty, page and date under the prompt's title.
    Ref<Button> loadButton, overwriteButton;
    Ref<Button> deleteButton, confirmButton;  ///< Always hidden: slots are not deleted from the list.
    Ref<Button> cancelButton;
    Ref<Button> renameButton;   ///< Always hidden: slots are not renamed from the list.
    Ref<SceneObject> keyboard;  ///< An on-screen keyboard for naming a slot; not used.
    /// The shift's pages, which name the page a save was made on; none leaves the page out of the rows.
    AssetRef<QuestChain> questChain;
    AUTHORED_EXTENDS(SaveSlotsPanel, UIPanel, rows, backButton, prompt, promptTitle, promptMessage, loadButton,
                     overwriteButton, deleteButton, confirmButton, cancelButton, renameButton, keyboard, questChain,
                     promptShift)

    /// Raised with the slot when Load is chosen on a readable slot.
    Event<int32_t>& LoadRequested() { return _loadRequested; }

    /// Rereads every slot and rebinds every row.
    void Refresh();
    void OnRowClicked(int32_t slot);
    void OnSaveClicked();
    void OnLoadClicked();
    void HidePrompt();
    bool PromptShown() const { return prompt && prompt->ActiveSelf(); }

    /// "Autosave" for slot 0, "Slot {0}" for the others, in the selected language.
    static std::string SlotName(int32_t slot);
    /// The save's own name when it has one that is not blank, else the slot's.
    static std::string DisplayName(const SaveSlotInfo& info);
    /// Empty, unreadable, finished, or the share of the shift done as a whole percentage.
    static std::string Describe(const SaveSlotInfo& info);
    /// The local date and time of the save; empty when it could not be read.
    static std::string DateOf(const SaveSlotInfo& info);
    /// What shift the save holds and where it stands: its duty, then the page and the page's title, such
    /// as "Hard duty · Page 5 of 9 · Delivery"; only the duty when finished or without `chain`; empty
    /// for a slot without a readable summary.
    static std::string ShiftLine(const SaveSlotInfo& info, const QuestChain* chain);
    /// The money the shift had when it was saved, such as "1.40₽"; empty without a readable summary.
    static std::string BalanceOf(const SaveSlotInfo& info);
    /// A save manager is running and may write `slot`.
    static bool CanSave(int32_t slot);

    SceneObject* FirstSelectedControl() const override;
    bool WearsPhoneSkin() const override { return true; }
    bool CanClose() override;

private:
    void Wake() override;
    void Destroyed() override;
    void OnShowStarted() override;
    void OnHideStarted() override;
    static float ProgressOf(const SaveSlotInfo& info);
    const SaveSlotInfo* InfoOf(int32_t slot) const;

    std::vector<SaveSlotInfo> _infos;
    int32_t _promptSlot = -1;
    Subscriptions _wiring;
    Event<int32_t> _loadRequested;
};
