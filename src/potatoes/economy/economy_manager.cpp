/*
 * Holds the balance and announces its changes. Each change is stored before its events are raised,
 * so listeners already read the new balance. `TrySpend` checks cover and leaves the withdrawal to
 * `Fine`, which alone may take the balance below zero.
 */
#include "potatoes/economy/economy_manager.h"

#include "engine/scene/world.h"
#include "potatoes/economy/saturating.h"

#include <algorithm>

void EconomyManager::Wake() {
    if (s_instance && &s_instance->Owner() != &Owner()) {
        // Removes the whole owner object, with its other components, not just this account.
        World::Current().Destroy(Owner());
        return;
    }
    s_instance = this;
    _balance = std::max<int64_t>(0, startingBalance);
}

void EconomyManager::Destroyed() {
    if (s_instance == this) s_instance = nullptr;
}

void EconomyManager::AddIncome(int64_t amount, Vec3 position) {
    if (amount <= 0) return;
    _balance = SaturatingAdd(_balance, amount);
    _incomeEarned.Raise(amount, position);
    _balanceChanged.Raise(_balance);
}

bool EconomyManager::TrySpend(int64_t amount) {
    if (amount == 0) return true;
    if (amount < 0 || _balance < amount) return false;
    Fine(amount);
    return true;
}

void EconomyManager::Fine(int64_t amount) {
    if (amount <= 0) return;
    _balance = SaturatingSubtract(_balance, amount);
    _balanceChanged.Raise(_balance);
    _spent.Raise(amount);
}

void EconomyManager::SetBalance(int64_t value) {
    _balance = value;
    _balanceChanged.Raise(value);
}
