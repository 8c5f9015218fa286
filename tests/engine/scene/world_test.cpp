/*
 * Drives a World frame by frame on a test clock and checks the order of component hooks, deferred
 * destruction, lookup by type, routines and moves between scenes. Recorder components append each
 * hook they receive to one shared journal, which tests compare with an expected sequence, while
 * the fixture's log sink gathers what the engine reports. Time passes just when a test calls Step,
 * which advances the clock and then runs one frame, so waits and physics steps come out the same
 * on every run.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

namespace {

// Outlives the fixtures, so the fixture's constructor empties it before each test.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label;
    AUTHORED(Recorder, label)

private:
    void Wake() override { journal.push_back(label + ".Wake"); }
    void Enabled() override { journal.push_back(label + ".Enabled"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Frame() override { journal.push_back(label + ".Frame"); }
    void LateFrame() override { journal.push_back(label + ".LateFrame"); }
    void PhysicsStep() override { journal.push_back(label + ".PhysicsStep"); }
    void Disabled() override { journal.push_back(label + ".Disabled"); }
    void Destroyed() override { journal.push_back(label + ".Destroyed"); }
};

class Silent : public Component {
    AUTHORED(Silent)
};

class Thrower : public Component {
    AUTHORED(Thrower)
    void Frame() override { throw std::runtime_error("boom"); }
};

// Destroys its target and then its own object from inside a hook. The target is not an authored
// field, so the test sets it from code.
class Killer : public Component {
public:
    Ref<SceneObject> target;
    AUTHORED(Killer)

private:
    void Frame() override {
        // The reference turns empty once its object is gone, so the test makes a later call do
        // nothing.
        if (target) {
            World::Current().Destroy(*target);
            // Destruction waits for the end of the frame, so Owner() is still there after the
            // target's destruction was asked for, and the hook can return normally.
            World::Current().Destroy(Owner());
        }
    }
};

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        journal.clear();
        Log::SetSink([this](LogLevel level, std::string_view line) {
            logged.push_back(std::string(Log::Prefix(level)) + std::string(line));
        });
    }
    // The sink writes to logged, which is declared last and so destroyed first. Resetting it here
    // keeps a line logged while the world is torn down from reaching a dead vector.
    ~WorldTest() override { Log::ResetSink(); }

    void Step(double seconds = 0.02) {
        // The clock moves first so that the coming frame sees the time as passed.
        clock.Advance(seconds);
        world.RunFrame();
    }
    Recorder& AddRecorder(SceneObject& object, const std::string& label) {
        auto& recorder = object.AddComponent<Recorder>();
        // Set after AddComponent returns, so a hook that runs inside that call journals an empty
        // label. Tests that need the label in Wake add to an inactive object.
        recorder.label = label;
        return recorder;
    }

    // Declared before the world, so it exists when the world is built and outlives it.
    TestClock clock;
    World world;
    std::vector<std::string> logged;
};

TEST_F(WorldTest, HooksRunInFrameOrder) {
    SceneObject& object = world.CreateInactiveObject("A", world.ActiveScene(), nullptr);
    AddRecorder(object, "a");
    EXPECT_TRUE(journal.empty());
    world.Activate(object);
    Step(0);  // The first frame only starts the clocks.
    Step(0.02);
    // The frame of no length gives Start, Frame and LateFrame without a physics step. The one of
    // 0.02 s gives one step, ahead of its Frame, and no second Start.
    const std::vector<std::string> expected{"a.Wake",      "a.Enabled",     "a.Start", "a.Frame",
                                            "a.LateFrame", "a.PhysicsStep", "a.Frame", "a.LateFrame"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    SceneObject& object = world.CreateObject("A");
    AddRecorder(object, "a");
    SceneObject& child = world.CreateObject("B", &object);
    Ref<SceneObject> childRef = child;
    world.Destroy(object);
    EXPECT_TRUE(childRef);
    Step();
    EXPECT_FALSE(childRef);
    // The child carries no recorder, so the parent's entry is the last one.
    EXPECT_EQ(journal.back(), "a.Destroyed");
    EXPECT_EQ(world.ActiveScene().Roots().size(), 0u);
}

TEST_F(WorldTest, DestroyingAnotherObjectFromAHookIsSafe) {
    SceneObject& victim = world.CreateObject("Victim");
    AddRecorder(victim, "v");
    SceneObject& killer = world.CreateObject("Killer");
    killer.AddComponent<Killer>().target = victim;
    Step();
    Step();
    EXPECT_EQ(world.ActiveScene().Roots().size(), 0u);
}

TEST_F(WorldTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    world.CreateObject("Bad").AddComponent<Thrower>();
    // Created after the thrower, so its Frame entry shows that the exception did not end the frame
    // for the others.
    AddRecorder(world.CreateObject("Good"), "g");
    Step();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "g.Frame"), journal.end());
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged[0], "error: Thrower.Frame on 'Bad' failed: boom");
}

TEST_F(WorldTest, DeactivationDisablesAndReactivationDoesNotWakeAgain) {
    SceneObject& object = world.CreateObject("A");
    AddRecorder(object, "a");
    journal.clear();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Disabled", "a.Enabled"}));
}

TEST_F(WorldTest, FindByTypeSeesOnlyActiveUnlessAsked) {
    SceneObject& object = world.CreateObject("A");
    auto& recorder = AddRecorder(object, "a");
    EXPECT_EQ(world.Find<Recorder>(), &recorder);
    EXPECT_EQ(world.Find<Component>(), &recorder);
    object.SetActive(false);
    EXPECT_EQ(world.Find<Recorder>(), nullptr);
    EXPECT_EQ(world.Find<Recorder>(true), &recorder);
    EXPECT_EQ(world.FindAll<Silent>().size(), 0u);

    // A type first asked for before any exists, and a type whose last component went and came back.
    Silent& silent = world.CreateObject("B").AddComponent<Silent>();
    EXPECT_EQ(world.Find<Silent>(), &silent);
    world.Destroy(object);
    // Runs a frame without moving the clock: the destruction asked for needs the end of a frame,
    // not time.
    world.RunFrame();
    EXPECT_EQ(world.Find<Recorder>(true), nullptr);
    auto& again = AddRecorder(world.CreateObject("C"), "c");
    EXPECT_EQ(world.Find<Recorder>(), &again);
    EXPECT_EQ(world.FindAll<Component>().size(), 2u);
}

// Adds one before each wait and one after the last, so frames + 1 in all. The counter is held by
// reference and must outlive the routine.
Routine CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await NextFrame();
    }
    ++counter;
}

Routine Outer(int& counter) {
    co_await CountFrames(counter, 2);
    counter += 100;
    co_await WaitSeconds(0.1);
    counter += 1000;
}

TEST_F(WorldTest, RoutinesWaitFramesNestAndStopWithTheirComponent) {
    SceneObject& object = world.CreateObject("A");
    auto& silent = object.AddComponent<Silent>();
    int counter = 0;
    silent.StartRoutine(Outer(counter));
    // StartRoutine runs the body up to its first wait at once, through the nested routine too.
    EXPECT_EQ(counter, 1);
    Step();
    EXPECT_EQ(counter, 2);
    Step();
    // The inner routine ends with 3 and the outer one goes on in the same frame, adding 100.
    EXPECT_EQ(counter, 103);
    Step(0.05);
    EXPECT_EQ(counter, 103);
    // 0.05 + 0.06 s passes the wait of 0.1 s, which the step before had not.
    Step(0.06);
    EXPECT_EQ(counter, 1103);
    EXPECT_EQ(world.Routines().Count(), 0u);

    int stopped = 0;
    silent.StartRoutine(CountFrames(stopped, 10));
    world.Destroy(object);
    Step();
    Step();
    // The start makes it 1 and a last frame may make it 2. Left running, two steps would have
    // brought it to 3.
    EXPECT_LE(stopped, 2);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

Routine StopsItself(Component& owner, int& steps) {
    ++steps;
    co_await NextFrame();
    ++steps;
    // Stopping does not cut off the code that is running: the next line still executes, and the
    // routine ends at its next wait.
    owner.StopAllRoutines();
    World::Current().Destroy(owner.Owner());
    co_await NextFrame();
    ++steps;  // Never reached: the routine was stopped while it ran.
}

TEST_F(WorldTest, ARoutineThatStopsItselfAndDestroysItsObjectEndsCleanly) {
    SceneObject& object = world.CreateObject("A");
    auto& silent = object.AddComponent<Silent>();
    int steps = 0;
    silent.StartRoutine(StopsItself(silent, steps));
    // The second count comes in the first step; the others would show a routine that was resumed
    // after its object had gone.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(world.Routines().Count(), 0u);
    EXPECT_EQ(world.ActiveScene().Roots().size(), 0u);
}

TEST_F(WorldTest, AHookThatIsNotOverriddenLeavesItsList) {
    for (int i = 0; i < 3; ++i) world.CreateObject("S").AddComponent<Silent>();
    Step();
    Step();
    EXPECT_TRUE(logged.empty());
}

TEST_F(WorldTest, KeptObjectsOutliveTheirScene) {
    SceneObject& kept = world.CreateObject("Systems");
    world.KeepAcrossScenes(kept);
    Ref<SceneObject> handle = kept;
    world.UnloadScene(world.ActiveScene());
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle->OwnerScene(), &world.KeptScene());

    // Moving a tree under an object of another scene moves all of it there, keeping its world pose.
    world.SetActiveScene(world.CreateScene("Next"));
    // Made under the kept object, so it starts in the kept scene, and its leaf with it.
    SceneObject& branch = world.CreateObject("Branch", &kept);
    SceneObject& leaf = world.CreateObject("Leaf", &branch);
    branch.SetPosition({1, 2, 3});
    SceneObject& holder = world.CreateObject("Holder");
    holder.SetPosition({5, 0, 0});
    // With true the world position stays (1, 2, 3), so under a holder at (5, 0, 0) the local one
    // becomes (-4, 2, 3).
    branch.SetParent(&holder, true);
    EXPECT_EQ(branch.OwnerScene(), &world.ActiveScene());
    EXPECT_EQ(leaf.OwnerScene(), &world.ActiveScene());
    EXPECT_EQ(branch.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(kept.Children().size(), 0u);
    Ref<SceneObject> leafHandle = leaf;
    world.UnloadScene(world.ActiveScene());
    world.RunFrame();
    EXPECT_TRUE(handle);
    EXPECT_FALSE(leafHandle) << "it went with the scene it was moved to";
}

}  // namespace
