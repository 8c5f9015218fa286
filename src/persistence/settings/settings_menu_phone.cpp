// The settings menu as a phone shows it: the display rows give way to one block of large cards for the
// quality level and the frame limit with a summary of what is in force, rows and buttons grow for a
// thumb in a brown-and-brass palette, and the look-sensitivity row speaks of touch.
#include "persistence/settings/settings_menu.h"

#include "engine/locale/localization.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_hint.h"
#include "frame/localized_text.h"
#include "persistence/chinese_locale.h"
#include "persistence/settings/settings_service.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace {
// Builds and repaints the touch layout of the menu at run time, on top of the rows that the
// content supplies. BuildMobileGraphics puts a block of cards into the section that holds the
// quality stepper and notes which rows it replaces; StyleMobileSettings skips those rows, so it
// has to run afterwards. A tap on a card writes _pending and previews it, as the ordinary controls
// do, and RefreshMobileGraphics paints the cards from _pending. Texts made here are chosen by the
// selected locale at the moment they are set, so they must be refreshed when the language changes.
constexpr float BlockHeight = 344, TitleHeight = 38, CardsHeight = 72, SummaryHeight = 44;
constexpr float MinRowHeight = 64;

// True when the control sits on the row itself or anywhere below it. A null control is held by no
// row.
bool Holds(const SceneObject& row, const Component* control) {
    return control && (&control->Owner() == &row || control->Owner().IsChildOf(row));
}

std::vector<Text*> TextsUnder(const SceneObject& root) {
    std::vector<Text*> texts;
    root.GetComponentsInChildren(texts, true);
    return texts;
}
}  // namespace

// Compares addresses only. The set is filled by BuildMobileGraphics, so before that, or when it
// found no quality row, the answer is false for every row.
bool SettingsMenu::HiddenOnPhone(const SceneObject* row) const { return _hiddenOnPhone.contains(row); }

std::string SettingsMenu::MobileText(const std::string& english, const std::string& chinese) {
    return IsChineseLocale(Localization::Main().SelectedLocale()) ? chinese : english;
}

// Half cases go to the even number under the default rounding mode: 0.125 gives 12.5 and so 12,
// while 0.375 gives 37.5 and so 38.
int SettingsMenu::RenderScalePercent(float renderScale) { return int(std::nearbyint(renderScale * 100)); }

// Works on the first section with a row that holds the quality stepper, then returns. Without that
// stepper or such a row nothing is built, _summary stays null and RefreshMobileGraphics does
// nothing.
void SettingsMenu::BuildMobileGraphics() {
    if (!qualityDropdown) return;
    for (std::vector<Ref<SceneObject>>& section : _sections) {
        const auto quality = std::ranges::find_if(
            section, [&](const Ref<SceneObject>& row) { return row && Holds(*row, qualityDropdown.Get()); });
        if (quality == section.end()) continue;
        SceneObject& row = **quality;
        SceneObject& block = World::Current().CreateObject("Mobile Graphics", row.Parent());
        // Takes over the quality row's place among its siblings, so the block appears where that
        // row stood.
        block.SetSiblingIndex(row.SiblingIndex());
        block.AddComponent<UiBox>();
        Image& plate = block.AddComponent<Image>();
        plate.SetColor(MobileBlock);
        plate.raycastTarget = false;
        auto& column = block.AddComponent<VerticalLayoutGroup>();
        column.padding = {24, 16, 24, 16};
        column.spacing = 10;
        column.controlChildWidth = column.controlChildHeight = true;
        // The height is the sum of the parts: two titles of 38, two card rows of 72 and a summary
        // of 44 make 264, four gaps of 10 make 304, and 40 remains for the padding. Change one of
        // these and BlockHeight has to follow.
        block.AddComponent<LayoutHint>().preferredHeight = BlockHeight;
        // Every row of this section but the gamma row gives way to the block. This must run before
        // the block is inserted below: the block holds no gamma slider and would be marked as
        // hidden itself.
        for (const Ref<SceneObject>& each : section)
            if (each && !Holds(*each, gammaSlider.Get())) _hiddenOnPhone.insert(each.Get());
        // Makes the block a row of the section, at the same position as in the scene. The
        // insertion invalidates the iterator, which is not used again.
        section.insert(quality, Ref<SceneObject>(&block));
        _mobileBlock = &block;
        _qualityTitle = &MobileLabel(block, TitleHeight);
        AddMobileCards(block, _qualityCards, 3, true);
        _fpsTitle = &MobileLabel(block, TitleHeight);
        AddMobileCards(block, _fpsCards, int(SettingsService::FpsOptions.size()), false);
        _summary = &MobileLabel(block, SummaryHeight);
        // MobileLabel centres its text, which suits the cards; these three lines read from the
        // left instead.
        for (const Ref<Text>* left : {&_qualityTitle, &_fpsTitle, &_summary}) {
            (*left)->align = TextAlign::Left;
            (*left)->verticalAlign = TextVerticalAlign::Middle;
        }
        return;
    }
}

// A card's position is its meaning: for quality it indexes the service's level table, for the
// frame limit it is the FpsIndex itself. The count must therefore not exceed the table behind it.
void SettingsMenu::AddMobileCards(SceneObject& parent, std::vector<Ref<Button>>& cards, int count, bool quality) {
    SceneObject& row = World::Current().CreateObject("Options", &parent);
    row.AddComponent<UiBox>();
    auto& line = row.AddComponent<HorizontalLayoutGroup>();
    line.spacing = 14;
    line.controlChildWidth = line.controlChildHeight = true;
    row.AddComponent<LayoutHint>().preferredHeight = CardsHeight;
    for (int i = 0; i < count; ++i) {
        SceneObject& card = World::Current().CreateObject("Option", &row);
        card.AddComponent<UiBox>();
        // Equal flexible widths share the row evenly, whether it has three cards or another
        // number.
        card.AddComponent<LayoutHint>().flexibleWidth = 1;
        Image& face = card.AddComponent<Image>();
        Button& button = card.AddComponent<Button>();
        button.targetGraphic = &face;
        // The card's plate shows its choice; no state tints it.
        button.normalColor = button.highlightedColor = button.pressedColor = button.selectedColor = {1, 1, 1, 1};
        button.disabledColor = {1, 1, 1, 1};
        Text& label = MobileLabel(card, CardsHeight);
        // The card has no layout group to size its child, so the label is stretched over it
        // through its rect.
        label.Rect()->Stretch();
        _wiring.Add(button.onClick.Subscribe([this, i, quality] {
            if (quality) {
                _pending.QualityIndex = SettingsService::AndroidQualityLevels()[size_t(i)];
            } else {
                _pending.FpsIndex = i;
            }
            Preview();
        }));
        cards.emplace_back(&button);
    }
}

Text& SettingsMenu::MobileLabel(SceneObject& parent, float height) {
    SceneObject& object = World::Current().CreateObject("Label", &parent);
    object.AddComponent<UiBox>();
    Text& text = object.AddComponent<Text>();
    object.AddComponent<LayoutHint>().preferredHeight = height;
    // Borrows the font of the quality stepper's caption, so the new labels match the authored
    // rows; without a caption the text keeps its default font.
    if (const Text* caption = qualityDropdown ? qualityDropdown->caption.Get() : nullptr) text.SetFont(caption->font);
    text.SetFontSize(34);
    text.align = TextAlign::Center;
    text.verticalAlign = TextVerticalAlign::Middle;
    text.SetColor(MobileIvory);
    // The label lies over the card's face, so it must not take the touch meant for the button.
    text.raycastTarget = false;
    return text;
}

void SettingsMenu::RefreshMobileGraphics() {
    // The summary is the last part to be built, so once it exists the titles and cards do too.
    // RefreshControls calls this on every platform, and elsewhere it ends here.
    if (!_summary) return;
    const int choice = SettingsService::AndroidQualityChoice(_pending.QualityIndex);
    _qualityTitle->SetText(MobileText("Graphics quality", "画质档位"));
    _fpsTitle->SetText(MobileText("Frame limit", "帧率上限"));
    const std::pair<const char*, const char*> names[] = {
        {"Performance", "性能"}, {"Balanced", "均衡"}, {"Quality", "画质"}};
    for (size_t i = 0; i < _qualityCards.size(); ++i)
        if (Button* card = _qualityCards[i].Get())
            PaintMobileCard(*card, MobileText(names[i].first, names[i].second), int(i) == choice);
    const int last = int(SettingsService::FpsOptions.size()) - 1;
    // An index outside the list still marks a card: -1 marks the first, one past the end marks the
    // last. The record is not corrected.
    const int fps = std::clamp(_pending.FpsIndex, 0, last);
    for (size_t i = 0; i < _fpsCards.size(); ++i)
        if (Button* card = _fpsCards[i].Get())
            PaintMobileCard(*card, fmt::format("{} FPS", SettingsService::FpsOptions[i]), int(i) == fps);
    // The scale is read from the running renderer, whereas the frame limit comes from the pending
    // record. With no renderer the scale counts as 1, shown as 100%.
    const SceneRenderer* drawing = SceneRenderer::Current();
    const int percent =
        RenderScalePercent(drawing ? const_cast<SceneRenderer*>(drawing)->GetRenderer().Quality().renderScale : 1);
    _summary->SetText(MobileText("Current", "当前") +
                      fmt::format("   {} FPS    ·    ", SettingsService::FpsOptions[size_t(fps)]) +
                      MobileText("Render scale", "渲染精度") + fmt::format("  {}%", percent));
}

void SettingsMenu::PaintMobileCard(Button& card, const std::string& caption, bool selected) {
    if (Text* label = card.Owner().GetComponentInChildren<Text>(true)) {
        label->SetText(caption);
        label->SetColor(selected ? MobileInk : MobileIvory);
    }
    if (Graphic* plate = card.targetGraphic.Get()) plate->SetColor(selected ? MobileBrass : MobileCard);
}

// Only sets the tab colours; the tabs are not repainted here.
void SettingsMenu::StyleMobileSettings() {
    tabActiveColor = MobileBrass;
    tabInactiveColor = MobileInactiveTab;
    tabActiveTextColor = MobileInk;
    tabInactiveTextColor = MobileIvory;
    for (const Ref<Button>& tab : tabButtons) EnlargeMobileButton(tab.Get(), 36);
    for (const Ref<Button>* footer : {&exitButton, &saveButton, &revertButton, &resetDefaultsButton, &resetTabButton})
        EnlargeMobileButton(footer->Get(), 33);
    if (LayoutGroup* rows =
            scrollRect && scrollRect->content ? scrollRect->content->GetComponent<VerticalLayoutGroup>() : nullptr)
        rows->spacing = 10;
    for (const std::vector<Ref<SceneObject>>& section : _sections) {
        for (const Ref<SceneObject>& row : section) {
            // Rows with nothing to select, such as plain headings, keep their size. The card block
            // would come through unchanged: the larger of 344 and 64 is 344, and its labels at 34
            // lie above the range enlarged below.
            if (!row || HiddenOnPhone(row.Get()) || !row->GetComponentInChildren<Selectable>(true)) continue;
            LayoutHint* element = row->GetComponent<LayoutHint>();
            if (!element) element = &row->AddComponent<LayoutHint>();
            // Raises low rows and leaves tall ones: 48 becomes 64, 80 stays 80.
            element->preferredHeight = std::max(element->preferredHeight, MinRowHeight);
            for (Text* text : TextsUnder(*row)) {
                // Sizes from 18 up to but not including 32 become 32, so 24 grows while a 16 or a
                // 40 is left as it is.
                if (text->fontSize < 18 || text->fontSize >= 32) continue;
                text->SetFontSize(32);
                text->SetAutoSize(29, std::max(text->maxSize, 32.0f));
            }
        }
    }
}

void SettingsMenu::EnlargeMobileButton(Button* button, float fontSize) {
    Text* label = button ? button->Owner().GetComponentInChildren<Text>(true) : nullptr;
    if (!label) return;
    label->SetFontSize(fontSize);
    // The lower bound must not pass the upper one. A size of 36 gives a range of 30 to 36; a size
    // of 28 would give 28 to 28.
    label->minSize = std::min(fontSize, 30.0f);
    label->maxSize = fontSize;
    // The two bounds are written as plain fields, so the label has to be told that it changed.
    label->SetDirty();
}

// Finds the first text bound to the mouse sensitivity key and takes it over for the touch wording.
void SettingsMenu::BindMobileSensitivityLabel() {
    std::vector<LocalizedText*> binders;
    Owner().GetComponentsInChildren(binders, true);
    for (LocalizedText* binder : binders) {
        // A binder may name its text or simply sit on the same object as it.
        Text* text = binder->text ? binder->text.Get() : binder->Owner().GetComponent<Text>();
        if (binder->entry.key != "settings.mouse_sensitivity" || !text) continue;
        // Left enabled, the binder could write the mouse wording back. With it off, a language
        // change reaches this label only through RefreshMobileSensitivityLabel.
        binder->SetEnabled(false);
        _touchLookLabel = text;
        RefreshMobileSensitivityLabel();
        return;
    }
}

void SettingsMenu::RefreshMobileSensitivityLabel() {
    if (Text* label = _touchLookLabel.Get()) label->SetText(MobileText("Touch Look Sensitivity", "触屏视角灵敏度"));
}
