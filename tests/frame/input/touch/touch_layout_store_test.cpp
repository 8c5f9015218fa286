/*
 * Checks how saved touch control positions are restored over the table's defaults. Each test
 * starts from entries at their defaults; most write preference keys in a temporary folder,
 * restore, and compare regions in fractions of the screen. A place that is not finite, off screen
 * or on another control falls back to the default. An older key format is taken over once, guarded
 * by a flag that some tests set beforehand to skip that step.
 */
#include "frame/input/touch/touch_layout_store.h"

#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "frame/input/touch/touch_zone_table.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class TouchLayoutStoreTest : public ::testing::Test {
protected:
    TouchLayoutStoreTest() {
        for (const TouchZoneSpec& row : TouchZoneTable::Controls)
            entries.push_back({std::string(row.caption), row.region, row.region});
    }
    size_t Index(std::string_view name) const {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name == name) return i;
        // The size stands for not found; Region and Default index with it directly, so they need a
        // name from the table.
        return entries.size();
    }
    UiRect Region(std::string_view name) const { return entries[Index(name)].region; }
    UiRect Default(std::string_view name) const { return entries[Index(name)].defaultRegion; }
    // Saves just the lower corner under two keys; a control's size comes from its entry.
    void Store(std::string_view prefix, std::string_view name, Vec2 corner) {
        preferences.SetFloat(std::string(prefix) + std::string(name) + ".x", corner.x);
        preferences.SetFloat(std::string(prefix) + std::string(name) + ".y", corner.y);
    }

    // Declared before `preferences`, which takes its path while being built.
    TempFolder folder;
    Preferences preferences{FileSystem::Disk(), folder.Path()};
    std::vector<TouchLayoutEntry> entries;
};

TEST_F(TouchLayoutStoreTest, AControlMovedToWhereAnotherUsedToBeKeepsItsPlaceWhenBothWereMoved) {
    preferences.SetInt(TouchLayoutStore::LayoutMigrated, 1);
    // Jump comes before Crouch in the table, so a one-by-one restore would test it against Crouch's default.
    const UiRect crouch = Default("Crouch");
    Store(TouchLayoutStore::LayoutPreference, "Crouch", {0.45f, 0.3f});
    Store(TouchLayoutStore::LayoutPreference, "Jump", crouch.Min());
    TouchLayoutStore::RestoreSaved(entries, preferences);
    EXPECT_EQ(Region("Crouch").Min(), Vec2(0.45f, 0.3f));
    EXPECT_EQ(Region("Jump").Min(), crouch.Min()) << "tested against Crouch's new place, not its default";
}

struct BadPlace {
    const char* what;
    float x, y;
};

class TouchLayoutBadPlaceTest : public TouchLayoutStoreTest, public ::testing::WithParamInterface<BadPlace> {};

TEST_P(TouchLayoutBadPlaceTest, FallsBackToTheDefault) {
    preferences.SetInt(TouchLayoutStore::LayoutMigrated, 1);
    const BadPlace place = GetParam();
    if (std::isfinite(place.x)) {
        Store(TouchLayoutStore::LayoutPreference, "Interact", {place.x, place.y});
        TouchLayoutStore::RestoreSaved(entries, preferences);
    } else {
        // A hand-edited file can hold a number beyond a float, which reads as infinite.
        folder.Put("prefs.json", R"({"Marvolk.TouchLayout.v3.migrationComplete": 1,
            "Marvolk.TouchLayout.v3.Interact.x": 1e300, "Marvolk.TouchLayout.v3.Interact.y": 0.2})");
        // Loads anew from the file just written. The key check after it matters: if the key were
        // missing, the default would come back anyway and the test would pass for nothing.
        Preferences edited(FileSystem::Disk(), folder.Path());
        ASSERT_TRUE(edited.HasKey("Marvolk.TouchLayout.v3.Interact.x"));
        TouchLayoutStore::RestoreSaved(entries, edited);
    }
    EXPECT_EQ(Region("Interact"), Default("Interact")) << place.what;
}

// Coordinates are fractions, so 3.0 lies far past the right edge at 1.
INSTANTIATE_TEST_SUITE_P(Places, TouchLayoutBadPlaceTest,
                         ::testing::Values(BadPlace{"not finite", std::numeric_limits<float>::infinity(), 0.2f},
                                           BadPlace{"off screen", 3.0f, 0.2f},
                                           BadPlace{"on the help button", 0.13f, 0.75f},
                                           BadPlace{"on Jump", 0.88f, 0.07f}, BadPlace{"on Menu", 0.88f, 0.74f}));

TEST_F(TouchLayoutStoreTest, ThePreviousFormatIsTakenOverOnceAndItsUntouchedDefaultsAreIgnored) {
    // The old form marks a moved control by the name `Interact.repositioned`; Jump has a plain key
    // at the old default, which must not count as a choice.
    Store(TouchLayoutStore::PriorLayoutPreference, "Interact.repositioned", {0.4f, 0.5f});
    Store(TouchLayoutStore::PriorLayoutPreference, "Jump", TouchLayoutStore::PriorDefaultPosition("Jump"));
    TouchLayoutStore::RestoreSaved(entries, preferences);
    EXPECT_EQ(Region("Interact").Min(), Vec2(0.4f, 0.5f));
    EXPECT_EQ(Region("Jump"), Default("Jump"));
    EXPECT_FLOAT_EQ(preferences.GetFloat("Marvolk.TouchLayout.v3.Interact.x"), 0.4f) << "written back in the new form";
    EXPECT_EQ(preferences.GetInt(TouchLayoutStore::LayoutMigrated), 1);
    preferences.DeleteKey("Marvolk.TouchLayout.v3.Interact.x");
    // With the new x gone and the region put back by hand, the old keys, still stored, are the one
    // source that could move Interact again.
    entries[Index("Interact")].region = Default("Interact");
    TouchLayoutStore::RestoreSaved(entries, preferences);
    EXPECT_EQ(Region("Interact"), Default("Interact")) << "the old keys are never read again";
}

TEST_F(TouchLayoutStoreTest, WalkingAndWorkbenchControlsMayOverlapButMenuOverlapsNeither) {
    const size_t rotate = Index("Rotate"), menu = Index("Menu");
    EXPECT_TRUE(TouchLayoutStore::CanPlace(entries, rotate, Default("Move")));
    EXPECT_FALSE(TouchLayoutStore::CanPlace(entries, rotate, Default("Menu")));
    EXPECT_FALSE(TouchLayoutStore::CanPlace(entries, menu, Default("Exit")));
    // A corner at (2, 2) is pulled back until the right edge is at 1 and the top touches the
    // editor bar.
    const UiRect top = TouchLayoutStore::ClampPosition(entries[menu], {2, 2});
    EXPECT_FLOAT_EQ(top.y + top.height, TouchLayoutStore::EditorBar.y) << "no control reaches into the editor's bar";
    EXPECT_FLOAT_EQ(top.x + top.width, 1);
}

}  // namespace
