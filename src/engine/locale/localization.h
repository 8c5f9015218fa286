// The text tables of every language, and which language is selected. Tables are named ("UI",
// "Subtitles") and exist once per locale; the locales that have tables are the available ones. Texts
// are looked up in the selected locale, and whoever shows them is told when the selection changes.
// Main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/core/file_system.h"
#include "engine/locale/string_table.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Localization {
public:
    /// The game's tables.
    static Localization& Main();

    /// Loads every file named `<table>.<locale>.json` in `folder`, such as "UI.zh-Hans.json", in place of
    /// the tables held. A file that cannot be loaded is logged as an error naming it, and the others
    /// still load. The selection is kept while its locale is still available. Returns the tables loaded.
    size_t LoadFolder(FileSystem& files, const std::filesystem::path& folder);
    /// Adds a table, or replaces the one of the same name and locale.
    void AddTable(StringTable table);
    /// Forgets every table and the selection.
    void Clear();

    /// The codes of the locales that have tables, sorted.
    const std::vector<std::string>& AvailableLocales() const { return _locales; }
    bool IsAvailable(std::string_view locale) const;

    /// The selected locale's code; empty while none is selected.
    const std::string& SelectedLocale() const { return _selected; }
    /// Selects an available locale, or none with an empty code; raises `SelectedLocaleChanged` when
    /// the selection changes. A code that is not available changes nothing and gives false.
    bool SelectLocale(std::string_view locale);
    Event<>& SelectedLocaleChanged() { return _selectedLocaleChanged; }

    /// The table of that name in the selected locale; null when there is none.
    const StringTable* FindTable(std::string_view name) const { return FindTable(name, _selected); }
    const StringTable* FindTable(std::string_view name, std::string_view locale) const;

    /// The locale that numbers and dates are written in: the selected one, else the system language.
    std::string Culture() const;

    /// The language the machine is set to (LC_ALL, LC_MESSAGES, LANG) as a locale code such as "en-GB"
    /// or "zh-Hans"; empty when it names none, as "C" does.
    static std::string SystemLanguage();

private:
    void SetLocalesFromTables();

    std::vector<StringTable> _tables;
    std::vector<std::string> _locales;
    std::string _selected;
    Event<> _selectedLocaleChanged;
};
