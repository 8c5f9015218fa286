// The settings menu's controls: which record field each one writes, the option lists of its steppers,
// and the two walks over the controls (showing the pending record, and resetting the visible tab).
#include "persistence/settings/settings_menu.h"

#include "engine/locale/localization.h"
#include "frame/game_session.h"
#include "frame/loc.h"
#include "persistence/settings/settings_service.h"

#include <fmt/format.h>
#include <algorithm>

namespace {
// Ties the menu's controls to the pending record, in both directions. Tables of member pointers
// pair a control with a record field, so binding, showing and resetting loop over the same pairs
// instead of naming each setting again. BuildOptionLists gives the steppers their choices; from
// then on a player's change travels from the control into _pending and on to Preview, while
// RefreshControls carries _pending back to the controls. Settings whose shown value can differ
// from the stored one, or whose change does more than store it, are handled outside the tables. A
// control that is not assigned is skipped.
template <typename Control, typename Value>
struct Binding {
    Ref<Control> SettingsMenu::*control;
    Value GameSettings::*field;
};

// The plain controls, in the order in which Reset Tab walks them. The quality and language steppers,
// the strictness slider and the HUD size slider have rules of their own and are bound apart.
constexpr Binding<Slider, float> Sliders[] = {
    {&SettingsMenu::crosshairSizeSlider, &GameSettings::CrosshairSize},
    {&SettingsMenu::subtitleSizeSlider, &GameSettings::SubtitleSize},
    {&SettingsMenu::subtitleBackgroundSlider, &GameSettings::SubtitleBackground},
    {&SettingsMenu::gammaSlider, &GameSettings::Gamma},
    {&SettingsMenu::mouseSensitivitySlider, &GameSettings::MouseSensitivity},
    {&SettingsMenu::gamepadSensitivitySlider, &GameSettings::GamepadSensitivity},
    {&SettingsMenu::fovSlider, &GameSettings::Fov},
    {&SettingsMenu::cameraSmoothingSlider, &GameSettings::CameraSmoothing},
    {&SettingsMenu::masterVolumeSlider, &GameSettings::MasterVolume},
    {&SettingsMenu::musicVolumeSlider, &GameSettings::MusicVolume},
    {&SettingsMenu::sfxVolumeSlider, &GameSettings::SfxVolume},
    {&SettingsMenu::ambientVolumeSlider, &GameSettings::AmbientVolume},
    {&SettingsMenu::voiceVolumeSlider, &GameSettings::VoiceVolume},
};
constexpr Binding<Toggle, bool> Toggles[] = {
    {&SettingsMenu::peelHudToggle, &GameSettings::PeelHud},
    {&SettingsMenu::reduceFlashingToggle, &GameSettings::ReduceFlashing},
    {&SettingsMenu::vsyncToggle, &GameSettings::VSync},
    {&SettingsMenu::inputHintsToggle, &GameSettings::InputHints},
    {&SettingsMenu::invertYToggle, &GameSettings::InvertY},
};
// The stepper's number is stored unchanged, so each field here is an index into the list that
// BuildOptionLists makes for that stepper.
constexpr Binding<OptionStepper, int32_t> Steppers[] = {
    {&SettingsMenu::crosshairColorDropdown, &GameSettings::CrosshairColor},
    {&SettingsMenu::crosshairShapeDropdown, &GameSettings::CrosshairShape},
    {&SettingsMenu::cameraShakeDropdown, &GameSettings::CameraShake},
    {&SettingsMenu::fpsDropdown, &GameSettings::FpsIndex},
};
// Kept apart from Steppers because ResetTab does not walk this table: resolution and window mode
// keep their pending values when a tab is reset. Binding and refreshing treat both tables alike.
constexpr Binding<OptionStepper, int32_t> DisplaySteppers[] = {
    {&SettingsMenu::resolutionDropdown, &GameSettings::ResolutionIndex},
    {&SettingsMenu::windowModeDropdown, &GameSettings::WindowMode},
};

/// Present, active in the scene, enabled and interactable: a control the player can see and use.
bool Visible(const Selectable* control) { return control && control->IsActiveAndEnabled() && control->Interactable(); }

// The order of the keys gives the stored number its meaning, so reordering or inserting a key
// changes what existing records select. The text is looked up under prefix plus key:
// "settings.window_mode." and "borderless" give "settings.window_mode.borderless", which is choice
// 1.
std::vector<std::string> Labels(const std::string& prefix, std::initializer_list<const char*> keys) {
    std::vector<std::string> labels;
    for (const char* key : keys) labels.push_back(Loc::Named(prefix + key, key));
    return labels;
}

/// A language by its own name, from its own table; its code when the table does not name it.
std::string LanguageName(const std::string& code) {
    const StringTable* table = Localization::Main().FindTable(Loc::UITable, code);
    const std::string* name = table ? table->Find("language.self") : nullptr;
    // An entry that exists but is empty counts as missing; otherwise the stepper would offer a
    // blank choice.
    return name && !name->empty() ? *name : code;
}
}  // namespace

// Without a service nothing is touched. The lists can be built again while the menu is open, so
// this method changes choices and interactability but leaves _pending as it is.
void SettingsMenu::BuildOptionLists() {
    SettingsService* service = _service.Get();
    if (!service) return;
    const auto fill = [](const Ref<OptionStepper>& stepper, std::vector<std::string> options) {
        if (OptionStepper* target = stepper.Get()) target->SetOptions(std::move(options));
    };
    // These three lists follow the order of the service's own lists, because ResolutionIndex,
    // FpsIndex and LocaleIndex are positions in them. Skipping or sorting an entry here would make
    // the stepper select a different one from the one it names.
    std::vector<std::string> resolutions, fps, languages;
    for (IVec2 size : service->Resolutions()) resolutions.push_back(fmt::format("{} × {}", size.x, size.y));
    for (int rate : SettingsService::FpsOptions)
        fps.push_back(rate <= 0 ? Loc::Named("settings.fps.unlimited", "Unlimited") : std::to_string(rate));
    for (const std::string& code : service->Locales()) languages.push_back(LanguageName(code));
    fill(resolutionDropdown, std::move(resolutions));
    fill(windowModeDropdown, Labels("settings.window_mode.", {"fullscreen", "borderless", "windowed"}));
    // Three names, matching the 0 to 2 range to which BindControls clamps this stepper's value
    // before it looks up the quality level.
    fill(qualityDropdown, {"Performance", "Balanced", "Quality"});
    fill(fpsDropdown, std::move(fps));
    fill(languageDropdown, std::move(languages));
    fill(crosshairColorDropdown, Labels("settings.crosshair_color.", {"white", "yellow", "cyan", "magenta", "orange"}));
    fill(crosshairShapeDropdown, Labels("settings.crosshair_shape.", {"square", "circle"}));
    fill(cameraShakeDropdown, Labels("settings.camera_shake.", {"off", "reduced", "full"}));
    // When launch options fix the display, the two steppers still show their values but cannot be
    // used.
    for (const Ref<OptionStepper>* display : {&resolutionDropdown, &windowModeDropdown})
        if (OptionStepper* target = display->Get()) target->SetInteractable(!service->DisplayLockedByLaunchOptions());
    // The toggle still shows the record's value, but Visible rejects it from here on, so ResetTab
    // leaves VSync alone although it stands in the Toggles table.
    if (Toggle* vsync = vsyncToggle.Get()) vsync->SetInteractable(false);
    // With new lists in place, an open menu has to select the pending choices in them again.
    if (IsOpen()) RefreshControls();
}

// Subscribes the handlers and keeps them in _wiring. A second call on top of the first would add a
// second set, and one click or change would then run its handler twice.
void SettingsMenu::BindControls() {
    // The write comes first and Preview second, so the preview already works on the new value.
    const auto wire = [this](auto& event, auto write) {
        _wiring.Add(event.Subscribe([this, write](auto value) {
            write(value);
            Preview();
        }));
    };
    if (Button* exit = exitButton.Get()) _wiring.Add(exit->onClick.Subscribe([this] { Close(); }));
    for (auto [button, handler] : {std::pair{&saveButton, &SettingsMenu::Save},
                                   {&revertButton, &SettingsMenu::Revert},
                                   {&resetDefaultsButton, &SettingsMenu::ResetToDefaults},
                                   {&resetTabButton, &SettingsMenu::ResetTab}})
        if (Button* target = button->Get())
            _wiring.Add(target->onClick.Subscribe([this, handler = handler] { (this->*handler)(); }));
    // Both are needed: the handler uses the prompt without a check of its own. The button only
    // opens the prompt and switches nothing itself.
    if (switchToNormalButton && difficultyPrompt)
        _wiring.Add(switchToNormalButton->onClick.Subscribe([this] { difficultyPrompt->Show(0); }));
    for (const auto& [control, field] : DisplaySteppers)
        if (OptionStepper* c = (this->*control).Get())
            wire(c->onValueChanged, [this, f = field](int v) { _pending.*f = v; });
    for (const auto& [control, field] : Steppers)
        if (OptionStepper* c = (this->*control).Get())
            wire(c->onValueChanged, [this, f = field](int v) { _pending.*f = v; });
    for (const auto& [control, field] : Sliders)
        if (Slider* c = (this->*control).Get())
            wire(c->onValueChanged, [this, f = field](float v) { _pending.*f = v; });
    for (const auto& [control, field] : Toggles)
        if (Toggle* c = (this->*control).Get()) wire(c->onValueChanged, [this, f = field](bool v) { _pending.*f = v; });
    if (OptionStepper* quality = qualityDropdown.Get())
        wire(quality->onValueChanged, [this](int i) {
            // The record stores a quality level, not the stepper's position, so the position is
            // translated through the service's table. The clamp keeps the lookup within the first
            // three entries: a value of 5 is read as 2.
            _pending.QualityIndex = SettingsService::AndroidQualityLevels()[size_t(std::clamp(i, 0, 2))];
        });
    if (OptionStepper* language = languageDropdown.Get())
        wire(language->onValueChanged, [this](int i) { _pending.LocaleIndex = i; });
    if (Slider* strictness = peelStrictnessSlider.Get())
        wire(strictness->onValueChanged, [this](float v) { _pending.PeelStrictness = v; });
    if (Slider* hud = hudScaleSlider.Get())
        wire(hud->onValueChanged, [this](float v) {
            // The HUD size is also handed straight to HudSettings, a step the table-bound sliders
            // do not have.
            _pending.HudScale = v;
            HudSettings::SetScale(v);
        });
}

// Shows the pending record without changing it, so any method that writes _pending directly has to
// call this for the controls to follow.
void SettingsMenu::RefreshControls() {
    for (const auto& [control, field] : DisplaySteppers)
        if (OptionStepper* c = (this->*control).Get()) c->SetValue(_pending.*field, false);
    // The reverse of the lookup in BindControls: the stored level is turned back into a stepper
    // position.
    if (OptionStepper* quality = qualityDropdown.Get())
        quality->SetValue(SettingsService::AndroidQualityChoice(_pending.QualityIndex), false);
    RefreshMobileGraphics();
    // A negative index has no entry in the list, so the first language is shown for it; the record
    // keeps the negative value.
    if (OptionStepper* language = languageDropdown.Get()) language->SetValue(std::max(0, _pending.LocaleIndex), false);
    for (const auto& [control, field] : Steppers)
        if (OptionStepper* c = (this->*control).Get()) c->SetValue(_pending.*field, false);
    for (const auto& [control, field] : Sliders)
        if (Slider* c = (this->*control).Get()) c->SetValue(_pending.*field, false);
    for (const auto& [control, field] : Toggles)
        if (Toggle* c = (this->*control).Get()) c->SetIsOn(_pending.*field, false);
    if (Slider* hud = hudScaleSlider.Get()) hud->SetValue(_pending.HudScale, false);
    // While the difficulty allows no peel forgiveness the slider shows 2 whatever the record
    // holds. The player's own value stays in _pending and is shown again once that rule is off.
    if (Slider* strictness = peelStrictnessSlider.Get())
        strictness->SetValue(GameDifficulty::NoPeelForgiveness() ? 2.0f : _pending.PeelStrictness, false);
    RefreshButtons();
}

// The visible tab is not looked up by its index: a control's field is reset if the player can see
// and use that control now. Settings on hidden tabs, and locked or hidden controls, therefore keep
// their pending values.
void SettingsMenu::ResetTab() {
    SettingsService* service = _service.Get();
    if (!service || _sections.empty()) return;
    const GameSettings defaults = service->DefaultsFrom(_pending);
    if (Visible(languageDropdown.Get())) _pending.LocaleIndex = defaults.LocaleIndex;
    if (Visible(hudScaleSlider.Get())) _pending.HudScale = defaults.HudScale;
    if (Visible(peelStrictnessSlider.Get())) _pending.PeelStrictness = defaults.PeelStrictness;
    // Copies the stored level from record to record, so no translation to a stepper position is
    // needed here.
    if (Visible(qualityDropdown.Get())) _pending.QualityIndex = defaults.QualityIndex;
    for (const auto& [control, field] : Steppers)
        if (Visible((this->*control).Get())) _pending.*field = defaults.*field;
    for (const auto& [control, field] : Sliders)
        if (Visible((this->*control).Get())) _pending.*field = defaults.*field;
    for (const auto& [control, field] : Toggles)
        if (Visible((this->*control).Get())) _pending.*field = defaults.*field;
    // The fields were written without going through the controls, so neither the preview nor the
    // display has followed yet; both are brought up to date here.
    Preview();
    RefreshControls();
}
