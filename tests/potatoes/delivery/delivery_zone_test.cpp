// The delivery zone: a clean potato that drops in free of the player's hands is paid for once, counted
// and taken away, with one sound for a batch; anything else is refused and pushed back, and without an
// account nothing is sold at all.
#include "delivery_fixture.h"
#include "frame/game_session.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/peeling/vegetable.h"

#include <algorithm>

namespace {

// Adds a zone, its price rules and a sound to the small world of water, and records each sale as a
// pair of id and amount.
class DeliveryZoneTest : public DeliveryTest {
protected:
    DeliveryZoneTest() {
        rules = std::make_shared<PotatoPriceConfig>();
        chime = std::make_shared<AudioClipContainer>();
        // 4410 samples at 44100 a second last 0.1 s, which is why a wait of 0.2 s is enough for
        // the sound to be over.
        chime->audioClip = AssetRef<AudioClip>(
            std::make_shared<AudioClip>("chime", std::vector<int16_t>(4410), 1, 44100), "audio/chime.wav", 2);
    }
    // The difficulty is global state, so a test that sets it to hard would otherwise pass it on to
    // the next one.
    ~DeliveryZoneTest() override { GameDifficulty::SetCurrent(Difficulty::Normal); }

    /// The zone: a trigger box over the floor at the origin, its back towards -z.
    PotatoDeliveryZone& AddZone(bool priced = true) {
        // The zone wakes only after this function has run, so its trigger box, rules and listener
        // are in place before it can sell anything.
        return Create<PotatoDeliveryZone>("Hatch", {0, 0.2f, 0}, [&](PotatoDeliveryZone& made) {
            auto& box = made.Owner().AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {0.6f, 0.4f, 0.6f};
            box.Refresh();
            if (priced) made.priceConfig = AssetRef<PotatoPriceConfig>(rules, "tuning/prices.json", 3);
            made.acceptSounds = {AssetRef<AudioClipContainer>(chime, "audio/sounds/chime.json", 4)};
            made.rejectPushSpeed = 0.8f;
            // Assigning again replaces the subscription to an earlier zone, so only the newest
            // zone's sales are recorded.
            _sales = made.Delivered().Subscribe(
                [this](PotatoInstance& potato, int64_t amount) { sales.emplace_back(potato.InstanceId(), amount); });
        });
    }
    /// What the zone's rules pay for `potato` as it is now.
    int64_t PriceOf(PotatoInstance& potato) const {
        // Blood and rot are 0, so the price depends only on the flesh wasted and the difficulty.
        // It must be asked for while the potato still exists.
        return rules->EvaluatePrice({potato.Carve()->WasteFraction(), 0, 0}, GameDifficulty::IncomeMultiplier());
    }
    // Each sound is a root object of the active scene with this name, so counting the names counts
    // the sounds.
    size_t SoundsPlaying() {
        size_t count = 0;
        for (const auto& object : world.ActiveScene().Roots()) count += object->Name() == "Delivery sound";
        return count;
    }

    std::shared_ptr<PotatoPriceConfig> rules;
    std::shared_ptr<AudioClipContainer> chime;
    std::vector<std::pair<uint64_t, int64_t>> sales;

private:
    Subscription _sales;
};

TEST_F(DeliveryZoneTest, ACleanPotatoIsPaidForOnceCountedAndTakenAway) {
    OpenAccounts();
    AddZone();
    // The trigger box reaches from y 0 to 0.4, so the potato starts above it and falls in.
    PotatoInstance& potato = AddCleanPotato({0, 0.6f, 0});
    const uint64_t id = potato.InstanceId();
    const int64_t price = PriceOf(potato);
    EXPECT_GT(price, 0);
    EXPECT_LT(price, 10) << "the peel wasted some flesh, and the price shows it";
    const Ref<PotatoInstance> sold = &potato;
    // Up to 100 frames, or 2 s. The id and price were read earlier because `potato` refers to a
    // destroyed object after this.
    ASSERT_TRUE(RunUntil([&] { return !sold; }, 100)) << "gone at the end of the frame it was sold in";
    EXPECT_EQ(account->Balance(), price);
    EXPECT_EQ(tracker->SoldCount(), 1);
    EXPECT_EQ(tracker->TotalEarned(), price);
    EXPECT_EQ(sales, (std::vector<std::pair<uint64_t, int64_t>>{{id, price}}));
    EXPECT_EQ(SoundsPlaying(), 1u);
    RunFor(0.2);
    EXPECT_EQ(SoundsPlaying(), 0u) << "the sound's object goes when its clip has played";
    EXPECT_TRUE(log.Problems().empty()) << ::testing::PrintToString(log.Problems());
}

TEST_F(DeliveryZoneTest, WhatIsNotACleanCutPotatoOfTheCampIsRefusedAndPushedBack) {
    OpenAccounts();
    PotatoDeliveryZone& zone = AddZone();
    EXPECT_FLOAT_EQ(zone.AcceptThreshold(), 0.90f);
    struct Case {
        const char* what;
        std::function<PotatoInstance&(const Vec3&)> make;
    };
    const Case cases[] = {
        {"uncut", [&](const Vec3& at) -> PotatoInstance& { return AddPotato(at); }},
        {"cut once", [&](const Vec3& at) -> PotatoInstance& { return AddNickedPotato(at); }},
        {"peeled where it lies",
         [&](const Vec3& at) -> PotatoInstance& {
             PotatoInstance& potato = AddCleanPotato(at);
             // Clean in itself, so only this flag can be the reason for the refusal; the vegetable
             // below is built the same way.
             potato.worldPeelOnly = true;
             return potato;
         }},
        {"a vegetable",
         [&](const Vec3& at) -> PotatoInstance& {
             PotatoInstance& potato = AddCleanPotato(at);
             potato.Owner().AddComponent<Vegetable>();
             return potato;
         }},
    };
    for (const Case& c : cases) {
        PotatoInstance& potato = c.make({0, 0.25f, 0});
        EXPECT_FALSE(zone.WouldAccept(&potato)) << c.what;
        RunFrames(3);
        const Vec3 v = Live(potato).Velocity();
        EXPECT_NEAR(v.z, -0.8f, 0.01f) << c.what << ": pushed out of the zone's back";
        // Gravity takes about 0.2 m/s per frame of 1/50 s. Without a push three frames of falling
        // would give about −0.59, so staying above 0.24 − 0.6 = −0.36 shows the lift.
        EXPECT_GT(v.y, 0.24f - 3 * 0.2f) << c.what << ": and a little up";
        // Cleared away, with a frame for it to take effect, so that the next case finds the zone
        // empty.
        world.Destroy(potato.Owner());
        RunFrames(1);
    }
    EXPECT_EQ(account->Balance(), 0);
    EXPECT_TRUE(sales.empty());
}

TEST_F(DeliveryZoneTest, APotatoInTheHandIsLeftAloneAndSoldWhenLetGoThere) {
    OpenAccounts();
    AddZone();
    for (const bool carried : {false, true}) {
        PotatoInstance& potato = AddCleanPotato({carried ? 0.15f : -0.15f, 1.0f, 0});
        if (carried)
            potato.BeginCarry();
        else
            potato.OnGrabbed();
        // Put into the zone only after it was taken in hand, so it is never there as a free potato
        // before the release.
        Live(potato).SetPose({{0, 0.2f, 0}, {1, 0, 0, 0}});
        RunFor(0.5);
        EXPECT_EQ(account->Balance(), 0) << (carried ? "carried" : "held") << " in the hatch";
        // Read before letting go, since the sale destroys the potato.
        const int64_t price = PriceOf(potato);
        if (carried)
            potato.EndCarry(Vec3(0));
        else
            potato.OnReleased(Vec3(0));
        RunFor(0.5);
        EXPECT_EQ(account->Balance(), price) << "let go there, its own collider comes into the zone";
        EXPECT_EQ(tracker->SoldCount(), 1);
        // Back to zero, so that the carried round can expect the same plain figures as the held
        // one.
        account->SetBalance(0);
        tracker->RestoreCounters(0, 0, 0, 0, 0, 0, 0);
    }
}

TEST_F(DeliveryZoneTest, ABatchIsPaidInFullAndHeardAsOneSale) {
    OpenAccounts();
    AddZone();
    std::vector<uint64_t> ids;
    for (float x : {-0.15f, 0.0f, 0.15f}) ids.push_back(AddCleanPotato({x, 0.5f, 0}).InstanceId());
    int64_t expected = 0;
    // Summed before any frame runs, while all three potatoes are still in the list.
    for (PotatoInstance* potato : PotatoInstance::All()) expected += PriceOf(*potato);
    ASSERT_TRUE(RunUntil([&] { return account->Balance() == expected; }, 100));
    EXPECT_EQ(SoundsPlaying(), 1u);
    // A further second, in which a second payment for the same potato would show.
    RunFor(1);
    EXPECT_EQ(account->Balance(), expected);
    EXPECT_EQ(tracker->SoldCount(), 3);
    std::vector<uint64_t> paid;
    for (const auto& [id, amount] : sales) paid.push_back(id);
    // The order of sales within a batch is left open, so both lists are sorted before they are
    // compared.
    std::ranges::sort(paid), std::ranges::sort(ids);
    EXPECT_EQ(paid, ids) << "each paid once";
}

TEST_F(DeliveryZoneTest, ThePayFollowsTheRulesTheDifficultyAndTheAccount) {
    struct Case {
        const char* what;
        bool accounts, priced;
        Difficulty difficulty;
        int64_t balance;
    };
    // A balance of −1 means that the expected amount is worked out with PriceOf. The flat income
    // stays 10 on hard: without rules nothing is halved.
    const Case cases[] = {
        {"normal", true, true, Difficulty::Normal, -1},
        {"hard halves the price", true, true, Difficulty::Hard, -1},
        {"without rules, the flat income", true, false, Difficulty::Hard, 10},
        {"without an account nothing is sold", false, true, Difficulty::Normal, 0},
    };
    for (const Case& c : cases) {
        GameDifficulty::SetCurrent(c.difficulty);
        if (c.accounts) OpenAccounts();
        PotatoDeliveryZone& zone = AddZone(c.priced);
        PotatoInstance& potato = AddCleanPotato({0, 0.5f, 0});
        const int64_t expected = c.balance >= 0 ? c.balance : PriceOf(potato);
        const Ref<PotatoInstance> left = &potato;
        RunFor(1);
        if (c.accounts) {
            EXPECT_EQ(account->Balance(), expected) << c.what;
            EXPECT_EQ(tracker->TotalEarned(), expected) << c.what;
        } else {
            // Nothing was sold, so `potato` is still valid. It has to lie still, neither committed
            // nor pushed out, although the zone would accept it.
            EXPECT_FALSE(potato.DeliveryCommitted()) << c.what;
            EXPECT_LT(glm::length(Live(potato).Velocity()), 0.1f) << c.what << ": not refused either";
            EXPECT_TRUE(zone.WouldAccept(&potato)) << c.what;
        }
        // Empty if the potato was sold; only the case without an account leaves one to remove.
        if (left) world.Destroy(left->Owner());
        world.Destroy(zone.Owner());
        if (account) world.Destroy(account->Owner());
        RunFrames(1);
        // Both components sat on the object just destroyed, so the pointers are cleared for the
        // next case, which may open no accounts.
        account = nullptr, tracker = nullptr;
        sales.clear();
    }
}

}  // namespace
