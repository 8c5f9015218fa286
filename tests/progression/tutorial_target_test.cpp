// Tutorial targets: the registry of named points and the vetoes of their objects.
#include "progression/quests/tutorial_target.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/world.h"
#include "progression/quests/hidden_item_inventory.h"

#include <gtest/gtest.h>

namespace {

// Sets up targets in a bare world, without the game, and checks how they are looked up, when a
// change is announced and where the marker stands. Targets enter a static registry when their
// object becomes active, so lookups go through the class and not the world. A gate on the same
// object, such as this one, can keep an enabled target out of the answers.
struct Veto : Component, ITutorialTargetGate {
    AUTHORED(Veto)
    bool eligible = true;
    bool IsTutorialTargetEligible() const override { return eligible; }
};

class TutorialTargetTest : public ::testing::Test {
protected:
    TutorialTarget& Target(const std::string& name, const std::string& id, bool withVeto = false) {
        // Created inactive so that the id and the veto are in place before the target is enabled
        // and registers.
        SceneObject& object = world.CreateInactiveObject(name, world.ActiveScene(), nullptr);
        if (withVeto) veto = &object.AddComponent<Veto>();
        TutorialTarget& target = object.AddComponent<TutorialTarget>();
        target.id = id;
        world.Activate(object);
        return target;
    }
    static std::vector<std::string> Named(std::string_view id) {
        std::vector<std::string> names;
        for (const TutorialTarget* target : TutorialTarget::WithId(id)) names.push_back(target->Owner().Name());
        return names;
    }

    World world;
    Veto* veto = nullptr;
};

TEST_F(TutorialTargetTest, TargetsAreFoundByIdInTheOrderTheyWereEnabledUnlessVetoed) {
    int changes = 0;
    Subscription counting = TutorialTarget::RegistryChanged().Subscribe([&] { ++changes; });
    TutorialTarget& sackA = Target("Sack A", "sacks", true);
    Target("Bench", "bench");
    Target("Sack B", "sacks");
    // One change for each target enabled.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Named("sacks"), (std::vector<std::string>{"Sack A", "Sack B"}));
    // The veto is asked at lookup: flipping it takes Sack A out of the answers but raises no
    // change, as the count of 4 below comes from the deactivation alone.
    veto->eligible = false;
    EXPECT_EQ(Named("sacks"), std::vector<std::string>{"Sack B"});
    EXPECT_EQ(TutorialTarget::TryGet("sacks")->Owner().Name(), "Sack B");
    sackA.Owner().SetActive(false);
    EXPECT_EQ(changes, 4);
    sackA.SetId("bench");
    EXPECT_EQ(changes, 4) << "an inactive target changes its id quietly";
    // Enabling the booth raises the fifth change; setting the id it already has adds none.
    Target("Booth", "booth").SetId("booth");
    EXPECT_EQ(changes, 5) << "the same id raises nothing";
    EXPECT_EQ(TutorialTarget::TryGet("pile"), nullptr);
}

TEST_F(TutorialTargetTest, TheMarkerStandsAboveWhatIsDrawnElseAboveTheAnchor) {
    TutorialTarget& target = Target("Raw box", "raw_box");
    target.Owner().SetPosition({5.9f, 0.9f, 3.05f});
    target.markerHeight = 0.5f;
    EXPECT_EQ(target.MarkerPosition(), Vec3(5.9f, 1.4f, 3.05f)) << "nothing drawn: above the pivot";
    SceneObject& lid = world.CreateObject("Lid", &target.Owner());
    lid.SetLocalPosition({0.2f, 0.3f, 0});
    lid.AddComponent<MeshRenderer>().SetRuntimeMesh(MeshShapes::BevelledBox({0.6f, 0.2f, 0.4f}, 0.01f));
    // The lid is a child of the target, so its mesh counts as drawn. x is 5.9 + 0.2 = 6.1; y is
    // the pivot's 0.9, the lid's 0.3, half its height of 0.2 and the marker's 0.5, together 1.8.
    const Vec3 marker = target.MarkerPosition();
    EXPECT_NEAR(marker.x, 6.1f, 1e-4f);
    EXPECT_NEAR(marker.y, 0.9f + 0.3f + 0.1f + 0.5f, 1e-4f) << "above the top of the lid";
    // With the bounds ignored the lid no longer matters, and the height is 0.9 + 0.5 = 1.4 again.
    target.anchorToBounds = false;
    EXPECT_EQ(target.MarkerPosition(), Vec3(5.9f, 1.4f, 3.05f));
}

TEST(HiddenItemInventoryTest, CountsNothingThatWasNeverFound) {
    EXPECT_EQ(HiddenItemInventory::Count(""), 0);
    EXPECT_EQ(HiddenItemInventory::Count("key"), 0);
}

}  // namespace
