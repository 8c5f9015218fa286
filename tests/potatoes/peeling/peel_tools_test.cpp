// Choosing what the player holds: the walking tool by its keys, the knife family by the knife keys and
// digits inside a session, and a loose potato peeled in the hand.
#include "carving/potato_carve_state.h"
#include "peel_fixture.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"
#include "potatoes/peeling/tools/player_tool_switcher.h"

namespace {

// Presses keys and moves the mouse as a player would, then checks which tool, knife family or
// potato is in use. The same digits serve two purposes: outside a session they choose the walking
// tool, inside one the knife family. Starting a session at the bench therefore also puts the
// bucket away. The tests enter sessions through the bench or by taking a loose potato, and leave
// them with the E key.
class PeelToolsTest : public PeelTest {
protected:
    PlayerToolSwitcher& Tools() { return *player->Owner().GetComponent<PlayerToolSwitcher>(); }
    PeelToolLoadout& Loadout() { return *PeelToolLoadout::Instance(); }
    UpgradeLevels& Upgrades() { return UpgradeManager::FindForScene()->Levels(); }

    /// A second family beside the camp's knife, locked until its upgrade has a level.
    void AddSecondFamily() {
        // A copy of the definition, so the changes below leave the camp's knife as it is. The
        // tiers are copied too, which gives the new family a first tier to select.
        auto family = std::make_shared<PeelKnifeDefinition>(*Loadout().GetKnife(0));
        family->displayName = "Second";
        family->unlockedByDefault = false;
        family->upgradeId = UpgradeId::CarryCapacity;
        Loadout().knives.push_back(AssetRef<PeelKnifeDefinition>(family, "second", 0));
    }
};

TEST_F(PeelToolsTest, BucketKeyDoesNothingUntilTheBucketIsBoughtAndTheBenchTakesTheHand) {
    ASSERT_EQ(Tools().Current(), PlayerTool::Hand);
    TapKey(Key::Digit2);
    EXPECT_EQ(Tools().Current(), PlayerTool::Hand) << "no bucket yet";
    Upgrades().Grant(UpgradeId::CarryCapacity, 1);
    Upgrades().Grant(UpgradeId::ToolBucket, 1);
    TapKey(Key::Digit2);
    EXPECT_EQ(Tools().Current(), PlayerTool::Bucket);
    TapKey(Key::Digit1);
    EXPECT_EQ(Tools().Current(), PlayerTool::Hand);
    // The bucket is taken out again so that the hand found after the bench starts is a real change
    // and not a leftover.
    TapKey(Key::Digit2);
    ASSERT_EQ(Tools().Current(), PlayerTool::Bucket);
    FillRawBox(1);
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    EXPECT_EQ(Tools().Current(), PlayerTool::Hand) << "peeling at the bench is done by hand";
    TapKey(Key::Digit2);
    EXPECT_EQ(Tools().Current(), PlayerTool::Hand) << "the tool keys rest while peeling";
}

TEST_F(PeelToolsTest, KnifeKeysChooseAFamilyOnlyInsideASession) {
    int changes = 0;
    Subscription changed = Loadout().OnChanged.Subscribe([&] { ++changes; });
    FillRawBox(1);
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    TapKey(Key::R);
    EXPECT_EQ(Loadout().SelectedIndex(), 0) << "one family: knife-next keeps it";
    // The event reports a changed selection, not a pressed key.
    EXPECT_EQ(changes, 0);

    AddSecondFamily();
    TapKey(Key::R);
    EXPECT_EQ(Loadout().SelectedIndex(), 1) << "no registered upgrade manager locks a family";
    EXPECT_EQ(changes, 1);
    TapKey(Key::Q);
    EXPECT_EQ(Loadout().SelectedIndex(), 0);
    // TapKey handles one key, so both digits are pressed directly to fall within the same frame.
    // The frame after the release lets the keys come up before the next tap.
    devices.Key(Key::Digit1, true);
    devices.Key(Key::Digit2, true);
    RunFrames(1);
    devices.Key(Key::Digit1, false);
    devices.Key(Key::Digit2, false);
    RunFrames(1);
    EXPECT_EQ(Loadout().SelectedIndex(), 1) << "of two digits in one frame the higher is taken last";
    // The session follows the selection at once and points at the first tier inside the chosen
    // definition.
    EXPECT_EQ(session->Tool(), &Loadout().GetKnife(1)->tiers[0]);

    TapKey(Key::E);
    ASSERT_FALSE(session->IsActive());
    TapKey(Key::R);
    EXPECT_EQ(Loadout().SelectedIndex(), 1) << "outside a session the knife keys do nothing";
}

TEST_F(PeelToolsTest, LoosePotatoIsPeeledInTheHandAndDroppedWhereItWasHeld) {
    std::string error;
    const AssetRef<Template> potatoTemplate = Templates::Load("potatoes/potato", error);
    ASSERT_TRUE(potatoTemplate) << error;
    const Vec3 floor = bench->StandPoint()->Position() + Vec3(-1.2f, 0.05f, -0.6f);
    auto* potato = Templates::Instantiate(*potatoTemplate, floor, Quat(1, 0, 0, 0))->GetComponent<PotatoInstance>();
    // The potato starts slightly above the floor and gets a second to settle, so the aim below is
    // taken at its resting place.
    RunFor(std::chrono::seconds(1));
    player->Move().Warp(floor + Vec3(0, 0, -1.0f));
    RunFrames(2);
    Aim::Face(*player, potato->Owner().Position());
    RunFrames(2);
    TapKey(Key::E);
    ASSERT_TRUE(session->IsActive());
    EXPECT_EQ(session->Current(), potato);
    EXPECT_FALSE(session->IsAtStation());
    // The mouse strokes go on until the potato counts as peeled.
    PeelByMouse([&] { return potato->PeelCounted(); });
    EXPECT_TRUE(potato->PeelCounted());
    // A few more frames give a session that closes by itself the time to do so.
    RunFrames(5);
    EXPECT_TRUE(session->IsActive()) << "a hand session stays until the player leaves it";
    // Read before the session ends, as the fall is measured from here.
    const Vec3 held = potato->Owner().Position();
    TapKey(Key::E);
    EXPECT_FALSE(session->IsActive());
    RunFor(std::chrono::seconds(2));
    const Vec3 landed = potato->Owner().Position();
    EXPECT_LT(landed.y, held.y - 0.3f) << "it falls from the hand";
    EXPECT_LT(glm::length(Vec2(landed.x - held.x, landed.z - held.z)), 0.4f) << "to the floor below it";
}

}  // namespace
