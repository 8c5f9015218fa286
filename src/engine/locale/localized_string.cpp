/*
 * Looks the entry up afresh on each call; without arguments the text skips TextFormat, so doubled
 * braces stay doubled.
 */
#include "engine/locale/localized_string.h"

std::optional<std::string> LocalizedString::Resolve(std::span<const FormatArg> args, const Localization& from) const {
    if (IsEmpty()) return std::nullopt;
    const StringTable* found = from.FindTable(table);
    const std::string* text = found ? found->Find(key) : nullptr;
    if (!text) return std::nullopt;
    if (args.empty()) return *text;
    return TextFormat::Format(*text, args, from.Culture());
}
