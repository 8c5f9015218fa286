/*
 * Keeps the one record of settings in force and pushes it to the window, renderer, mixer,
 * language, option holders and players. Waking claims the single instance, sets up the brightness
 * and potato post-processing, loads the stored record and sends it through Apply. Apply changes
 * the running game without storing anything, while Save stores without applying, so a caller that
 * wants both must call both. While the display is locked, which it is from waking on, both keep
 * the previous resolution and window mode in the record.
 */
#include "persistence/settings/settings_service.h"

#include "carving/peel_settings.h"
#include "engine/audio/audio_mixer_volumes.h"
#include "engine/audio/scene_audio.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/locale/localization.h"
#include "engine/render/quality_level.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "frame/player/player_settings.h"
#include "persistence/settings/input_bindings.h"
#include "persistence/settings/input_hint_settings.h"
#include "persistence/settings/potato_post_process.h"
#include "persistence/settings/screen_gamma.h"
#include "persistence/settings/settings_store.h"

#include <algorithm>

namespace {
Window* GameWindow() { return Application::Current() ? Application::Current()->GetWindow() : nullptr; }

// Without a window this gives the defaults of ScreenState, 1280 by 720 and windowed, so start-up
// still has a size to list and a mode to fall back on.
ScreenState CurrentScreen() {
    const Window* window = GameWindow();
    if (!window) return {};
    return {window->Size(), window->IsFullscreen() ? WindowMode::Borderless : WindowMode::Windowed};
}

// Does nothing while there is no scene audio. Six mixer parameters are fed from five settings,
// because the mystery parameter follows the music volume.
void ApplyVolumes(const GameSettings& s) {
    SceneAudio* audio = SceneAudio::Current();
    if (!audio) return;
    AudioMixer* mixer = &audio->System().Mixer();
    using V = AudioMixerVolumes;
    for (auto [parameter, linear] : {std::pair{V::MasterParam, s.MasterVolume},
                                     {V::MusicParam, s.MusicVolume},
                                     {V::SfxParam, s.SfxVolume},
                                     {V::AmbientParam, s.AmbientVolume},
                                     {V::VoiceParam, s.VoiceVolume},
                                     {V::MysteryParam, s.MusicVolume}})
        V::Set(mixer, parameter, linear);
}

// The values are matched by position, so their order must be that of PlayerSettings; swapping the
// two sensitivities would still compile.
PlayerSettings ForPlayers(const GameSettings& s) {
    return {s.MouseSensitivity, s.GamepadSensitivity, s.InvertY, s.CameraSmoothing, s.Fov};
}
}  // namespace

void SettingsService::Wake() {
    SettingsService* live = s_instance.Get();
    // A second instance destroys its owner and stops here, before it touches the shared passes or
    // the record of the live one.
    if (live && live != this) {
        World::Current().Destroy(Owner());
        return;
    }
    s_instance = this;
    _displayLocked = true;
    // Both passes are set up before Apply runs below, since Apply sets the gamma value and
    // switches the potato pass on or off.
    ScreenGamma::Init(gammaShader);
    PotatoPostProcess::Init(&Owner());
    // Gives index 0 a real entry, so the index that Load clamps to this list can be looked up.
    if (_resolutions.empty()) _resolutions.push_back(CurrentScreen().size);
    // The locales must be filled in before Load, which turns the stored language code into an
    // index into them.
    if (!Localization::Main().AvailableLocales().empty()) LocalesReady();
    _current = SettingsStore::Load(_resolutions, _locales, CurrentScreen());
    Apply(_current, true);
}

void SettingsService::Destroyed() {
    // A duplicate removed in Wake never became the instance, so it must not shut down what the
    // live one still uses.
    if (s_instance.Get() != this) return;
    ScreenGamma::Shutdown();
    PotatoPostProcess::Shutdown();
    PlayerSettingsFeed::Withdraw();
    s_instance.Reset();
}

// During Wake this runs before the stored record is loaded, so a listener that reads Current()
// from OnLocalesReady finds the language resolved but the other fields not yet loaded.
void SettingsService::LocalesReady() {
    _locales = Localization::Main().AvailableLocales();
    _current.LocaleIndex = SettingsStore::ResolveLocaleIndex(_locales);
    if (_current.LocaleIndex >= 0)
        Log::Info("[Settings] Startup locale '{}' (OS language {}).", _locales[size_t(_current.LocaleIndex)],
                  Application::SystemLanguage());
    ApplyLocale(_current.LocaleIndex);
    _onLocalesReady.Raise();
}

void SettingsService::Apply(const GameSettings& s, bool includeDisplay) {
    // A display that is not applied stays as it is in force, so the record does not claim otherwise.
    const GameSettings old = _current;
    // The whole record is taken first and the two display fields are put back afterwards from the
    // copy, so each new setting is carried over without being named here.
    _current = s;
    if (includeDisplay) ApplyDisplay(s);
    if (!includeDisplay || _displayLocked)
        _current.ResolutionIndex = old.ResolutionIndex, _current.WindowMode = old.WindowMode;
    ApplyQuality(s.QualityIndex);
    ApplyVSync(s.VSync);
    ApplyFpsLimit(s.FpsIndex);
    ScreenGamma::SetValue(s.Gamma);
    ApplyVolumes(s);
    ApplyLocale(s.LocaleIndex);
    ApplyHolders(s);
    PlayerSettingsFeed::Publish(ForPlayers(s));
    // Listeners get a copy, so one that calls Apply or SetCurrent in its handler does not change
    // the record the remaining listeners receive.
    const GameSettings applied = _current;
    _onApplied.Raise(applied);
}

// These settings go to static holders that other code reads. Crosshair shape and camera shake are
// plain integers in the record and become their enums here.
void SettingsService::ApplyHolders(const GameSettings& s) {
    InputHintSettings::SetEnabled(s.InputHints);
    HudSettings::SetScale(s.HudScale);
    HudSettings::SetPeelHud(s.PeelHud);
    HudSettings::SetCrosshairColor(s.CrosshairColor);
    HudSettings::SetCrosshairSize(s.CrosshairSize);
    HudSettings::SetCrosshairShape(static_cast<CrosshairShape>(s.CrosshairShape));
    PeelSettings::SetStrictness(s.PeelStrictness);
    InputBindings::Apply(s.BindingOverrides);
    ComfortSettings::SetCameraShake(static_cast<CameraShakeLevel>(s.CameraShake));
    ComfortSettings::SetReduceFlashing(s.ReduceFlashing);
    ComfortSettings::SetSubtitleSize(s.SubtitleSize);
    ComfortSettings::SetSubtitleBackground(s.SubtitleBackground);
}

void SettingsService::Save(const GameSettings& s, bool includeDisplay) {
    // The store and the record follow the same flag: if the display keys are not written, the
    // record keeps the old display too.
    const bool storeDisplay = includeDisplay && !_displayLocked;
    SettingsStore::Save(s, storeDisplay, _locales);
    const GameSettings old = _current;
    _current = s;
    if (storeDisplay) return;
    _current.ResolutionIndex = old.ResolutionIndex;
    _current.WindowMode = old.WindowMode;
}

// The display and the language are carried over from the given record, and the frame rate goes
// back to index 0, which is 30 frames a second.
GameSettings SettingsService::DefaultsFrom(const GameSettings& from) const {
    GameSettings s = GameSettings::Default();
    s.ResolutionIndex = from.ResolutionIndex;
    s.WindowMode = from.WindowMode;
    s.LocaleIndex = from.LocaleIndex;
    const int last = int(QualityLevel::Levels().size()) - 1;
    // The order of min and max matters without any levels: last is then -1, and the outer max
    // still gives 0.
    s.QualityIndex = std::max(0, std::min(SettingsStore::DefaultQualityForVram(), last));
    s.FpsIndex = 0;
    return s;
}

void SettingsService::ApplyDisplay(const GameSettings& s) {
    Window* window = GameWindow();
    // A resolution index outside the list makes the whole call do nothing, the window mode
    // included.
    if (_displayLocked || !window || s.ResolutionIndex < 0 || size_t(s.ResolutionIndex) >= _resolutions.size()) return;
    window->SetFullscreen(s.WindowMode != int32_t(WindowMode::Windowed));
}

void SettingsService::ApplyQuality(int index) {
    const auto& levels = QualityLevel::Levels();
    // The clamp below needs at least one level, since its upper bound would otherwise be -1, below
    // its lower one. With four levels, index 9 becomes 3 and -1 becomes 0.
    if (levels.empty()) return;
    const QualityLevel& level = levels[size_t(std::clamp(index, 0, int(levels.size()) - 1))];
    if (SceneRenderer* drawing = SceneRenderer::Current()) drawing->GetRenderer().SetQuality(level);
    // The potato flag and pass follow the chosen level even when there is no scene renderer to
    // take it.
    s_potatoMode = level.name == PotatoQualityName;
    PotatoPostProcess::SetEnabled(s_potatoMode);
}

void SettingsService::ApplyVSync(bool on) {
    if (Window* window = GameWindow()) window->SetVSync(on);
}

void SettingsService::ApplyFpsLimit(int index) {
    // An index outside FpsOptions leaves the present limit alone; 0 asks for 30 and 1 for 60.
    if (index < 0 || size_t(index) >= FpsOptions.size() || !Application::Current()) return;
    Application::Current()->SetTargetFrameRate(FpsOptions[size_t(index)]);
}

void SettingsService::ApplyLocale(int index) {
    if (index < 0 || size_t(index) >= _locales.size()) return;
    Localization& localization = Localization::Main();
    // A locale that is already selected is not selected again, so repeated Apply calls while
    // previewing other settings leave the language alone. An index of -1 has returned above.
    if (localization.SelectedLocale() != _locales[size_t(index)]) localization.SelectLocale(_locales[size_t(index)]);
}

std::array<int, 3> SettingsService::AndroidQualityLevels() {
    return {QualityIndex("Potato"), QualityIndex("Low"), QualityIndex("Mid")};
}

int SettingsService::QualityIndex(const std::string& name) { return QualityLevel::IndexOf(name); }

// Turns an index among all levels into a position among the three offered. If "Potato", "Low" and
// "Mid" sit at 3, 0 and 1, level 1 gives position 2, and level 2, which is not offered, gives 0.
int SettingsService::AndroidQualityChoice(int index) {
    const auto levels = AndroidQualityLevels();
    const auto found = std::ranges::find(levels, index);
    return found == levels.end() ? 0 : int(found - levels.begin());
}
