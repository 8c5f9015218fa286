/*
 * Shows the slots as rows and lets a click on one open a prompt for loading or saving. `Refresh`
 * reads the slots into `_infos` and binds the rows from it; a row click fills the prompt from that
 * copy and keeps the slot in `_promptSlot`, which the save and load handlers act on. Hiding the
 * prompt resets that number to -1, so the handlers do nothing without a chosen slot. What can be
 * saved is asked of the running `SaveManager` each time, and loading is passed on as an event.
 */
#include "persistence/saves/save_slots_panel.h"

#include "engine/locale/date_format.h"
#include "engine/locale/localization.h"
#include "engine/locale/number_format.h"
#include "engine/locale/text_format.h"
#include "frame/game_session.h"
#include "frame/loc.h"
#include "frame/localized_text.h"
#include "frame/panels/ui_focus.h"
#include "persistence/chinese_locale.h"
#include "persistence/saves/save_manager.h"
#include "persistence/saves/shift_capture.h"
#include "potatoes/economy/currency.h"

#include <algorithm>
#include <chrono>

namespace {

void SetButtonVisible(const Ref<Button>& button, bool visible) {
    if (Button* shown = button.Get()) shown->Owner().SetActive(visible);
}

// True for an empty string as well. The bytes are taken as unsigned because `std::isspace` is
// undefined for negative values, which UTF-8 bytes can be in a signed char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// A row's place in `rows` is its slot number, so reordering the rows would attach them to other
// saves. Every subscription goes into `_wiring`, because the handlers capture `this` and must be
// dropped before the panel is gone.
void SaveSlotsPanel::Wake() {
    UIPanel::Wake();
    _infos.assign(rows.size(), SaveSlotInfo{});
    for (size_t index = 0; index < rows.size(); ++index) {
        Button* row = rows[index] ? rows[index]->GetButton() : nullptr;
        const int32_t slot = static_cast<int32_t>(index);
        if (row) _wiring.Add(row->onClick.Subscribe([this, slot] { OnRowClicked(slot); }));
    }
    const auto wire = [this](const Ref<Button>& button, void (SaveSlotsPanel::*handler)()) {
        if (Button* target = button.Get())
            _wiring.Add(target->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    wire(backButton, &SaveSlotsPanel::Close);
    wire(cancelButton, &SaveSlotsPanel::HidePrompt);
    wire(loadButton, &SaveSlotsPanel::OnLoadClicked);
    wire(overwriteButton, &SaveSlotsPanel::OnSaveClicked);
    HidePrompt();
}

void SaveSlotsPanel::Destroyed() {
    _wiring.Clear();
    UIPanel::Destroyed();
}

void SaveSlotsPanel::OnShowStarted() {
    HidePrompt();
    Refresh();
}

void SaveSlotsPanel::OnHideStarted() { HidePrompt(); }

// Asking has a side effect: with the prompt up, the answer is no and the prompt closes, so a
// second request gets through.
bool SaveSlotsPanel::CanClose() {
    if (!PromptShown()) return true;
    HidePrompt();
    return false;
}

// While the prompt is up, its first visible button is offered, with load before save before
// cancel. Otherwise it is the first row that can be pressed, and the base class decides when there
// is none.
SceneObject* SaveSlotsPanel::FirstSelectedControl() const {
    if (PromptShown()) {
        for (const Ref<Button>* button : {&loadButton, &overwriteButton, &cancelButton}) {
            if (Button* shown = button->Get(); shown && shown->Owner().ActiveSelf()) return &shown->Owner();
        }
    }
    for (const Ref<SaveSlotRow>& row : rows) {
        if (Button* button = row ? row->GetButton() : nullptr; button && button->Interactable())
            return &button->Owner();
    }
    return UIPanel::FirstSelectedControl();
}

// The -1 is what makes `SaveSlotRow::Bind` hide the bar. A finished shift counts as full whatever
// progress was stored.
float SaveSlotsPanel::ProgressOf(const SaveSlotInfo& info) {
    if (!info.readable || !info.hasSummary) return -1;
    return info.summary.finished ? 1.0f : std::clamp(info.summary.progress, 0.0f, 1.0f);
}

void SaveSlotsPanel::Refresh() {
    SaveSlots slots = SaveManager::Slots();
    _infos.resize(rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        const int32_t slot = static_cast<int32_t>(index);
        SaveSlotInfo& info = _infos[index] = slots.Read(slot);
        if (SaveSlotRow* row = rows[index].Get()) {
            // A slot with a file stays clickable even when unreadable, and an empty one only when
            // it can be saved to. Without a save manager, empty rows are therefore disabled.
            row->Bind(DisplayName(info), Describe(info), DateOf(info), ProgressOf(info), info.exists || CanSave(slot));
            row->ShowShift(ShiftLine(info, questChain.Get()), BalanceOf(info));
        }
    }
    UIFocus::Refresh();
}

// The pointer leads into `_infos`, so it must not be kept across a `Refresh`, which resizes the
// list and overwrites its entries.
const SaveSlotInfo* SaveSlotsPanel::InfoOf(int32_t slot) const {
    return slot >= 0 && size_t(slot) < _infos.size() ? &_infos[size_t(slot)] : nullptr;
}

std::string SaveSlotsPanel::SlotName(int32_t slot) {
    if (slot == SaveSlots::Auto) return Loc::Named("saveslot.autosave", "自动存档");
    const FormatArg number[] = {slot};
    return TextFormat::Format(Loc::Named("saveslot.slot", "存档 {0}"), number, Localization::Main().Culture());
}

std::string SaveSlotsPanel::DisplayName(const SaveSlotInfo& info) {
    if (info.hasSummary && !IsBlank(info.summary.name)) return info.summary.name;
    return SlotName(info.slot);
}

// The order of the tests matters, since each line relies on the ones before it. A save without a
// summary gives an empty text; a progress of 0.46 gives 46 percent.
std::string SaveSlotsPanel::Describe(const SaveSlotInfo& info) {
    if (!info.exists) return Loc::Named("saveslot.empty", "空存档");
    if (!info.readable) return Loc::Named("saveslot.unreadable", "无法读取");
    if (!info.hasSummary) return {};
    if (info.summary.finished) return Loc::Named("saveslot.finished", "已完成");
    const double share = std::clamp(info.summary.progress, 0.0f, 1.0f);
    return NumberFormat::Format(share, "P0", Localization::Main().Culture());
}

std::string SaveSlotsPanel::ShiftLine(const SaveSlotInfo& info, const QuestChain* chain) {
    if (!info.readable || !info.hasSummary) return {};
    // Any stored value other than Hard's reads as normal duty.
    const bool hard = info.summary.difficulty == static_cast<uint8_t>(Difficulty::Hard);
    std::string line =
        hard ? Loc::Named("menu.difficulty.hard", "Hard duty") : Loc::Named("menu.difficulty.normal", "Normal duty");
    const int32_t count = chain ? chain->PageCount() : 0;
    const int32_t page = ShiftCapture::PageOfShare(info.summary.progress, count);
    // `chain` is used without a check below, which relies on `PageOfShare` answering below 0 for a
    // count of 0. Pages count from 0, so page 4 of 9 is shown as page 5.
    if (info.summary.finished || page < 0) return line;
    const FormatArg place[] = {page + 1, count};
    line +=
        " · " + TextFormat::Format(Loc::Named("quest.page", "Page {0} of {1}"), place, Localization::Main().Culture());
    if (const QuestDefinition* definition = chain->GetPage(page)) line += " · " + definition->Title();
    return line;
}

std::string SaveSlotsPanel::BalanceOf(const SaveSlotInfo& info) {
    return info.readable && info.hasSummary ? Currency::Plain(info.summary.currency) : std::string();
}

std::string SaveSlotsPanel::DateOf(const SaveSlotInfo& info) {
    if (!info.readable) return {};
    const auto time = std::chrono::time_point_cast<std::chrono::system_clock::duration>(info.savedAtUtc);
    return DateFormat::Format(time, "g", Localization::Main().Culture());
}

bool SaveSlotsPanel::CanSave(int32_t slot) {
    SaveManager* manager = SaveManager::Instance();
    return manager && manager->CanSaveToSlot(slot);
}

// Ignored while the panel is closed or a prompt is already up, so the chosen slot cannot change
// under an open prompt. The slot's data dates from the last `Refresh`, but whether it can be saved
// to is asked now.
void SaveSlotsPanel::OnRowClicked(int32_t slot) {
    const SaveSlotInfo* info = InfoOf(slot);
    if (!IsOpen() || !prompt || PromptShown() || !info) return;
    const bool canSave = CanSave(slot);
    if (!info->exists && !canSave) return;
    _promptSlot = slot;
    if (Text* title = promptTitle.Get()) title->SetText(DisplayName(*info));
    if (Text* message = promptMessage.Get()) message->SetText(Describe(*info));
    if (Text* shift = promptShift.Get()) {
        const std::string line = ShiftLine(*info, questChain.Get()), date = DateOf(*info);
        // The line break goes in only between two texts; when either is empty, the sum is just the
        // other one.
        shift->SetText(line.empty() || date.empty() ? line + date : line + "\n" + date);
        // An empty slot has no shift to tell of, and its card closes up around the message.
        shift->Owner().SetActive(!shift->GetText().empty());
    }
    // Loading is offered only if something listens to `LoadRequested`; without a listener the
    // button would do nothing.
    SetButtonVisible(loadButton, info->readable && _loadRequested.HandlerCount() > 0);
    SetButtonVisible(overwriteButton, canSave);
    if (Button* save = overwriteButton.Get(); save && canSave) {
        Text* label = save->Owner().GetComponentInChildren<Text>(true);
        // The localized text is switched off first, so that it does not compete with the label set
        // here.
        if (LocalizedText* localized = save->Owner().GetComponentInChildren<LocalizedText>(true))
            localized->SetEnabled(false);
        if (label)
            label->SetText(IsChineseLocale(Localization::Main().SelectedLocale()) ? "保存当前游戏"
                                                                                  : "Save current shift");
    }
    for (const Ref<Button>* unused : {&deleteButton, &confirmButton, &renameButton}) SetButtonVisible(*unused, false);
    SetButtonVisible(cancelButton, true);
    // The prompt must be active before the focus is refreshed, because `FirstSelectedControl`
    // offers its buttons only while it is shown.
    prompt->SetActive(true);
    SkinShownButtons();
    UIFocus::Refresh();
}

// Can be called at any time: the slot is forgotten even when no prompt is up. The focus is
// refreshed only while the panel is open, so a closing panel does not ask for it.
void SaveSlotsPanel::HidePrompt() {
    _promptSlot = -1;
    if (!PromptShown()) return;
    prompt->SetActive(false);
    if (IsOpen()) UIFocus::Refresh();
}

void SaveSlotsPanel::OnSaveClicked() {
    SaveManager* manager = SaveManager::Instance();
    if (_promptSlot < 0 || !manager) return;
    if (manager->SaveToSlot(_promptSlot)) {
        HidePrompt();
        Refresh();
        return;
    }
    // A refused save leaves the prompt and its slot as they are, so the player reads the reason
    // and can press the button again.
    if (Text* message = promptMessage.Get()) message->SetText(manager->SaveProblemText());
}

void SaveSlotsPanel::OnLoadClicked() {
    if (_loadRequested.HandlerCount() == 0 || _promptSlot < 0) return;
    // Copied because `HidePrompt` resets `_promptSlot` to -1 before the event is raised.
    const int32_t slot = _promptSlot;
    // The slot is read again, since its file may have changed after the list was filled. If it is
    // no longer readable, no event is raised and the prompt stays.
    if (!SaveManager::Slots().Read(slot).readable) return;
    HidePrompt();
    _loadRequested.Raise(slot);
}
