/*
 * Checks that a ToolUnlockGate shows its target on its first frame and then disables itself, with
 * or without a target, so that it acts just once.
 */
#include "potatoes/economy/tool_unlock_gate.h"

#include "economy_fixture.h"
#include "potatoes/economy/upgrade_manager.h"

namespace {

class ToolUnlockGateTest : public EconomyTest {};

TEST_F(ToolUnlockGateTest, TheGateShowsItsTargetOnItsFirstFrameAndRests) {
    // The shift's upgrade manager is found, not registered, so even an upgrade at level 0 opens the gate.
    UpgradeManager& upgrades = world.CreateObject("Upgrades").AddComponent<UpgradeManager>();
    ASSERT_EQ(upgrades.Levels().Level(UpgradeId::ToolWheelbarrow), 0);
    SceneObject& barrow = world.CreateObject("Wheelbarrow");
    barrow.SetActive(false);
    // The target is set in the callback, before the first RunFrame, because the gate looks at it
    // only once.
    ToolUnlockGate& gate = Create<ToolUnlockGate>("Gate", [&](ToolUnlockGate& g) { g.target = &barrow; });
    ToolUnlockGate& empty = Create<ToolUnlockGate>("Empty gate", [](ToolUnlockGate&) {});
    EXPECT_FALSE(barrow.ActiveSelf()) << "nothing shows before the gate's first frame";
    RunFrame();
    EXPECT_TRUE(barrow.ActiveSelf());
    EXPECT_FALSE(gate.IsEnabled());
    EXPECT_FALSE(empty.IsEnabled()) << "a gate without a target rests as well";
    // Hiding the barrow again tells a gate that acts once from one that shows its target every
    // frame.
    barrow.SetActive(false);
    RunFrame();
    EXPECT_FALSE(barrow.ActiveSelf()) << "a resting gate leaves its target alone";
}

}  // namespace
