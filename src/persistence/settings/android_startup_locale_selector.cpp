/*
 * Tries the stored locale, then the Android default, and accepts either only when it is among the
 * available ones.
 */
#include "persistence/settings/android_startup_locale_selector.h"

#include "engine/core/preferences.h"
#include "persistence/settings/settings_store.h"

#include <algorithm>

std::string AndroidStartupLocaleSelector::GetStartupLocale(const std::vector<std::string>& availableLocales) {
    const auto has = [&](const std::string& code) {
        return std::ranges::find(availableLocales, code) != availableLocales.end();
    };
    std::string stored = Preferences::Main().GetString(SettingsStore::KeyLocale, "");
    // A stored code that is no longer offered falls through to the default instead of being
    // returned.
    if (!stored.empty() && has(stored)) return stored;
    const std::string firstStart(SettingsStore::AndroidDefaultLocale);
    return has(firstStart) ? firstStart : std::string();
}
