/*
 * Translates between the settings record and the key-value preferences. Tables pair each key with
 * a member of the record, and Load and Save walk the same tables, so a field listed there is both
 * read and written. Load starts from the defaults, overlays what is stored, then clamps the
 * result. Display, quality, frame rate, language and bindings are handled one by one, because
 * their fallbacks or their stored form differ. The language is stored as a code and resolved to an
 * index on each load, so it survives a change in the list of locales.
 */
#include "persistence/settings/settings_store.h"

#include "engine/core/preferences.h"
#include "engine/locale/localization.h"
#include "engine/render/quality_level.h"
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace {
using S = SettingsStore;

// A key with a pointer to the member it belongs to, so one loop can serve all fields of a type.
template <typename T>
using Field = std::pair<std::string_view, T GameSettings::*>;

// The fields stored the same way, each in the order the record declares them.
constexpr std::array<Field<float>, 6> FrontFloats{{{S::KeyMouseSensitivity, &GameSettings::MouseSensitivity},
                                                   {S::KeyGamepadSensitivity, &GameSettings::GamepadSensitivity},
                                                   {S::KeyFov, &GameSettings::Fov},
                                                   {S::KeyCameraSmoothing, &GameSettings::CameraSmoothing},
                                                   {S::KeyGamma, &GameSettings::Gamma},
                                                   {S::KeyMasterVolume, &GameSettings::MasterVolume}}};
// The count in each table must match its entries: a larger one would compile and add pairs with an
// empty key and a null member pointer, which the loops would then use.
constexpr std::array<Field<float>, 4> Volumes{{{S::KeyMusicVolume, &GameSettings::MusicVolume},
                                               {S::KeySfxVolume, &GameSettings::SfxVolume},
                                               {S::KeyAmbientVolume, &GameSettings::AmbientVolume},
                                               {S::KeyVoiceVolume, &GameSettings::VoiceVolume}}};
constexpr std::array<Field<float>, 5> BackFloats{{{S::KeyHudScale, &GameSettings::HudScale},
                                                  {S::KeyCrosshairSize, &GameSettings::CrosshairSize},
                                                  {S::KeyPeelStrictness, &GameSettings::PeelStrictness},
                                                  {S::KeySubtitleSize, &GameSettings::SubtitleSize},
                                                  {S::KeySubtitleBackground, &GameSettings::SubtitleBackground}}};
constexpr std::array<Field<int32_t>, 3> BackInts{{{S::KeyCrosshairColor, &GameSettings::CrosshairColor},
                                                  {S::KeyCrosshairShape, &GameSettings::CrosshairShape},
                                                  {S::KeyCameraShake, &GameSettings::CameraShake}}};
// Bools have a table of their own because they are stored as integers and go through LoadBool and
// SaveBool.
constexpr std::array<Field<bool>, 5> Bools{{{S::KeyVSync, &GameSettings::VSync},
                                            {S::KeyInvertY, &GameSettings::InvertY},
                                            {S::KeyInputHints, &GameSettings::InputHints},
                                            {S::KeyPeelHud, &GameSettings::PeelHud},
                                            {S::KeyReduceFlashing, &GameSettings::ReduceFlashing}}};

// Each field's present value is its own fallback, so the record must hold the defaults before this
// is called; a missing key then leaves the default in place.
template <typename T, size_t N>
void LoadFields(GameSettings& s, const std::array<Field<T>, N>& fields) {
    Preferences& prefs = Preferences::Main();
    for (const auto& [key, member] : fields) {
        if constexpr (std::is_same_v<T, float>)
            s.*member = S::LoadFloat(key, s.*member);
        else if constexpr (std::is_same_v<T, bool>)
            s.*member = S::LoadBool(key, s.*member);
        else
            s.*member = prefs.GetInt(key, s.*member);
    }
}

// The mirror of LoadFields. Each type must be written by the setter that matches the getter used
// there, since a value stored as another type reads as missing.
template <typename T, size_t N>
void SaveFields(const GameSettings& s, const std::array<Field<T>, N>& fields) {
    Preferences& prefs = Preferences::Main();
    for (const auto& [key, member] : fields) {
        if constexpr (std::is_same_v<T, float>)
            prefs.SetFloat(key, s.*member);
        else if constexpr (std::is_same_v<T, bool>)
            S::SaveBool(key, s.*member);
        else
            prefs.SetInt(key, s.*member);
    }
}

// Compares byte by byte, so "zh-hans" matches "zh-Hans", and texts of different length never
// match. The casts keep negative chars away from tolower, for which they are undefined.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
}

// The position of the first locale that matches, or -1.
int32_t IndexWhere(const std::vector<std::string>& locales, auto matches) {
    const auto found = std::ranges::find_if(locales, matches);
    return found == locales.end() ? -1 : int32_t(found - locales.begin());
}

/// The phone's three levels are all a player may choose; any other stored level becomes "Mid".
int32_t LoadQuality() {
    const int32_t count = int32_t(QualityLevel::Levels().size());
    int32_t index = Preferences::Main().GetInt(S::KeyQualityIndex, S::DefaultQualityForVram());
    // The index is clamped first and checked against the three phone levels after. With six levels
    // and "Potato", "Low" and "Mid" at 0, 1 and 2, a stored 9 becomes 5, which is not among the
    // three, and so ends as 2; a stored 1 stays.
    index = std::max(0, std::min(index, count - 1));
    const std::array phone{QualityLevel::IndexOf("Potato"), QualityLevel::IndexOf("Low"), QualityLevel::IndexOf("Mid")};
    return std::ranges::find(phone, index) == phone.end() ? phone[2] : index;
}
}  // namespace

GameSettings SettingsStore::Load(const std::vector<IVec2>& resolutions, const std::vector<std::string>& locales,
                                 const ScreenState& screen) {
    Preferences& prefs = Preferences::Main();
    // The defaults come first because LoadFields falls back on what the record already holds.
    GameSettings s = GameSettings::Default();
    // The fallbacks run from newest to oldest: the stored window mode, then the old fullscreen
    // key, then the mode the screen is in now.
    s.WindowMode = prefs.GetInt(KeyWindowMode, LegacyWindowMode(screen.mode));
    s.ResolutionIndex =
        prefs.GetInt(KeyResolutionIndex, FindClosestResolutionIndex(resolutions, screen.size.x, screen.size.y));
    // The list may be shorter than when the index was stored: with three resolutions a stored 7
    // becomes 2. An empty list gives 0.
    s.ResolutionIndex = std::max(0, std::min(s.ResolutionIndex, int32_t(resolutions.size()) - 1));
    s.QualityIndex = LoadQuality();
    // Any stored number but 0 counts as 1, so the index stays within the two frame rates on offer.
    s.FpsIndex = prefs.GetInt(KeyFpsIndex, 0) != 0 ? 1 : 0;
    LoadFields(s, Bools);
    LoadFields(s, FrontFloats);
    LoadFields(s, Volumes);
    s.LocaleIndex = ResolveLocaleIndex(locales);
    LoadFields(s, BackFloats);
    LoadFields(s, BackInts);
    s.BindingOverrides = prefs.GetString(KeyBindingOverrides, "");
    // Runs last, so that it covers the values read from the store as well as the defaults.
    s.ClampRanges();
    return s;
}

void SettingsStore::Save(const GameSettings& s, bool includeDisplay, const std::vector<std::string>& locales) {
    Preferences& prefs = Preferences::Main();
    // Without the display, its keys keep what they held, so an earlier stored choice is not
    // overwritten.
    if (includeDisplay) {
        prefs.SetInt(KeyResolutionIndex, s.ResolutionIndex);
        prefs.SetInt(KeyWindowMode, s.WindowMode);
    }
    prefs.SetInt(KeyQualityIndex, s.QualityIndex);
    prefs.SetInt(KeyFpsIndex, s.FpsIndex);
    SaveFields(s, Bools);
    SaveFields(s, FrontFloats);
    SaveFields(s, Volumes);
    // An index outside the list, such as -1 before any locales are known, leaves the stored
    // language code untouched.
    if (s.LocaleIndex >= 0 && size_t(s.LocaleIndex) < locales.size())
        prefs.SetString(KeyLocale, locales[size_t(s.LocaleIndex)]);
    SaveFields(s, BackFloats);
    SaveFields(s, BackInts);
    prefs.SetString(KeyBindingOverrides, s.BindingOverrides);
    prefs.Save();
}

// The order of the three searches is the order of preference, and the first hit wins. With "en"
// and "zh-Hans" available, a stored "ZH-HANS" gives 1, and so does a stored "fr", by way of the
// default locale. With only "en" and "de", a stored "fr" gives the selected locale. The stored
// code is matched without regard to case, the other two exactly. If nothing matches, the first
// locale is taken.
int32_t SettingsStore::ResolveLocaleIndex(const std::vector<std::string>& locales) {
    if (locales.empty()) return -1;
    const std::string stored = Preferences::Main().GetString(KeyLocale, "");
    for (int32_t found :
         {IndexWhere(locales, [&](const std::string& code) { return SameIgnoringCase(code, stored); }),
          IndexWhere(locales, [](const std::string& code) { return code == AndroidDefaultLocale; }),
          IndexWhere(locales, [](const std::string& code) { return code == Localization::Main().SelectedLocale(); })})
        if (found >= 0) return found;
    return 0;
}

// Save writes the gamma key along with the rest, so this is true after the first Save, whichever
// setting was changed.
bool SettingsStore::GammaCalibrated() { return Preferences::Main().HasKey(KeyGamma); }

int32_t SettingsStore::LegacyWindowMode(WindowMode screenMode) {
    Preferences& prefs = Preferences::Main();
    // The key is tested first because a missing one means the screen's own mode, while a stored
    // value that cannot be read as an integer counts as 1, borderless.
    if (prefs.HasKey(KeyFullscreen))
        return prefs.GetInt(KeyFullscreen, 1) != 0 ? int32_t(WindowMode::Borderless) : int32_t(WindowMode::Windowed);
    return int32_t(screenMode);
}

// The distance is the difference in width plus that in height. For 1300 by 700, a 1280 by 720
// entry is 20 + 20 = 40 away and a 1920 by 1080 one 620 + 380 = 1000, so the first wins. On a tie
// the earlier entry stays, and an empty list gives 0. The sums are done in 64 bits so that they
// cannot overflow.
int32_t SettingsStore::FindClosestResolutionIndex(const std::vector<IVec2>& resolutions, int32_t width,
                                                  int32_t height) {
    int32_t best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < resolutions.size(); ++i) {
        const int64_t distance =
            std::llabs(int64_t(resolutions[i].x) - width) + std::llabs(int64_t(resolutions[i].y) - height);
        if (distance < bestDistance) best = int32_t(i), bestDistance = distance;
    }
    return best;
}

// No memory size is read: the level is found by name. Both callers, LoadQuality here and the
// settings service's reset, clamp the result to the existing levels.
int32_t SettingsStore::DefaultQualityForVram() {
    const auto& levels = QualityLevel::Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == "Potato") return int32_t(i);
    SceneRenderer* drawing = SceneRenderer::Current();
    if (!drawing) return 0;
    return QualityLevel::IndexOf(drawing->GetRenderer().Quality().name);
}

bool SettingsStore::LoadBool(std::string_view key, bool fallback) {
    return Preferences::Main().GetInt(key, fallback ? 1 : 0) != 0;
}

void SettingsStore::SaveBool(std::string_view key, bool value) { Preferences::Main().SetInt(key, value ? 1 : 0); }

float SettingsStore::LoadFloat(std::string_view key, float fallback) {
    const float value = Preferences::Main().GetFloat(key, fallback);
    // A stored NaN or infinity is replaced here, so it does not get as far as the clamping in
    // Load.
    return std::isfinite(value) ? value : fallback;
}
