/*
 * Reads a JSON file into a sorted map of texts. Load reports an unusable file as a Failure with a
 * message, while a single bad entry costs only itself.
 */
#include "engine/locale/string_table.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

StringTable::StringTable(std::string name, std::string locale, Entries entries)
    : _name(std::move(name)), _locale(std::move(locale)), _entries(std::move(entries)) {}

Result<StringTable> StringTable::Load(FileSystem& files, const std::filesystem::path& file, std::string name,
                                      std::string locale) {
    const Result<Bytes> bytes = files.Read(file);
    if (!bytes.Ok()) return Failure{bytes.Error()};
    nlohmann::json root;
    try {
        // The parser throws on malformed text; the catch turns that into a Failure, so that
        // LoadFolder can go on to the next file.
        root = nlohmann::json::parse(bytes.Value().begin(), bytes.Value().end());
    } catch (const nlohmann::json::parse_error& error) {
        return Failure{fmt::format("{}: {}", file.string(), error.what())};
    }
    // An array or a bare value is valid JSON too, so the shape is checked before the entries are
    // walked.
    if (!root.is_object()) return Failure{fmt::format("{}: a text table is one object of key to text", file.string())};
    Entries entries;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string())
            entries.emplace(key, value.get<std::string>());
        else
            Log::Error("{}: the entry \"{}\" is a {}, not a text", file.string(), key, value.type_name());
    }
    return StringTable(std::move(name), std::move(locale), std::move(entries));
}

// The pointer is good only as long as the table lives. The map's std::less<> lets it search by
// string_view without building a string.
const std::string* StringTable::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
}
