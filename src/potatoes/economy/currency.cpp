/*
 * Turns hundredths into text, with the symbol forms built on `Number`.
 */
#include "potatoes/economy/currency.h"

#include "engine/locale/localization.h"
#include "engine/locale/number_format.h"

std::string Currency::Culture() { return Localization::Main().Culture(); }

std::string Currency::Number(int64_t amount) { return Number(amount, Culture()); }

std::string Currency::Number(int64_t amount, std::string_view locale) {
    // Works on integers, so no amount loses precision. The remainder test holds for negatives too:
    // -200 leaves 0 and is written whole, -250 leaves -50 and keeps its decimals.
    if (amount % UnitsPerRuble == 0) return NumberFormat::Format(amount / UnitsPerRuble, "N0", locale);
    return NumberFormat::Hundredths(amount, locale);
}

std::string Currency::Format(int64_t amount) { return Number(amount) + std::string(Symbol); }

std::string Currency::Plain(int64_t amount) { return Number(amount) + std::string(PlainSymbol); }
