/*
 * Loads string tables from a temporary folder and checks which become usable, how the selected
 * locale is changed and announced, and how a reference to an entry turns into text. The file name
 * carries the table's name and its locale, and lookups without an explicit locale go through the
 * selected one. A separate test maps the environment's locale variables to the codes that name
 * those tables.
 */
#include "engine/locale/localization.h"

#include "engine/core/posix_file_system.h"
#include "engine/locale/localized_string.h"
#include "support/environment_value.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // Written before each test, with three faults on purpose: a value that is not a string, JSON
    // that is cut short, and a file name without a locale.
    void SetUp() override {
        folder.Put("UI.en.json", R"({"hud.sacks": "Sacks {0}/{1}", "hud.money": "{0:N2}"})");
        folder.Put("UI.zh-Hans.json", R"({"hud.sacks": "麻袋 {0}/{1}", "hud.money": "{0:N2}", "bad": 3})");
        folder.Put("UI.de.json", R"({"hud.money": "{0:N2}"})");
        folder.Put("Subtitles.en.json", R"({"yard.pile": "The pile."})");
        folder.Put("Broken.en.json", R"({"unclosed": )");
        folder.Put("Unnamed.json", R"({})");
        folder.Put("notes.txt", "not a table");
    }

    size_t Load() { return tables.LoadFolder(files, folder.Path()); }

    TempFolder folder;
    PosixFileSystem files;
    Localization tables;
    LogCapture log;
};

TEST_F(LocalizationTest, TablesLoadFromTheirFilesAndBrokenOnesAreNamed) {
    // The four are UI in three languages and the English Subtitles. A bad entry costs only itself,
    // so the Chinese table still counts, and notes.txt is passed over without an error.
    EXPECT_EQ(Load(), 4u);
    EXPECT_EQ(tables.AvailableLocales(), (std::vector<std::string>{"de", "en", "zh-Hans"}));
    const std::string errors = ::testing::PrintToString(log.Problems());
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << errors;
    EXPECT_TRUE(log.Contains("Broken.en.json")) << errors;
    EXPECT_TRUE(log.Contains("Unnamed.json")) << errors;
    EXPECT_TRUE(log.Contains("\"bad\"")) << errors;
    const StringTable* chinese = tables.FindTable("UI", "zh-Hans");
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(*chinese->Find("hud.sacks"), "麻袋 {0}/{1}");
    EXPECT_EQ(chinese->Find("bad"), nullptr);
    EXPECT_EQ(tables.FindTable("UI"), nullptr) << "no locale is selected yet";
}

TEST_F(LocalizationTest, ChangingTheLocaleIsAnnouncedOnce) {
    Load();
    int changes = 0;
    const Subscription subscription = tables.SelectedLocaleChanged().Subscribe([&] { ++changes; });
    EXPECT_TRUE(tables.SelectLocale("zh-Hans"));
    // Selecting the current locale again succeeds but announces nothing, which is why the count
    // below is 1.
    EXPECT_TRUE(tables.SelectLocale("zh-Hans"));
    EXPECT_FALSE(tables.SelectLocale("zh-hans")) << "codes are matched exactly";
    EXPECT_FALSE(tables.SelectLocale("fr"));
    EXPECT_EQ(tables.SelectedLocale(), "zh-Hans");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tables.FindTable("UI")->Locale(), "zh-Hans");
    EXPECT_TRUE(tables.SelectLocale(""));
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, ReloadingKeepsTheSelectionWhileItsLocaleRemains) {
    Load();
    tables.SelectLocale("de");
    Load();
    EXPECT_EQ(tables.SelectedLocale(), "de");
    std::filesystem::remove(folder / "UI.de.json");
    int changes = 0;
    // Subscribed after the first two loads, so the count covers only the load that finds the
    // German file gone.
    const Subscription subscription = tables.SelectedLocaleChanged().Subscribe([&] { ++changes; });
    Load();
    EXPECT_EQ(tables.SelectedLocale(), "");
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, AReferenceResolvesInTheSelectedLanguageAndItsCulture) {
    Load();
    const LocalizedString sacks{"UI", "hud.sacks"}, money{"UI", "hud.money"};
    const std::vector<FormatArg> counts{2, 5}, amount{1234.5};
    tables.SelectLocale("en");
    EXPECT_EQ(sacks.Resolve(counts, tables), "Sacks 2/5");
    // With no arguments the text comes back with its placeholders in place.
    EXPECT_EQ(sacks.Resolve({}, tables), "Sacks {0}/{1}");
    tables.SelectLocale("zh-Hans");
    EXPECT_EQ(sacks.Resolve(counts, tables), "麻袋 2/5");
    tables.SelectLocale("de");
    // The pattern {0:N2} is the same in all three tables; the separators come from the selected
    // locale.
    EXPECT_EQ(money.Resolve(amount, tables), "1.234,50");
    EXPECT_EQ(sacks.Resolve(counts, tables), std::nullopt) << "the German table has no such entry";
    // Subtitles exists in English only, and with German selected there is no falling back to it.
    EXPECT_EQ((LocalizedString{"Subtitles", "yard.pile"}.Resolve({}, tables)), std::nullopt);
    EXPECT_TRUE((LocalizedString{"", "hud.sacks"}.IsEmpty()));
    EXPECT_TRUE((LocalizedString{"UI", ""}.IsEmpty()));
    EXPECT_EQ((LocalizedString{"UI", ""}.Resolve({}, tables)), std::nullopt);
}

TEST(SystemLanguageTest, TheMachinesLanguageBecomesALocaleCode) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    // Encoding and modifier are cut off and the underscore becomes a hyphen, so de_DE@euro gives
    // de-DE. Chinese is named by script instead of region: CN gives Hans, TW gives Hant. C and
    // POSIX name no language. In the ru_RU row LC_ALL wins over LANG.
    const Case cases[] = {
        {"", "zh_CN.UTF-8", "zh-Hans"},
        {"", "zh_TW.UTF-8", "zh-Hant"},
        {"", "en_GB.UTF-8", "en-GB"},
        {"", "de_DE@euro", "de-DE"},
        {"", "C.UTF-8", ""},
        {"", "POSIX", ""},
        {"ru_RU.UTF-8", "en_US", "ru-RU"},
        {"", "", ""},
    };
    // LC_MESSAGES ranks between the other two, so it is cleared for the whole test; a value from
    // the machine running it would otherwise override LANG.
    EnvironmentValue all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    for (const Case& c : cases) {
        all.Set(c.lcAll);
        lang.Set(c.lang);
        EXPECT_EQ(Localization::SystemLanguage(), c.expected) << c.lcAll << " " << c.lang;
    }
}

}  // namespace
