// Every text key that code or content names is in both languages' tables, with the same placeholders.
#include "engine/core/posix_file_system.h"
#include "engine/locale/string_table.h"
#include "engine/scene/content_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using Keys = std::map<std::string, std::set<std::string>>;  ///< Table to keys, each with where it is named.

// A file that cannot be opened gives an empty string rather than an error, so the scans below
// simply find no keys in it.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The line up to a comment that is not inside a string: comments may give examples of keys.
std::string WithoutComment(const std::string& line) {
    // Quote state starts afresh on each line. The bound `i + 1 < line.size()` keeps the look at
    // the next character in range and also holds for an empty line, where `size() - 1` would wrap.
    bool quoted = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // An escaped quote does not end the string. In `x = "a//b"; // c` the first pair of
        // slashes is inside quotes and stays; the line is cut at the second.
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        if (!quoted && line[i] == '/' && line[i + 1] == '/') return line.substr(0, i);
    }
    return line;
}

/// The keys in string literals of the sources: dotted families of the "UI" table, and the keys a list of
/// labels builds from a prefix and its words.
void KeysInCode(Keys& keys) {
    // The whole literal must be a key: `"menu.start"` matches, but `"menu."` does not, because the
    // last character may not be a dot. Such prefixes are left to the `labels` pattern.
    static const std::regex literal(
        R"re("((?:settings|menu|hud|hint|saveslot|upgrade|pause|quest|objective|interact|object|sell|brightness|language)\.[a-z0-9_.]*[a-z0-9_])")re");
    // Matches a call written on one line, since the sources are read line by line.
    static const std::regex labels(R"re(Labels\("([a-z_.]+\.)",\s*\{([^}]*)\}\))re");
    static const std::regex word(R"re("([a-z_]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(ContentFiles::Root().parent_path() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::istringstream lines(Read(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            line = WithoutComment(line);
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
                keys["UI"].insert((*it)[1]);
            for (std::sregex_iterator it(line.begin(), line.end(), labels), end; it != end; ++it) {
                // The iterator over the words points into `list`, so the match is copied into a
                // named string that outlives the loop. Prefix `settings.` with the words `"low",
                // "high"` gives `settings.low` and `settings.high`.
                const std::string prefix = (*it)[1], list = (*it)[2];
                for (std::sregex_iterator w(list.begin(), list.end(), word); w != end; ++w)
                    keys["UI"].insert(prefix + (*w)[1].str());
            }
        }
    }
}

/// The entries that content refers to, and the titles of the quest pages.
void KeysInContent(Keys& keys) {
    // `table` must come directly before `key`. The file is matched as one text, not by lines, so
    // the two may stand on separate lines.
    static const std::regex reference(R"re("table"\s*:\s*"(UI|Subtitles)"\s*,\s*"key"\s*:\s*"([^"]+)")re");
    const fs::path root = ContentFiles::Root();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The string tables themselves are not content that refers to keys.
        if (entry.path().parent_path() == root / "text") continue;
        const std::string text = Read(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it)
            keys[(*it)[1]].insert((*it)[2]);
        // Quest keys come from the file's name: `quests/Foo.json` needs `quest.Foo.title` and
        // `quest.Foo.flavor`, although no file spells them out.
        if (entry.path().parent_path() == root / "quests" && entry.path().stem() != "MainChain")
            for (const char* part : {".title", ".flavor"})
                keys["UI"].insert("quest." + entry.path().stem().string() + part);
    }
}

// A set, so a translation may reorder or repeat placeholders: `{0} of {1}` agrees with `{1}/{0}`.
// The format is part of the match, so `{0}` and `{0:F1}` differ.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+(?::[^}]*)?\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert((*it)[0]);
    return found;
}

// A table that fails to load is reported here and replaced by an empty one, so the caller goes on
// and also reports the keys it misses.
StringTable Table(const std::string& name, const std::string& locale) {
    PosixFileSystem files;
    auto table =
        StringTable::Load(files, ContentFiles::Root() / "text" / (name + "." + locale + ".json"), name, locale);
    EXPECT_TRUE(table.Ok()) << name << "." << locale;
    return table.Ok() ? std::move(table.Value()) : StringTable(name, locale, {});
}
}  // namespace

TEST(TextKeysTest, EveryKeyThatCodeOrContentNamesIsInBothLanguages) {
    Keys keys;
    KeysInCode(keys);
    KeysInContent(keys);
    // Without this floor, a scan that found nothing would let the loops below pass without
    // checking a key.
    ASSERT_GT(keys["UI"].size(), 100u) << "the scan finds the keys";
    for (const auto& [name, wanted] : keys) {
        for (const char* locale : {"en", "zh-Hans"}) {
            const StringTable table = Table(name, locale);
            for (const std::string& key : wanted)
                EXPECT_NE(table.Find(key), nullptr) << name << "." << locale << " lacks \"" << key << "\"";
        }
    }
}

TEST(TextKeysTest, BothLanguagesHaveTheSameKeysWithTheSamePlaceholders) {
    for (const char* name : {"UI", "Subtitles"}) {
        const StringTable english = Table(name, "en"), chinese = Table(name, "zh-Hans");
        // Both directions are walked because a key that only one table has is seen only when that
        // table is `one`. The tuples hold pointers, so the tables are not copied.
        for (const auto& [one, other, otherName] :
             {std::tuple{&english, &chinese, "zh-Hans"}, std::tuple{&chinese, &english, "en"}}) {
            for (const auto& [key, text] : one->AllEntries()) {
                const std::string* translated = other->Find(key);
                if (!translated) {
                    ADD_FAILURE() << name << "." << otherName << " lacks \"" << key << "\"";
                    continue;
                }
                EXPECT_EQ(Placeholders(text), Placeholders(*translated)) << name << " \"" << key << "\"";
            }
        }
    }
}
