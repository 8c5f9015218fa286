// The culture behind a locale code: the set of conventions (digits, separators, date order) that
// numbers and dates are written with. "zh-Hans" and "en-GB" are codes; a code that names no known
// language gives the invariant culture.
#pragma once

#include <string>
#include <string_view>

namespace Culture {

/// The culture database's own id for `code` ("zh-Hans" gives "zh_Hans"); empty for the invariant culture.
std::string IdOf(std::string_view code);

}  // namespace Culture
