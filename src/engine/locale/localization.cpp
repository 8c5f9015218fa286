/*
 * Keeps a flat list of tables and derives from it the sorted locale codes that decide what can be
 * selected. Loading and adding tables rebuild those codes, and changes of selection go through
 * SelectLocale, which raises the event. Lookups match name and locale exactly, with no fallback to
 * another language. Culture gives the selected code, or one worked out from the environment when
 * none is selected.
 */
#include "engine/locale/localization.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstdlib>

#include <unicode/locid.h>

Localization& Localization::Main() {
    static Localization localization;
    return localization;
}

size_t Localization::LoadFolder(FileSystem& files, const std::filesystem::path& folder) {
    _tables.clear();
    const Result<std::vector<std::filesystem::path>> names = files.List(folder);
    if (!names.Ok()) Log::Error("Localization: {}", names.Error());
    for (const std::filesystem::path& name : names.ValueOr({})) {
        if (name.extension() != ".json") continue;
        const std::string stem = name.stem().string();
        // The first dot splits the stem: "UI.zh-Hans" gives table "UI" and locale "zh-Hans". "UI",
        // ".en" and "UI." each lack a part and are skipped.
        const size_t dot = stem.find('.');
        if (dot == 0 || dot == std::string::npos || dot + 1 == stem.size()) {
            Log::Error("Localization: {} is not named <table>.<locale>.json", (folder / name).string());
            continue;
        }
        Result<StringTable> table = StringTable::Load(files, folder / name, stem.substr(0, dot), stem.substr(dot + 1));
        if (table.Ok())
            AddTable(std::move(table).Value());
        else
            Log::Error("Localization: {}", table.Error());
    }
    // AddTable has done this for each table loaded, but when none loads the codes of the old
    // tables would otherwise remain.
    SetLocalesFromTables();
    if (!IsAvailable(_selected)) SelectLocale({});
    return _tables.size();
}

void Localization::AddTable(StringTable table) {
    const auto same = [&](const StringTable& held) {
        return held.Name() == table.Name() && held.Locale() == table.Locale();
    };
    // Must run before the move below, since the lambda reads the name and locale of `table` by
    // reference.
    std::erase_if(_tables, same);
    _tables.push_back(std::move(table));
    SetLocalesFromTables();
}

void Localization::Clear() {
    _tables.clear();
    _locales.clear();
    SelectLocale({});
}

void Localization::SetLocalesFromTables() {
    _locales.clear();
    for (const StringTable& table : _tables) _locales.push_back(table.Locale());
    // std::unique drops only neighbouring duplicates, so the codes are sorted first.
    std::sort(_locales.begin(), _locales.end());
    _locales.erase(std::unique(_locales.begin(), _locales.end()), _locales.end());
}

bool Localization::IsAvailable(std::string_view locale) const {
    return std::find(_locales.begin(), _locales.end(), locale) != _locales.end();
}

bool Localization::SelectLocale(std::string_view locale) {
    if (!locale.empty() && !IsAvailable(locale)) return false;
    if (locale == _selected) return true;
    // Stored before the event is raised, so that handlers already look texts up in the new locale.
    _selected = std::string(locale);
    _selectedLocaleChanged.Raise();
    return true;
}

// The pointer leads into `_tables`, so it must not be kept across LoadFolder, AddTable or Clear.
const StringTable* Localization::FindTable(std::string_view name, std::string_view locale) const {
    for (const StringTable& table : _tables)
        if (table.Name() == name && table.Locale() == locale) return &table;
    return nullptr;
}

std::string Localization::Culture() const { return _selected.empty() ? SystemLanguage() : _selected; }

std::string Localization::SystemLanguage() {
    const char* setting = nullptr;
    // The first variable that is set and not empty wins, so LC_ALL=C gives no language even when
    // LANG names one.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value && !setting) setting = value;
    if (!setting) return {};
    // "zh_CN.UTF-8@modifier": the language and region, without the encoding and modifier.
    std::string name(setting);
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    icu::Locale locale(name.c_str());
    if (locale.isBogus() || std::string_view(locale.getLanguage()).empty()) return {};
    // Chinese is told apart by its script, as the tables are ("zh-Hans", not "zh-CN").
    if (std::string_view(locale.getLanguage()) == "zh") {
        UErrorCode status = U_ZERO_ERROR;
        // Fills in the script that the region implies: "zh_CN" becomes Hans and "zh_TW" becomes
        // Hant.
        locale.addLikelySubtags(status);
        return std::string("zh-") + (U_SUCCESS(status) && *locale.getScript() ? locale.getScript() : "Hans");
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag = locale.toLanguageTag<std::string>(status);
    return U_SUCCESS(status) ? tag : std::string(locale.getLanguage());
}
