/*
 * Stores values through Preferences, opens the same folder again and checks what was kept, what
 * was refused and what was logged. Each Preferences object reads prefs.json when it is constructed
 * and changes the file only on Save, so a second object stands for the next start of the game. The
 * fixture's file system can inject faults, and its log capture lets the tests count warnings, as
 * several of them demand exactly one.
 */
#include "engine/core/preferences.h"

#include "engine/core/faulty_file_system.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Each call reads the file anew, so it sees only what was saved and nothing another object
    // still holds in memory.
    Preferences Open() { return Preferences(files, folder.Path()); }
    // accept only checks the syntax and returns false for bad text, where parse would throw.
    bool FileIsValidJson() { return nlohmann::json::accept(folder.Get("prefs.json")); }

    TempFolder folder;
    FaultyFileSystem files;
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        Preferences prefs = Open();
        prefs.SetInt("Settings.QualityIndex", 2);
        prefs.SetInt("Story.Deaths", -3);
        prefs.SetFloat("Settings.Gamma", 1.1f);
        prefs.SetString("Settings.Locale", "zh-Hans");
        // Only digits, yet it has to stay text, because GetString does not return entries stored
        // as numbers.
        prefs.SetString("Marvolk.RuntimeSave.v1.0", "638400000000000000");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs = Open();
    EXPECT_EQ(prefs.GetInt("Settings.QualityIndex"), 2);
    EXPECT_EQ(prefs.GetInt("Story.Deaths"), -3);
    EXPECT_EQ(prefs.GetFloat("Settings.Gamma"), 1.1f);
    EXPECT_EQ(prefs.GetString("Settings.Locale"), "zh-Hans");
    EXPECT_EQ(prefs.GetString("Marvolk.RuntimeSave.v1.0"), "638400000000000000");
    // The comma matters: 1.1f widened to double is about 1.10000002384, which would also contain
    // "1.1" but not "1.1,".
    EXPECT_NE(folder.Get("prefs.json").find("1.1,"), std::string::npos) << "floats are written as a person would";
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(PreferencesTest, EachGetterReadsOnlyItsKindOfEntry) {
    // The fallback of -1 differs from each stored number, so a refused entry can be told from one
    // that was read. 5000000000 is above 2147483647, the largest 32-bit int.
    folder.Put("prefs.json", R"({"int": 7, "float": 0.5, "text": "7", "huge": 5000000000, "negative": -2})");
    const Preferences prefs = Open();
    EXPECT_EQ(prefs.GetInt("int", -1), 7);
    EXPECT_EQ(prefs.GetInt("float", -1), -1);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("huge", -1), -1) << "beyond 32 bits";
    EXPECT_EQ(prefs.GetInt("negative", -1), -2);
    EXPECT_EQ(prefs.GetFloat("int", -1), 7.0f) << "an integer is a number too";
    EXPECT_EQ(prefs.GetFloat("float", -1), 0.5f);
    EXPECT_EQ(prefs.GetFloat("text", -1), -1.0f);
    EXPECT_EQ(prefs.GetString("int", "none"), "none");
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_TRUE(prefs.HasKey("text"));
    EXPECT_FALSE(prefs.HasKey("missing"));
}

TEST_F(PreferencesTest, ABrokenFileIsMovedAsideWithOneWarningAndTheGameStartsOnDefaults) {
    // Covers text that is not JSON, valid JSON whose root is not an object, an empty file and an
    // object cut short.
    for (const std::string broken : {"not json at all", "[1, 2]", "", "{\"Settings.Gamma\": 1.2", "\"text\""}) {
        SCOPED_TRACE(broken);
        folder.Put("prefs.json", broken);
        log.lines.clear();
        Preferences prefs = Open();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << ::testing::PrintToString(log.Problems());
        // From the second round on, a prefs.json.broken is already there and must be replaced by
        // the newer one.
        EXPECT_EQ(folder.Get("prefs.json.broken"), broken);
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
        EXPECT_EQ(prefs.GetFloat("Settings.Gamma", 1), 1.0f);
        prefs.SetInt("Settings.VSync", 1);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Open().GetInt("Settings.VSync"), 1);
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsMovedAsideToo) {
    folder.Put("prefs.json", R"({"Settings.VSync": 0})");
    // The file itself is valid; only reading it fails. The stored 0 against the fallback of 1
    // shows below that the default was used.
    files.FailEvery(FileStep::Read);
    const Preferences prefs = Open();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(folder.Get("prefs.json.broken"), R"({"Settings.VSync": 0})");
    EXPECT_EQ(prefs.GetInt("Settings.VSync", 1), 1);
}

TEST_F(PreferencesTest, EntriesThatAreNeitherNumbersNorStringsAreLeftOutWithAWarning) {
    folder.Put("prefs.json", R"({"flag": true, "list": [1], "kept": 3, "nothing": null})");
    const Preferences prefs = Open();
    EXPECT_EQ(prefs.GetInt("kept"), 3);
    EXPECT_FALSE(prefs.HasKey("flag"));
    // Three entries are dropped, but they share one warning that names them all.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_NE(log.lines[0].find("flag, list, nothing"), std::string::npos) << log.lines[0];
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenWarnsOnceAndTheValuesStayInMemory) {
    Preferences prefs = Open();
    files.FailEvery(FileStep::Create, EACCES);
    prefs.SetFloat("Settings.MasterVolume", 0.25f);
    EXPECT_FALSE(prefs.Save());
    prefs.SetFloat("Settings.MusicVolume", 0.5f);
    // The second failure in a row must stay silent, or a game that saves often would flood the
    // log.
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << ::testing::PrintToString(log.Problems());
    EXPECT_EQ(prefs.GetFloat("Settings.MasterVolume"), 0.25f);
    files.Heal();
    EXPECT_TRUE(prefs.Save());
    // The values from both failed saves must reach the file, so a failed Save may not count them
    // as stored.
    EXPECT_EQ(Open().GetFloat("Settings.MusicVolume"), 0.5f);
}

TEST_F(PreferencesTest, AMissingDataFolderIsMadeOnTheFirstSave) {
    // Neither data nor marvolk exists yet; opening must cope with that, and Save has to create
    // both.
    Preferences prefs(files, folder / "data/marvolk");
    prefs.SetInt("Story.Deaths", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(files, folder / "data/marvolk").GetInt("Story.Deaths"), 1);
}

TEST_F(PreferencesTest, NumbersThatAreNotFiniteAreRefusedAndTheFileStaysValid) {
    Preferences prefs = Open();
    prefs.SetFloat("Settings.Fov", 60);
    // JSON has no form for NaN or infinity. Each of the three is refused with its own warning, and
    // the earlier 60 stays.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()})
        prefs.SetFloat("Settings.Fov", bad);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(prefs.GetFloat("Settings.Fov"), 60.0f);
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(FileIsValidJson());
}

TEST_F(PreferencesTest, TextThatIsNotUtf8StillGivesAValidFile) {
    Preferences prefs = Open();
    // The bytes 0xff and 0xfe never occur in UTF-8. Only the readable part is checked after
    // reopening, so what replaces them is left open.
    prefs.SetString("Settings.BindingOverrides", "\xff\xfe broken");
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(FileIsValidJson());
    EXPECT_NE(Open().GetString("Settings.BindingOverrides").find("broken"), std::string::npos);
}

TEST_F(PreferencesTest, SavingWhatIsAlreadyStoredTouchesNoFile) {
    Preferences prefs = Open();
    prefs.SetInt("Story.Deaths", 2);
    ASSERT_TRUE(prefs.Save());
    // Opened before the steps are counted, because opening reads the file and takes steps itself.
    Preferences reopened = Open();
    const int steps = files.StepCount();
    // Setting an equal value and deleting an unknown key must not mark anything as changed, or
    // Save would write again.
    prefs.SetInt("Story.Deaths", 2);
    prefs.DeleteKey("never.set");
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(reopened.Save());
    EXPECT_EQ(files.StepCount(), steps);
}

TEST_F(PreferencesTest, DeletionsAreStoredToo) {
    Preferences prefs = Open();
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("a");
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Open().HasKey("a"));
    EXPECT_TRUE(Open().HasKey("b"));
    // Only b is left in the file by now, so this shows that an emptied set is written out as well.
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Open().HasKey("b"));
}

}  // namespace
