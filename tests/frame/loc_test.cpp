/*
 * Checks how text references are resolved against the string tables, and that the shipped text
 * files are complete. The first group fills the shared Localization with a few entries, selects
 * English and captures the log, because whether a lookup warns is part of its contract. The
 * content tests load the real files into tables of their own and compare the languages key by key.
 */
#include "frame/loc.h"

#include "engine/core/posix_file_system.h"
#include "engine/scene/content_files.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <set>

namespace {

class LocTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization& tables = Localization::Main();
        // The tables are shared by the whole program, so entries left from elsewhere are dropped
        // before these are added.
        tables.Clear();
        tables.AddTable(StringTable(
            "UI", "en", {{"hud.sacks", "Sacks {0}/{1}"}, {"saveslot.slot", "Slot {0}"}, {"saveslot.empty", ""}}));
        tables.AddTable(StringTable("UI", "zh-Hans", {{"hud.sacks", "麻袋 {0}/{1}"}, {"saveslot.slot", "存档 {0}"}}));
        tables.AddTable(StringTable("Subtitles", "en", {{"yard.pile", "The pile does not shrink."}}));
        tables.SelectLocale("en");
    }
    void TearDown() override { Localization::Main().Clear(); }

    LogCapture log;
};

TEST_F(LocTest, ReferencesNameTheirTableAndKey) {
    EXPECT_EQ(Loc::UI("hud.sacks"), (LocalizedString{"UI", "hud.sacks"}));
    EXPECT_EQ(Loc::Subtitle("yard.pile"), (LocalizedString{"Subtitles", "yard.pile"}));
    EXPECT_EQ(Loc::Text(Loc::Subtitle("yard.pile")), "The pile does not shrink.");
}

TEST_F(LocTest, TextFollowsTheSelectedLanguage) {
    const LocalizedString sacks = Loc::UI("hud.sacks");
    EXPECT_EQ(Loc::Text(sacks, {2, 5}), "Sacks 2/5");
    Localization::Main().SelectLocale("zh-Hans");
    EXPECT_EQ(Loc::Text(sacks, {2, 5}), "麻袋 2/5");
    // Without arguments the placeholders stay as written.
    EXPECT_EQ(Loc::Text(sacks), "麻袋 {0}/{1}");
}

TEST_F(LocTest, AnEmptyReferenceIsAnEmptyTextWithoutComplaint) {
    EXPECT_EQ(Loc::Text(LocalizedString{}), "");
    EXPECT_EQ(Loc::Text(Loc::UI("")), "");
    // A reference without a table or without a key counts as empty even when the other half is
    // filled, and it is not reported as missing.
    EXPECT_EQ(Loc::Text(LocalizedString{"", "hud.sacks"}, {1, 2}), "");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocTest, AMissingEntryIsAnEmptyTextWithOneWarning) {
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Loc::Text(Loc::UI("hud.missing")), "");
    EXPECT_EQ(Loc::Text(Loc::Subtitle("hud.sacks")), "") << "the key is in another table";
    // Three lookups of one missing key warn once, and the key asked for in the wrong table adds
    // the second warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << ::testing::PrintToString(log.Problems());
}

TEST_F(LocTest, NamedGivesTheFallbackForAnyMissingOrEmptyEntry) {
    EXPECT_EQ(Loc::Named("saveslot.slot", "存档 {0}"), "Slot {0}") << "as written, to be formatted by the caller";
    EXPECT_EQ(Loc::Named("saveslot.empty", "空存档"), "空存档") << "an empty entry";
    EXPECT_EQ(Loc::Named("saveslot.autosave", "自动存档"), "自动存档") << "no entry";
    // With no locale selected even an existing key has no table to come from. Named still gives
    // the fallback and logs nothing.
    Localization::Main().SelectLocale("");
    EXPECT_EQ(Loc::Named("saveslot.slot", "存档 {0}"), "存档 {0}") << "no table without a locale";
    EXPECT_TRUE(log.lines.empty());
}

TEST(LocContentTest, EveryTextExistsInBothLanguages) {
    PosixFileSystem files;
    Localization tables;
    LogCapture log;
    // Four tables are two names in two languages. The test stops here on any other count, because
    // the checks below need them all.
    ASSERT_EQ(tables.LoadFolder(files, ContentFiles::Root() / "text"), 4u) << ::testing::PrintToString(log.Problems());
    EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.Problems());
    EXPECT_EQ(tables.AvailableLocales(), (std::vector<std::string>{"en", "zh-Hans"}));
    for (const std::string_view name : {Loc::UITable, Loc::SubtitleTable}) {
        const StringTable* english = tables.FindTable(name, "en");
        const StringTable* chinese = tables.FindTable(name, "zh-Hans");
        ASSERT_TRUE(english && chinese) << name;
        // Collects a table's keys and checks on the way that no text is empty, as an empty one
        // would show as a blank.
        const auto keysOf = [](const StringTable& table) {
            std::set<std::string> keys;
            for (const auto& [key, text] : table.AllEntries()) {
                EXPECT_FALSE(text.empty()) << table.Locale() << " " << key;
                keys.insert(key);
            }
            return keys;
        };
        // Comparing whole sets catches a key missing on either side, not just one absent from the
        // Chinese table.
        EXPECT_EQ(keysOf(*english), keysOf(*chinese)) << name;
    }
}

TEST(LocContentTest, NoEntryIsWrittenTwice) {
    // A table read from JSON keeps one of two entries with the same key without a word; the files keep one
    // entry a line, so a key that starts two lines is written twice.
    const std::regex entry(R"re(^\s*"([^"]+)"\s*:)re");
    for (const auto& file : std::filesystem::directory_iterator(ContentFiles::Root() / "text")) {
        std::ifstream in(file.path());
        // The set is new for each file, so the same key may appear in both languages.
        std::set<std::string> keys;
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            // A line such as "hud.sacks": "Sacks {0}/{1}" yields hud.sacks. Lines that do not
            // begin with a quoted key, such as braces, are passed over.
            if (std::regex_search(line, match, entry)) {
                EXPECT_TRUE(keys.insert(match[1]).second) << file.path().filename() << ": " << match[1];
            }
        }
        // Guards the check itself: if the files changed their layout and no line matched, no
        // duplicate could be found and the test would pass without having read a key.
        EXPECT_GT(keys.size(), 0u) << file.path();
    }
}

}  // namespace
