// The money account of a shift.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>

/// The one account of the shift: sales and quest rewards pay in, purchases draw out, a restored save
/// sets it. Sums stop at the ends of the 64-bit range instead of wrapping.
class EconomyManager : public Component {
public:
    int64_t startingBalance = 0;  ///< Hundredths a fresh shift starts with; below zero starts at zero.
    AUTHORED(EconomyManager, startingBalance)

    /// The registered account, or null: callers without one do nothing.
    static EconomyManager* Instance() { return s_instance; }

    int64_t Balance() const { return _balance; }

    /// Pays in a positive amount that arose at `position`; raises `IncomeEarned`, then `BalanceChanged`.
    /// Nothing happens for zero or less.
    void AddIncome(int64_t amount, Vec3 position);
    /// Takes `amount` if the balance covers it; zero succeeds without change, a negative amount fails.
    bool TrySpend(int64_t amount);
    /// Takes a positive amount with no lower bound; raises `BalanceChanged`, then `Spent`.
    void Fine(int64_t amount);
    /// Sets the balance as saved, negative values included; raises `BalanceChanged` only.
    void SetBalance(int64_t value);

    Event<int64_t>& BalanceChanged() { return _balanceChanged; }  ///< With the new balance.
    Event<int64_t, Vec3>& IncomeEarned() { return _incomeEarned; }
    Event<int64_t>& Spent() { return _spent; }

private:
    void Wake() override;
    void Destroyed() override;

    static inline EconomyManager* s_instance = nullptr;
    int64_t _balance = 0;
    Event<int64_t> _balanceChanged;
    Event<int64_t, Vec3> _incomeEarned;
    Event<int64_t> _spent;
};
