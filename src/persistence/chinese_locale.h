// The one test of whether a locale code names Chinese, for the save and settings panels that write their
// few fixed words in both languages without a text table.
#pragma once

#include <string_view>

/// Whether `code` begins with "zh", in any letter case ("zh-Hans", "ZH", "zh-TW").
constexpr bool IsChineseLocale(std::string_view code) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return code.size() >= 2 && lower(code[0]) == 'z' && lower(code[1]) == 'h';
}
