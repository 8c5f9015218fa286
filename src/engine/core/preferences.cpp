/*
 * Keeps preferences in a map in memory, filled from a JSON file by the constructor and written
 * back only by Save. Getters read the map and fall back when an entry is missing or of the wrong
 * type. Setters and deletions change the map and mark it as changed, which is what makes the next
 * Save write. Nothing saves by itself, so changes not saved are lost when the store goes away.
 */
#include "engine/core/preferences.h"

#include "engine/core/app_paths.h"
#include "engine/core/log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

/// The double nearest the float's shortest decimal form, so that 0.1f is written as 0.1.
double WrittenForm(float value) {
    char text[32];
    // The text has no terminating zero, so the end pointer marks its length.
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = value;
    // Widening 0.1f directly would give about 0.10000000149, and the file would show all those
    // digits.
    std::from_chars(text, end, result);
    return result;
}

// Held by pointer so that OpenMain can put another store in its place.
std::unique_ptr<Preferences>& MainStore() {
    static std::unique_ptr<Preferences> store;
    return store;
}
}  // namespace

// The file system is kept by reference and must outlive the store. The file path is built from the
// folder member, which therefore has to be declared first.
Preferences::Preferences(FileSystem& files, std::filesystem::path folder)
    : _files(files), _folder(std::move(folder)), _file(_folder / FileName) {
    Load();
}

Preferences& Preferences::Main() {
    // After OpenMain the pointer is set, so the disk's store is not opened.
    if (!MainStore()) MainStore() = std::make_unique<Preferences>(FileSystem::Disk(), AppPaths::DataFolder());
    return *MainStore();
}

void Preferences::OpenMain(FileSystem& files, std::filesystem::path folder) {
    // Destroys the previous store with its unsaved changes, and references that Main returned
    // earlier become invalid.
    MainStore() = std::make_unique<Preferences>(files, std::move(folder));
}

void Preferences::Load() {
    const Result<bool> exists = _files.Exists(_file);
    // Only a definite "not there" counts as a fresh start. If the check itself failed, the read is
    // still tried, and its error becomes the reason.
    if (exists.Ok() && !exists.Value()) return;
    const Result<Bytes> bytes = _files.Read(_file);
    if (!bytes.Ok()) return MoveAside(bytes.Error());
    if (!ReadEntries(bytes.Value())) MoveAside("it is not a JSON object");
}

bool Preferences::ReadEntries(const Bytes& text) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the next test.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_object()) return false;
    std::string ignored;
    for (const auto& [key, value] : root.items()) {
        // Integers that fit in 64 signed bits stay exact. A larger one, such as
        // 9223372036854775808, falls through to the double branch. Entries go straight into the
        // map, so loading does not count as a change.
        if (value.is_string()) {
            _entries[key] = value.get<std::string>();
        } else if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX)) {
            _entries[key] = value.get<int64_t>();
        } else if (value.is_number() && std::isfinite(value.get<double>())) {
            _entries[key] = value.get<double>();
        } else {
            // Booleans, nulls, arrays and objects are left out of the map, so the next save that
            // writes drops them from the file.
            ignored += (ignored.empty() ? "" : ", ") + key;
        }
    }
    if (!ignored.empty())
        Log::Warning("Preferences: ignored the entries of {} that are not numbers or strings: {}", _file.string(),
                     ignored);
    return true;
}

// Moving the file away keeps its contents from being overwritten by the next save. An earlier file
// of the same broken name is replaced.
void Preferences::MoveAside(std::string_view reason) {
    std::filesystem::path aside = _file;
    // Appends to the name itself, giving "prefs.json.broken", where /= would have made a path
    // below the file.
    aside += BrokenSuffix;
    const Status moved = _files.Replace(_file, aside);
    if (moved)
        Log::Warning("Preferences: {} cannot be read ({}); moved it to {} and starting on defaults", _file.string(),
                     reason, aside.string());
    else
        Log::Warning("Preferences: {} cannot be read ({}) nor moved aside ({}); starting on defaults", _file.string(),
                     reason, moved.Error());
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    // The map's transparent comparison looks up a string_view without building a string.
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
    const Value* value = Find(key);
    const int64_t* number = value ? std::get_if<int64_t>(value) : nullptr;
    // An entry of 3000000000 gives the fallback instead of wrapping to a negative number. One
    // stored as a double, even 5.0, gives it too.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return fallback;
    return static_cast<int32_t>(*number);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const double* number = std::get_if<double>(value)) return static_cast<float>(*number);
    // An entry written as 2 is an integer in the map but still a valid float setting.
    if (const int64_t* number = std::get_if<int64_t>(value)) return static_cast<float>(*number);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, int64_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN; the library would write null, which loading ignores.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused to store {} under {}: it is not a finite number", value, key);
        return;
    }
    Set(key, WrittenForm(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = _entries.find(key);
    // Setting an equal value causes no write. The stored type counts as well: integer 1 and double
    // 1.0 differ.
    if (entry != _entries.end() && entry->second == value) return;
    if (entry != _entries.end())
        entry->second = std::move(value);
    else
        _entries.emplace(std::string(key), std::move(value));
    _changed = true;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = _entries.find(key);
    // Deleting a missing key leaves the store unchanged, so Save has nothing to do.
    if (entry == _entries.end()) return;
    _entries.erase(entry);
    _changed = true;
}

void Preferences::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    _changed = true;
}

bool Preferences::Save() {
    if (!_changed) return true;
    // Starts as an object so that an empty store is written as {} and not as null, which the next
    // load would treat as broken.
    Json root = Json::object();
    for (const auto& [key, value] : _entries) std::visit([&root, &key = key](const auto& v) { root[key] = v; }, value);
    // Bytes that are not UTF-8 become U+FFFD rather than making the whole file unwritable.
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // The folder may not exist before the first save, and Write needs it.
    Status status = _files.CreateDirectories(_folder);
    if (status) status = _files.Write(_file, AsBytes(text));
    if (!status) {
        // The change mark stays set after a failure, so each later Save tries again without
        // repeating the warning.
        if (!_warnedAboutSaving)
            Log::Warning("Preferences: {}; the preferences stay in memory for now", status.Error());
        _warnedAboutSaving = true;
        return false;
    }
    _changed = _warnedAboutSaving = false;
    return true;
}
