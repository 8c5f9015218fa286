// Picks the language the text tables start in: the stored choice, or on a first start Simplified
// Chinese. Empty when the project has neither, and the caller's next rule decides.
#pragma once

#include <string>
#include <vector>

class AndroidStartupLocaleSelector {
public:
    static std::string GetStartupLocale(const std::vector<std::string>& availableLocales);
};
