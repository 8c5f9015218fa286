/*
 * Checks how an interactable turns its prompt, name and hold time into the options offered to a
 * player. A small lever supplies the values, and its counter shows whether running an option
 * reaches OnInteract.
 */
#include "frame/interaction.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

class Lever : public InteractableBehaviour {
public:
    AUTHORED_EXTENDS(Lever, InteractableBehaviour)
    std::string prompt = "Pull";
    float defaultHold = 0;
    int pulls = 0;
    std::string Prompt() const override { return prompt; }
    float DefaultHoldDuration() const override { return defaultHold; }
    void OnInteract(Interactor&) override { ++pulls; }
};

struct InteractionTest : ::testing::Test {
    World world;
    Lever& lever = world.CreateObject("Rusty lever").AddComponent<Lever>();
    // The base never looks at its source, so any storage will do for one.
    alignas(16) unsigned char sourceStorage[256] = {};
    Interactor& source = *reinterpret_cast<Interactor*>(sourceStorage);

    // Starts from an empty list on each call, so two calls stand for two separate frames.
    std::vector<InteractionOption> Options() {
        std::vector<InteractionOption> options;
        lever.GetOptions(source, options);
        return options;
    }
};

TEST_F(InteractionTest, ThePromptBecomesOneVerbThatRunsTheInteraction) {
    // Without a display name of its own, the object's name is used.
    EXPECT_EQ(lever.DisplayName(), "Rusty lever");
    lever.displayName = "Lever";
    EXPECT_EQ(lever.DisplayName(), "Lever");
    const auto options = Options();
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].Label, "Pull");
    EXPECT_FALSE(options[0].IsHeld());
    (*options[0].Execute)(source);
    EXPECT_EQ(lever.pulls, 1);

    // An empty prompt means there is nothing to offer, so no option is made.
    lever.prompt.clear();
    EXPECT_TRUE(Options().empty());
}

TEST_F(InteractionTest, HoldDurationFallsBackToTheTypesDefault) {
    lever.defaultHold = 2;
    EXPECT_FLOAT_EQ(Options()[0].HoldDuration, 2);
    EXPECT_TRUE(Options()[0].IsHeld());
    // A duration set on the object wins over the type's default: 0.5 replaces 2.
    lever.holdDuration = 0.5f;
    EXPECT_FLOAT_EQ(Options()[0].HoldDuration, 0.5f);
}

TEST_F(InteractionTest, OptionsOfTwoFramesMatchUntilSomethingChanges) {
    const auto first = Options();
    const auto second = Options();
    EXPECT_TRUE(first[0].Matches(second[0]));
    // Options are compared by content, so a new prompt alone ends the match.
    lever.prompt = "Push";
    EXPECT_FALSE(first[0].Matches(Options()[0]));
}

}  // namespace
