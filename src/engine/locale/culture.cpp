/*
 * Turns a locale code into an ICU locale id, first as a language tag and then through ICU's more
 * lenient canonical form.
 */
#include "engine/locale/culture.h"

#include <unicode/locid.h>

namespace Culture {

std::string IdOf(std::string_view code) {
    if (code.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    // The length is passed along because a string_view need not end in a null.
    icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(code.data(), int32_t(code.size())), status);
    if (U_FAILURE(status) || locale.isBogus()) locale = icu::Locale::createCanonical(std::string(code).c_str());
    if (locale.isBogus() || std::string_view(locale.getLanguage()).empty()) return {};
    return locale.getName();
}

}  // namespace Culture
