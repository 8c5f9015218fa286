// The player's preferences: a persistent store of numbers and strings under dotted keys
// ("Settings.Gamma"), kept as one flat JSON object in `prefs.json` in the data folder. Reading never
// fails: a missing entry gives the caller's fallback. A broken file is moved aside and the game starts
// on defaults; a folder that cannot be written leaves the values in memory for the rest of the run.
#pragma once

#include "engine/core/file_system.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class Preferences {
public:
    static constexpr std::string_view FileName = "prefs.json";
    /// Appended to the name of a file that could not be read when it is moved aside.
    static constexpr std::string_view BrokenSuffix = ".broken";

    /// Opens the store kept in `folder` and reads what it holds.
    Preferences(FileSystem& files, std::filesystem::path folder);

    /// The game's store, in `AppPaths::DataFolder()` on the machine's disk, opened on first use.
    static Preferences& Main();
    /// Opens the game's store anew elsewhere: tests give a temporary folder or a faulty file system.
    static void OpenMain(FileSystem& files, std::filesystem::path folder);

    /// An integer entry within 32 bits, else `fallback`.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    /// A number entry, integer or not, else `fallback`.
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// A string entry, else `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int32_t value);
    /// A value that is not finite has no place in the file: it is refused with a warning, and the entry
    /// keeps what it had.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the entries when they differ from what was last read or written; true when the file then
    /// holds them. The first failure is warned about and later ones are not, until a save succeeds.
    bool Save();

    const std::filesystem::path& FilePath() const { return _file; }

private:
    using Value = std::variant<int64_t, double, std::string>;

    void Load();
    bool ReadEntries(const Bytes& text);
    void MoveAside(std::string_view reason);
    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    FileSystem& _files;
    std::filesystem::path _folder, _file;
    std::map<std::string, Value, std::less<>> _entries;
    bool _changed = false, _warnedAboutSaving = false;
};
