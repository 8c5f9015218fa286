// A world with the shift's account in it, for the rules of money, upgrades and statistics.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "potatoes/economy/economy_manager.h"
#include "support/log_capture.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() { account = &world.CreateObject("Accounts").AddComponent<EconomyManager>(); }

    /// A component of type T on a new object, woken after `set` has filled its fields.
    template <typename T, typename Set>
    T& Create(std::string name, Set set) {
        SceneObject& object = world.CreateInactiveObject(std::move(name), world.ActiveScene(), nullptr);
        T& component = object.AddComponent<T>();
        set(component);
        world.Activate(object);
        return component;
    }
    void RunFrame() {
        clock.Advance(1.0 / 60);
        world.RunFrame();
    }
    /// Writes each of the account's events into `journal`.
    void Watch(EconomyManager& watched) {
        subscriptions.Add(watched.BalanceChanged().Subscribe(
            [this](int64_t balance) { journal.push_back("balance " + std::to_string(balance)); }));
        subscriptions.Add(watched.IncomeEarned().Subscribe(
            [this](int64_t amount, Vec3) { journal.push_back("income " + std::to_string(amount)); }));
        subscriptions.Add(watched.Spent().Subscribe(
            [this](int64_t amount) { journal.push_back("spent " + std::to_string(amount)); }));
    }

    LogCapture log;
    TestClock clock;
    World world;
    EconomyManager* account = nullptr;
    std::vector<std::string> journal;
    Subscriptions subscriptions;
};
