/*
 * Looks up texts in the selected language, through a reference or straight by key, and turns a
 * missing entry into a usable string instead of a failure.
 */
#include "frame/loc.h"

#include "engine/core/log.h"

#include <set>
#include <tuple>

namespace {
/// A missing entry is worth one warning a language, not one a frame.
void WarnMissingOnce(const LocalizedString& reference) {
    // The locale is part of the key, so an entry missing in two languages is reported once for
    // each.
    static std::set<std::tuple<std::string, std::string, std::string>> warned;
    const std::string& locale = Localization::Main().SelectedLocale();
    // The second member is true only when the triple was not in the set yet.
    if (warned.emplace(locale, reference.table, reference.key).second)
        Log::Warning("Loc: no entry \"{}\" in the table \"{}\" of the locale \"{}\"", reference.key, reference.table,
                     locale);
}
}  // namespace

LocalizedString Loc::UI(std::string_view key) { return {std::string(UITable), std::string(key)}; }

LocalizedString Loc::Subtitle(std::string_view key) { return {std::string(SubtitleTable), std::string(key)}; }

std::string Loc::Text(const LocalizedString& reference) { return Text(reference, {}); }

std::string Loc::Text(const LocalizedString& reference, const std::vector<FormatArg>& args) {
    if (reference.IsEmpty()) return {};
    std::optional<std::string> text = reference.Resolve(args);
    if (!text) WarnMissingOnce(reference);
    return text.value_or(std::string());
}

// Unlike in Text, a miss here is silent, since the caller's fallback covers it.
std::string Loc::Named(std::string_view key, std::string_view fallback) {
    const StringTable* table = Localization::Main().FindTable(UITable);
    const std::string* entry = table ? table->Find(key) : nullptr;
    return entry && !entry->empty() ? *entry : std::string(fallback);
}
