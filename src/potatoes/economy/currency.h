// Money: a signed 64-bit count of hundredths of a ruble everywhere (prices, balance, costs, rewards,
// saves), and its text forms in the culture of the selected language.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <string_view>

class Currency {
public:
    /// The text renderer's inline sprite of the ruble icon, written after an amount by `Format`.
    static constexpr std::string_view Symbol = "<sprite=\"RubleIcon\" name=\"rub\">";
    /// The plain ruble sign, U+20BD.
    static constexpr std::string_view PlainSymbol = "\u20BD";
    static constexpr int64_t UnitsPerRuble = 100;
    /// The colour of a balance below zero.
    static constexpr Color DebtColor{0.9f, 0.22f, 0.18f, 1.0f};

    /// The locale that money is written in: the selected language, else the system's.
    static std::string Culture();

    /// The amount in rubles, exactly, grouped in `Culture()`: two decimals unless it is a whole number of
    /// rubles. In English 1050 reads "10.50", 1000 reads "10" and -250 reads "-2.50". No sign is added.
    static std::string Number(int64_t amount);
    static std::string Number(int64_t amount, std::string_view locale);
    /// `Number` followed at once by the ruble icon `Symbol`.
    static std::string Format(int64_t amount);
    /// `Number` followed at once by the plain sign "₽", as the terminal writes balances and prices.
    static std::string Plain(int64_t amount);
};
