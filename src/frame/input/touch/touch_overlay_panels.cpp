/*
 * Builds the help and journal panels once, then switches them on and off and refills their text.
 * Build must run before the Show, Refresh and SetLanguage calls, which rely on the pointers it
 * sets. Clicks do not switch a panel directly; they run the callbacks in Actions. Captions are
 * handed to TouchLabels, while the two long texts are set here: the help by SetLanguage, the
 * journal by RefreshJournal from the current page of TouchShiftLink.
 */
#include "frame/input/touch/touch_overlay_panels.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/input/touch/touch_labels.h"
#include "frame/input/touch/touch_layout_store.h"
#include "frame/input/touch/touch_ui_parts.h"
#include "frame/input/touch/touch_visual_style.h"
#include "frame/panels/paper_ui.h"

#include <algorithm>

namespace {
constexpr std::string_view HelpEnglish =
    "Touch controls\n\nUse Move to walk. Swipe free space to look. Tap Jump to jump. Tap Crouch to toggle stance.\n"
    "Tap Bucket or Hand to switch tools.\n"
    "Hand: Tap Pull to carry the potato. Tap again to stop pulling. Aim at the chute with another finger, lift it, "
    "then tap Throw.\n"
    "Drop: Enable Pull to support the potato and swipe free space to aim at the drop spot. Lift the aiming finger, "
    "then tap Drop. It releases the selected kind first, or the other kind if none is held.\n"
    "Bucket: Hold Scoop to collect raw potatoes. Aim at the raw bin, then tap Pour.\n"
    "Peeling: Swipe directly across the potato to peel. Push and hold the Rotate stick to turn continuously, or "
    "swipe free space with another finger while peeling.\nTap Exit when finished.";
constexpr std::string_view HelpChinese =
    "触屏操作\n\n用移动摇杆走路，在空白区滑动转动视角，点「跳跃」起跳，点「蹲下」切换站立与蹲姿。\n"
    "点「换桶」或「换手」切换工具。\n"
    "手部：点「吸附」托住净薯，再点一次关闭吸附。另一指在空白区滑动瞄准滑道，抬起后点「投掷」。\n"
    "放下：开启吸附托住土豆，在空白区滑动对准落点。抬起瞄准手指再点「放下」，优先放对应种类；没有该类时会放另一类。\n"
    "桶：按住「按住收集」装入生薯，对准生薯箱后点「倒入」。\n"
    "削皮：直接在土豆表面划动削皮。拨动并按住旋转摇杆可以持续换面，也可边削皮边用另一指滑动空白区换面。\n"
    "结束削皮时点「离开」。";

/// The strips around the safe area, in fractions of it: each reaches a whole safe area's width or height
/// beyond its edge, farther than any notch or rounded corner, and none overlaps another or the panel.
constexpr UiRect Margins[] = {{-1, -1, 1, 3}, {1, -1, 1, 3}, {0, -1, 1, 1}, {0, 1, 1, 1}};

// Returns the panel's own object, to which the callers attach text and buttons. The strips are its
// children, so one SetActive on it shows or hides the whole veil.
SceneObject& Panel(SceneObject& safeArea, const char* name, float alpha) {
    Image& panel = TouchUiParts::AddImage(safeArea, name, nullptr);
    panel.Rect()->Stretch();
    const Color shade{0.12f, 0.095f, 0.07f, alpha};
    panel.SetColor(shade);
    panel.raycastTarget = true;  // a panel takes the touches that would reach the controls behind it
    // The panel keeps its text clear of the notch, but its veil covers the whole screen.
    for (const UiRect& margin : Margins) {
        Image& strip = TouchUiParts::AddImage(panel.Owner(), "Veil", nullptr);
        strip.Rect()->SetRegion(margin);
        strip.SetColor(shade);
        strip.raycastTarget = true;
    }
    return panel.Owner();
}

// True for an empty string too. The unsigned char parameter matters: std::isspace is undefined for
// negative values other than EOF, which the bytes of Chinese text in UTF-8 would be where char is
// signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void TouchOverlayPanels::Build(SceneObject& controls, SceneObject& safeArea, std::shared_ptr<Sprite> capsule,
                               TouchLabels& labels, const Actions& actions, bool paper) {
    // Each MakeCapsuleButton call points label at the new button's text, so a caption must be
    // styled and registered before the next call.
    Text* label = nullptr;
    // The button stands under controls, so it disappears with them, and it takes the same
    // HelpRegion that TouchLayoutStore::CanPlace keeps clear; changing the constant moves both.
    auto& help = TouchUiParts::MakeCapsuleButton(controls, "Touch Help", TouchLayoutStore::HelpRegion, capsule,
                                                 actions.openHelp, label, _clicks);
    _helpButton = &help.Owner();
    label->SetBold(true);
    label->Rect()->SetRegion({0.28f, 0.08f, 0.68f, 0.84f});
    labels.Add(*label, "Controls", "操作指南");
    Image& glyph = TouchUiParts::AddImage(help.Owner(), "Help", nullptr);
    TouchVisualStyle::SetGlyph(glyph, TouchGlyph::Help);
    glyph.Rect()->SetRegion({0.09f, 0.18f, 0.2f, 0.64f});
    _helpPanel = &Panel(safeArea, "Touch Instructions", 0.96f);
    _helpText = &TouchUiParts::MakeDetail(*_helpPanel, "Control instructions", 0.21f, 0.92f, 25, "");
    TouchUiParts::MakeCapsuleButton(*_helpPanel, "Close Touch Help", {0.4f, 0.06f, 0.2f, 0.11f}, capsule, actions.close,
                                    label, _clicks);
    labels.Add(*label, "Close", "关闭");
    TouchUiParts::MakeCapsuleButton(*_helpPanel, "Edit Touch Layout", {0.63f, 0.06f, 0.22f, 0.11f}, capsule,
                                    actions.beginEdit, label, _clicks);
    labels.Add(*label, "Edit layout", "编辑布局");
    if (paper) {
        BuildPaperJournal(safeArea, labels, actions);
    } else {
        BuildTouchJournal(safeArea, capsule, labels, actions);
    }
    // Comes last because the journal panel exists only once one of the two builders has run.
    _helpPanel->SetActive(false);
    _journalPanel->SetActive(false);
}

void TouchOverlayPanels::BuildTouchJournal(SceneObject& safeArea, std::shared_ptr<Sprite> capsule, TouchLabels& labels,
                                           const Actions& actions) {
    _journalPanel = &Panel(safeArea, "Touch Quest Journal", 0.97f);
    _journalText = &TouchUiParts::MakeDetail(*_journalPanel, "Current quest", 0, 1, 33, "");
    // Replaces the placement given by MakeDetail. The text starts at 0.23 of the height, above the
    // Close button, which ends at 0.06 + 0.11 = 0.17.
    _journalText->Rect()->SetRegion({0.17f, 0.23f, 0.66f, 0.65f});
    _journalText->align = TextAlign::Left;
    _journalText->verticalAlign = TextVerticalAlign::Top;
    Text* label = nullptr;
    TouchUiParts::MakeCapsuleButton(*_journalPanel, "Close Journal", {0.4f, 0.06f, 0.2f, 0.11f}, std::move(capsule),
                                    actions.close, label, _clicks);
    labels.Add(*label, "Close", "关闭");
}

void TouchOverlayPanels::BuildPaperJournal(SceneObject& safeArea, TouchLabels& labels, const Actions& actions) {
    _journalPanel = &PaperUI::MakePlate(safeArea, "Touch Quest Journal", {0, 0, 1, 1}, PaperUI::Veil, true).Owner();
    SceneObject& sheet = PaperUI::MakeSheet(*_journalPanel, "Sheet", {0.2f, 0.1f, 0.6f, 0.8f}, "ui/sheet").Owner();
    // Fractions of the sheet, not of the plate behind it: the text's lower edge at 0.25 lies at
    // 0.1 + 0.25 * 0.8 = 0.3 of the plate's height.
    _journalText = &PaperUI::MakeText(sheet, "Current quest", {0.08f, 0.25f, 0.84f, 0.67f}, 28, false);
    _journalText->verticalAlign = TextVerticalAlign::Top;
    Button& close = PaperUI::MakeButton(sheet, "Close Journal", {0.36f, 0.07f, 0.28f, 0.11f});
    // MakeButton is given no callback, unlike MakeCapsuleButton, so the click is connected here
    // and kept in _clicks with the others.
    _clicks.Add(close.onClick.Subscribe(actions.close));
    if (Text* label = PaperUI::LabelOf(close)) labels.Add(*label, "Close", "关闭");
}

// This query and the next may be asked before Build and then answer false.
bool TouchOverlayPanels::HelpOpen() const { return _helpPanel && _helpPanel->ActiveSelf(); }
bool TouchOverlayPanels::JournalOpen() const { return _journalPanel && _journalPanel->ActiveSelf(); }

void TouchOverlayPanels::ShowHelp(bool shown) { _helpPanel->SetActive(shown); }

void TouchOverlayPanels::ShowJournal(bool shown, bool chinese) {
    // Filled before it is shown, so that the panel does not appear with the page of an earlier
    // opening.
    if (shown) RefreshJournal(chinese);
    _journalPanel->SetActive(shown);
}

// Reads the page at the moment of the call; while the journal stays open, a new page or language
// appears only through another call.
void TouchOverlayPanels::RefreshJournal(bool chinese) {
    _journalText->SetText(Journal(TouchShiftLink::Current().ActivePage(), chinese));
}

void TouchOverlayPanels::SetLanguage(bool chinese) { _helpText->SetText(std::string(Help(chinese))); }

std::string_view TouchOverlayPanels::Help(bool chinese) { return chinese ? HelpChinese : HelpEnglish; }

std::string TouchOverlayPanels::Journal(const std::optional<TouchJournalPage>& page, bool chinese) {
    std::string text = chinese ? "<b>任务日志</b>" : "<b>Quest journal</b>";
    if (!page) return text + "\n\n" + (chinese ? "当前没有任务。" : "No active quest.");
    // The index counts from 0: index 0 with count 3 prints as 1/3.
    text += "\n\n<b>" + page->title + "</b>  " + std::to_string(page->index + 1) + "/" + std::to_string(page->count);
    if (!IsBlank(page->flavor)) text += "\n" + page->flavor;
    // Together with the line break that starts each objective, this leaves one blank line above
    // the list.
    text += "\n";
    for (const TouchJournalPage::Objective& objective : page->objectives)
        text += std::string("\n") + (objective.done ? "✓  " : "–  ") + objective.label;
    return text;
}
