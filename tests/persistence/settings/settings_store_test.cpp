// The settings record's ranges and comparison, and how it sits in the preference store.
#include "persistence/settings/settings_store.h"
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/locale/localization.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// The order matters: tests below expect index 0 for English and 1 for Simplified Chinese, and
// likewise positions 0 to 2 in the resolution list.
const std::vector<std::string> Locales{"en", "zh-Hans"};
const std::vector<IVec2> Resolutions{{1920, 1080}, {1280, 720}, {800, 600}};
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class SettingsStoreTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each gets its own folder and starts with
    // an empty store unless it writes one.
    void SetUp() override { Preferences::OpenMain(FileSystem::Disk(), folder.Path()); }
    GameSettings Load(ScreenState screen = {}) { return SettingsStore::Load(Resolutions, Locales, screen); }
    /// The store as the next run finds it, read back from the file.
    void Restart() { Preferences::OpenMain(FileSystem::Disk(), folder.Path()); }
    // Main is asked on each call instead of being kept, so calls after a Restart reach the
    // reopened store.
    Preferences& Prefs() { return Preferences::Main(); }

    TempFolder folder;
};
}  // namespace

TEST(GameSettingsTest, ClampRangesBringsEveryRangedFieldIn) {
    GameSettings s;
    s.PeelStrictness = 0.25f;
    s.ClampRanges();
    EXPECT_EQ(s.PeelStrictness, 0) << "a quarter lies halfway and goes to the even step";
    // Strictness snaps to 0, 0.5 or 1. Counted in half steps, 0.3 is 0.6 and rounds to 1, giving
    // 0.5; 0.75 is 1.5 and goes to the even 2, giving 1. Values outside the range end at its
    // nearest end, and NaN becomes 0.
    for (auto [stored, loaded] : {std::pair{0.3f, 0.5f}, {0.75f, 1.0f}, {1.4f, 1.0f}, {-2.0f, 0.0f}, {NaN, 0.0f}}) {
        s.PeelStrictness = stored;
        s.ClampRanges();
        EXPECT_EQ(s.PeelStrictness, loaded) << stored;
    }
    // The shape is held to 0 and 1 and the colour to 0 through 4, so 7 and 9 become 1 and 4, and
    // negative numbers become 0.
    for (auto [shape, color, clampedShape, clampedColor] : {std::tuple{7, 9, 1, 4}, {-3, -1, 0, 0}}) {
        s.CrosshairShape = shape, s.CrosshairColor = color;
        s.ClampRanges();
        EXPECT_EQ(s.CrosshairShape, clampedShape);
        EXPECT_EQ(s.CrosshairColor, clampedColor);
    }
    s.Fov = 200, s.Gamma = 0.1f, s.MusicVolume = 3, s.WindowMode = 9, s.CameraShake = -4;
    // Comparisons with NaN are false, so an ordinary clamp would let it through; it needs its own
    // case. Infinity does compare, and is brought to the maximum like any large number.
    s.MouseSensitivity = NaN, s.HudScale = std::numeric_limits<float>::infinity();
    s.ClampRanges();
    EXPECT_EQ(s.Fov, GameSettings::FovMax);
    EXPECT_EQ(s.Gamma, GameSettings::GammaMin);
    EXPECT_EQ(s.MusicVolume, 1);
    EXPECT_EQ(s.WindowMode, 2);
    EXPECT_EQ(s.CameraShake, 0);
    EXPECT_EQ(s.MouseSensitivity, GameSettings::Default().MouseSensitivity) << "not a number takes the default";
    EXPECT_EQ(s.HudScale, GameSettings::HudScaleMax);
}

TEST(GameSettingsTest, EqualsToleratesFloatNoiseOnly) {
    GameSettings a, b;
    // Adding this to 1 gives the next float up, about 1.00000012. The two records really differ in
    // their bits, and Equals must still treat them as the same.
    b.Gamma += 0.0000001f;
    EXPECT_TRUE(a.Equals(b));
    b.Gamma = 1.01f;
    EXPECT_FALSE(a.Equals(b));
    b = a;
    b.BindingOverrides = "x";
    EXPECT_FALSE(a.Equals(b));
    b = a;
    // A change of language makes the records unequal but leaves their display parts equal, so it
    // doesn't count as a display change.
    b.LocaleIndex = 1;
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.DisplayEquals(b));
}

TEST_F(SettingsStoreTest, FirstStartLoadsTheDefaultsOfAPhone) {
    // 1300 by 700 isn't on offer, and 1280 by 720 at index 1 is the closest entry.
    const GameSettings s = Load({{1300, 700}, WindowMode::Fullscreen});
    EXPECT_EQ(s.FpsIndex, 0) << "30 frames a second";
    EXPECT_EQ(s.QualityIndex, 0) << "the level named Potato";
    EXPECT_EQ(s.LocaleIndex, 1) << "Simplified Chinese";
    EXPECT_EQ(s.ResolutionIndex, 1);
    EXPECT_EQ(s.WindowMode, 0);
    GameSettings rest = s;
    // These four fields are where a first start departs from GameSettings::Default. Setting them
    // to the plain defaults lets one Equals check the rest of the record.
    rest.FpsIndex = 1, rest.LocaleIndex = 0, rest.ResolutionIndex = 0, rest.WindowMode = 1;
    EXPECT_TRUE(rest.Equals(GameSettings::Default()));
    EXPECT_FALSE(SettingsStore::GammaCalibrated());
}

TEST_F(SettingsStoreTest, StoredValuesAreReducedToWhatTheGameOffers) {
    // A stored index outside the options falls back to 1 instead of being clamped: clamping -1
    // would give 0. A missing key is a different case and gives 0, as the first start shows.
    for (auto [stored, loaded] : {std::pair{5, 1}, {-1, 1}, {0, 0}}) {
        Prefs().SetInt(SettingsStore::KeyFpsIndex, stored);
        EXPECT_EQ(Load().FpsIndex, loaded) << stored;
    }
    // Quality and resolution, unlike the frame rate, are clamped: 40 becomes the last index of
    // each list.
    Prefs().SetInt(SettingsStore::KeyQualityIndex, 40);
    EXPECT_EQ(Load().QualityIndex, 2) << "above the last level: the last, which is Mid";
    Prefs().SetInt(SettingsStore::KeyResolutionIndex, 40);
    EXPECT_EQ(Load().ResolutionIndex, 2);
    Prefs().SetFloat(SettingsStore::KeyFov, 10);
    Prefs().SetFloat(SettingsStore::KeyPeelStrictness, 0.3f);
    EXPECT_EQ(Load().Fov, GameSettings::FovMin);
    EXPECT_EQ(Load().PeelStrictness, 0.5f);
}

TEST_F(SettingsStoreTest, AValueOfTheWrongTypeOrNotFiniteReadsAsMissing) {
    // The file is written directly, behind the back of the open store, so nothing of it is seen
    // until Restart reads it again.
    folder.Put(Preferences::FileName, R"({"Settings.Gamma": "bright", "Settings.FpsIndex": 1.5,
        "Settings.MasterVolume": 1e300, "Settings.FOV": 70, "Settings.InvertY": "yes"})");
    Restart();
    const GameSettings s = Load();
    EXPECT_EQ(s.Gamma, 1);
    // The fraction isn't cut down to 1. The whole entry counts as missing, which gives the
    // first-start index 0.
    EXPECT_EQ(s.FpsIndex, 0);
    EXPECT_EQ(s.MasterVolume, 1) << "too large for a float is not a volume of 1 by clamping infinity";
    EXPECT_FALSE(s.InvertY);
    // A usable value beside the bad ones is still read, so one wrong entry doesn't discard the
    // file.
    EXPECT_EQ(s.Fov, 70);
}

TEST_F(SettingsStoreTest, LocaleResolvesStoredThenChineseIgnoringCase) {
    // Matching ignores case, so "EN" finds index 0. French isn't in the list and falls back to
    // Chinese at index 1, not to the first entry.
    for (auto [stored, index] : {std::pair{"EN", 0}, {"zh-hans", 1}, {"fr", 1}, {"en", 0}}) {
        Prefs().SetString(SettingsStore::KeyLocale, stored);
        EXPECT_EQ(SettingsStore::ResolveLocaleIndex(Locales), index) << stored;
    }
    // An empty list has no index to give, hence -1. With neither the stored language nor Chinese
    // on offer, the first entry is taken.
    EXPECT_EQ(SettingsStore::ResolveLocaleIndex({}), -1);
    EXPECT_EQ(SettingsStore::ResolveLocaleIndex({"fr", "de"}), 0);
}

TEST_F(SettingsStoreTest, LegacyFullscreenKeyDecidesAMissingWindowMode) {
    // When only the old key is present it outranks the screen: 0 means windowed (2) even on a
    // fullscreen start, and 1 means mode 1 even in a window. Once it is deleted the screen's own
    // state decides.
    Prefs().SetInt(SettingsStore::KeyFullscreen, 0);
    EXPECT_EQ(Load({{}, WindowMode::Fullscreen}).WindowMode, 2);
    Prefs().SetInt(SettingsStore::KeyFullscreen, 1);
    EXPECT_EQ(Load({{}, WindowMode::Windowed}).WindowMode, 1);
    Prefs().DeleteKey(SettingsStore::KeyFullscreen);
    EXPECT_EQ(Load({{}, WindowMode::Windowed}).WindowMode, 2);
}

TEST_F(SettingsStoreTest, ASavedRecordSurvivesARestart) {
    GameSettings s = Load();
    s.QualityIndex = 2, s.FpsIndex = 1, s.Gamma = 1.4f, s.Fov = 72, s.MusicVolume = 0.1f, s.InvertY = true;
    s.LocaleIndex = 0, s.PeelStrictness = 1, s.BindingOverrides = "{\"bindings\":[]}", s.CrosshairShape = 1;
    s.ResolutionIndex = 2, s.WindowMode = 0;
    SettingsStore::Save(s, false, Locales);
    Restart();
    GameSettings loaded = Load();
    EXPECT_TRUE(SettingsStore::GammaCalibrated());
    EXPECT_EQ(loaded.ResolutionIndex, 1) << "not stored without includeDisplay: the closest to the screen";
    // The display fields were left out of the save, so they are set by hand here. Otherwise Equals
    // would fail on them and say nothing about the fields that were stored.
    loaded.ResolutionIndex = 2, loaded.WindowMode = 0;
    EXPECT_TRUE(loaded.Equals(s));
    // The language is stored as its code, not its index, so a change in the order of the list
    // can't turn it into another language.
    EXPECT_EQ(Prefs().GetString(SettingsStore::KeyLocale), "en");
}

TEST_F(SettingsStoreTest, SavingWithoutALocaleListKeepsTheStoredCode) {
    Prefs().SetString(SettingsStore::KeyLocale, "en");
    GameSettings s;
    // Both -1 and 5 lie outside the two-entry list, so there is no code to write. Save must leave
    // the stored one alone instead of erasing it.
    s.LocaleIndex = -1;
    SettingsStore::Save(s, true, Locales);
    s.LocaleIndex = 5;
    SettingsStore::Save(s, true, Locales);
    EXPECT_EQ(Prefs().GetString(SettingsStore::KeyLocale), "en");
}

TEST(SettingsStoreSearchTest, ClosestResolutionTakesTheEarliestOnATie) {
    EXPECT_EQ(SettingsStore::FindClosestResolutionIndex(Resolutions, 1280, 720), 1);
    // Both widths are 100 away from 200, so the first entry wins.
    EXPECT_EQ(SettingsStore::FindClosestResolutionIndex({{100, 100}, {300, 100}}, 200, 100), 0);
    // Zero is returned even for an empty list, where it is no valid index, so a caller must check
    // the list before using it.
    EXPECT_EQ(SettingsStore::FindClosestResolutionIndex({}, 200, 100), 0);
}
