// One text table in one language: entry keys ("upgrade.buy") to the texts shown to the player. Tables
// are content, read from flat JSON objects that a person edits.
#pragma once

#include "engine/core/file_system.h"
#include "engine/core/result.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class StringTable {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    StringTable(std::string name, std::string locale, Entries entries);

    /// Reads `file`, a JSON object of entry key to text. A file that cannot be read or parsed fails; an
    /// entry whose value is not a text is left out and logged as an error naming the file and the key.
    static Result<StringTable> Load(FileSystem& files, const std::filesystem::path& file, std::string name,
                                    std::string locale);

    const std::string& Name() const { return _name; }
    const std::string& Locale() const { return _locale; }
    /// The entry's text as written, placeholders and all; null when the table has no such entry.
    const std::string* Find(std::string_view key) const;
    const Entries& AllEntries() const { return _entries; }

private:
    std::string _name, _locale;
    Entries _entries;
};
