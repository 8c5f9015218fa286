// A shift's counters, account and upgrades in a world of their own, with a quest manager over a chain
// that each test writes, for the rules of quest pages.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/quest_manager.h"
#include "support/log_capture.h"
#include "support/test_clock.h"
#include "support/upgrade_ladder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QuestTest : public ::testing::Test {
protected:
    QuestTest() {
        LetterArchive::Clear();
        QuestManager::PlantRotInNextPotato = false;
        SceneObject& accounts = world.CreateObject("Accounts");
        account = &accounts.AddComponent<EconomyManager>();
        stats = &accounts.AddComponent<PotatoTracker>();
        upgrades = &accounts.AddComponent<UpgradeManager>();
        packager = &accounts.AddComponent<PotatoPackager>();
        upgrades->Levels().SetDefinitions(
            {Ladder(UpgradeId::KnifeRusty, {0, 40, 150}), Ladder(UpgradeId::CarryCapacity, {0, 50, 120})});
    }
    ~QuestTest() override { LetterArchive::Clear(); }

    static QuestObjective Objective(ObjectiveKind kind, int64_t target, std::string itemId = {}) {
        QuestObjective objective;
        objective.kind = kind;
        objective.target = target;
        objective.itemId = std::move(itemId);
        return objective;
    }
    static QuestReward Money(int64_t amount) { return {RewardKind::Money, amount, UpgradeId::AutoRotate}; }

    /// A page of the chain that the next `StartQuests` plays.
    QuestDefinition& AddPage(QuestId id, std::vector<QuestObjective> objectives, std::vector<QuestReward> rewards = {},
                             size_t at = SIZE_MAX) {
        auto page = std::make_shared<QuestDefinition>();
        page->id = id;
        page->assetName = std::string(EnumName(id));
        page->objectives = std::move(objectives);
        page->rewards = std::move(rewards);
        const auto where = _chain->pages.begin() + std::ptrdiff_t(std::min(at, _chain->pages.size()));
        _chain->pages.insert(
            where, AssetRef<QuestDefinition>(page, "quests/" + page->assetName + ".json", _chain->pages.size() + 1));
        return *page;
    }
    /// A quest manager over the pages added so far; `beforeStart` runs after it woke and before it starts.
    QuestManager& StartQuests(const std::function<void(QuestManager&)>& beforeStart = nullptr) {
        SceneObject& object = world.CreateInactiveObject("Quests", world.ActiveScene(), nullptr);
        QuestManager& manager = object.AddComponent<QuestManager>();
        manager.chain = AssetRef<QuestChain>(_chain, "quests/Test.json", 100);
        world.Activate(object);
        if (beforeStart) beforeStart(manager);
        RunFrame();
        return manager;
    }
    void RunFrame() {
        clock.Advance(1.0 / 60);
        world.RunFrame();
    }
    void Peel(int count) {
        for (int i = 0; i < count; ++i) stats->HandlePeeled(TrackedPotato::Stock);
    }
    void Sell(int count) {
        for (int i = 0; i < count; ++i) stats->HandleDelivered(TrackedPotato::Stock, 10);
    }
    /// The id of the page the manager plays now, or "none".
    static std::string Active(const QuestManager& manager) {
        const QuestDefinition* page = manager.ActiveQuest();
        return page ? std::string(EnumName(page->id)) : "none";
    }

    LogCapture log;
    TestClock clock;
    World world;
    EconomyManager* account = nullptr;
    PotatoTracker* stats = nullptr;
    UpgradeManager* upgrades = nullptr;
    PotatoPackager* packager = nullptr;  ///< Found by the quest manager; nothing here packs sacks by itself.
    Subscriptions subscriptions;

private:
    std::shared_ptr<QuestChain> _chain = std::make_shared<QuestChain>();
};
