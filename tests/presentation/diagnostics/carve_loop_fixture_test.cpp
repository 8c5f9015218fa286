// The carve loop fixture in a small scene of its own: a floor, the fixture with its touch gamepad, and a
// bare potato mesh to carve. The test drives it through the virtual gamepad alone and reads the log.
#include "presentation/diagnostics/carve_loop_fixture.h"
#include "../../carving/carving_fixture.h"
#include "../../frame/input/input_driver.h"
#include "carving/carve_mesh_binding.h"
#include "engine/input/gamepad_state.h"
#include "engine/input/input_system.h"
#include "frame/input/touch_gamepad.h"
#include "support/game_fixture.h"

namespace {

// Sets up a potato with a mesh to carve and a rig object that carries both the touch gamepad and
// the carve loop fixture, then plays the loop with button taps, trigger pulls and sticks. Progress
// is read from the fixture's stage, the potato's transform and the fixture's log lines. The stage
// goes from Counter to Held and ends in one of the two bins. A refused action shows as an
// unchanged stage, and the log comparison also proves that it wrote no line.
class CarveLoopFixtureTest : public GameTest {
protected:
    void SetUp() override {
        StartGame("Floor");
        RunFrames(2);
        const std::optional<GltfMesh> gltf = ReadGltfMesh(CarvingFixture::ModelPath(0));
        ASSERT_TRUE(gltf);
        source = std::make_shared<Mesh>(gltf->name);
        source->SetPositions(gltf->positions);
        source->SetNormals(gltf->normals);
        source->SetTriangles(0, gltf->indices);
        source->RecalculateBounds();
        SceneObject& body = TheWorld().CreateObject("Loop potato");
        body.SetPosition({0, 1, 0});
        potato = &body.AddComponent<CarveMeshBinding>();
        SceneObject& rig = TheWorld().CreateObject("Carve loop");
        pad = &rig.AddComponent<TouchGamepad>();
        fixture = &rig.AddComponent<CarveLoopFixture>();
        fixture->Configure(Input().FindAsset("Marvolk"), potato, source, 0.002f, 64, false);
        RunFrames(1);
    }

    // Holds the button for one frame and leaves it up for another, so that two taps in a row are
    // two separate presses.
    void Tap(GamepadButton button) {
        pad->SetButton(int(button), true);
        RunFrames(1);
        pad->SetButton(int(button), false);
        RunFrames(1);
    }
    // The first argument chooses the trigger: true is the attack used here, false the rotate
    // trigger that a test holds while it looks around.
    void PullAttack() {
        pad->SetTrigger(true, true);
        RunFrames(1);
        pad->SetTrigger(true, false);
        RunFrames(1);
    }
    std::vector<std::string> FixtureLines() const {
        std::vector<std::string> lines;
        // The log also takes lines from the rest of the game. Those that pass keep their order,
        // which the tests compare.
        for (const std::string& line : log.lines)
            if (line.find("INTERNAL fixture:") != std::string::npos) lines.push_back(line);
        return lines;
    }
    Vec3 PotatoAt() const { return potato->Owner().Position(); }

    std::shared_ptr<Mesh> source;
    CarveMeshBinding* potato = nullptr;
    TouchGamepad* pad = nullptr;
    CarveLoopFixture* fixture = nullptr;
    // A second source of input, with its own gamepad and keyboard, apart from the touch gamepad on
    // the rig.
    InputDriver devices{Input()};
};

TEST_F(CarveLoopFixtureTest, ARunTakesMovesTurnsCutsAndBinsThePeeledPotatoInOrder) {
    PullAttack();
    EXPECT_TRUE(FixtureLines().empty()) << "a cut before the potato is taken does nothing";
    devices.PadButton(GamepadButton::West, true);
    RunFrames(1);
    devices.PadButton(GamepadButton::West, false);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Counter) << "another gamepad does not reach it";

    // West and Escape go down before the same frame runs, so the fixture meets both at once. Back
    // has to win, or the potato would be taken.
    pad->SetButton(int(GamepadButton::West), true);
    devices.Key(Key::Escape, true);
    RunFrames(1);
    devices.Key(Key::Escape, false);
    RunFrames(1);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Counter) << "back in the same frame drops the take";
    EXPECT_FALSE(pad->State().IsDown(GamepadButton::West)) << "and lets go of the touch buttons";

    // The same button works on a fresh press, so the release above did not leave the fixture
    // blocked.
    Tap(GamepadButton::West);
    ASSERT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Held);
    const Vec3 taken = PotatoAt();
    pad->SetStick(false, {0, 1});
    RunFor(std::chrono::milliseconds(500));
    pad->SetStick(false, {0, 0});
    EXPECT_GT(PotatoAt().z, taken.z + 0.05f) << "the stick walks the potato forward";
    const Quat before = potato->Owner().Rotation();
    // The rotate trigger is held for as long as the look stick is pushed; the log line expected
    // below names the two together.
    pad->SetTrigger(false, true);
    pad->SetStick(true, {1, 0});
    RunFor(std::chrono::milliseconds(300));
    pad->SetStick(true, {0, 0});
    pad->SetTrigger(false, false);
    RunFrames(1);
    // A quaternion and its negative are the same rotation, hence the absolute value. A result
    // under 0.999 means a turn of more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(before, potato->Owner().Rotation())), 0.999f) << "look with rotate held turns it";

    Tap(GamepadButton::LeftShoulder);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Held) << "nothing peeled to bin yet";
    PullAttack();
    ASSERT_GT(fixture->SkinRemoved(), 0);
    // The two bins exclude each other: the left shoulder needs removed skin and the right shoulder
    // needs none, so from the first cut on just the peeled bin accepts the potato.
    Tap(GamepadButton::RightShoulder);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Held) << "a cut potato is not raw";
    const Vec3 held = PotatoAt();
    Tap(GamepadButton::LeftShoulder);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::PeeledBin);
    // The peeled bin lies 0.35 along x from where the potato was held; the raw bin lies as far the
    // other way.
    EXPECT_NEAR(PotatoAt().x, held.x + 0.35f, 1e-4f);

    // The early cut, the other gamepad and the refused bins leave no line. Walking and turning
    // last many frames but are logged once each.
    const std::vector<std::string> expected{
        "info: INTERNAL fixture: Android Back released all inputs.",
        "info: INTERNAL fixture: Interact took the potato.",
        "info: INTERNAL fixture: Move consumed.",
        "info: INTERNAL fixture: simultaneous Look and PeelRotate consumed.",
        fmt::format("info: INTERNAL fixture: Attack removed {} cumulative skin voxels.", fixture->SkinRemoved()),
        "info: INTERNAL fixture: deposit PeeledBin."};
    EXPECT_EQ(FixtureLines(), expected);
    // The message is evaluated just on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(CarveLoopFixtureTest, AnUncutPotatoGoesToTheRawBinAndTheLoopEnds) {
    Tap(GamepadButton::West);
    const Vec3 held = PotatoAt();
    Tap(GamepadButton::LeftShoulder);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Held) << "an uncut potato is not peeled";
    Tap(GamepadButton::RightShoulder);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::RawBin);
    EXPECT_NEAR(PotatoAt().x, held.x - 0.35f, 1e-4f);
    // Neither a new take nor a cut adds a line once the potato is in a bin.
    Tap(GamepadButton::West);
    PullAttack();
    EXPECT_EQ(FixtureLines(), (std::vector<std::string>{"info: INTERNAL fixture: Interact took the potato.",
                                                        "info: INTERNAL fixture: deposit RawBin."}))
        << "after a deposit the loop is over";
}

TEST_F(CarveLoopFixtureTest, ATakeThatCannotCarveLeavesThePotatoOnTheCounter) {
    // Starts a carve on the potato directly, so the fixture's own attempt to start one fails. The
    // stage must not move to Held when that happens.
    potato->BeginCarve(source, 0.002f, 64, 0.025f);
    Tap(GamepadButton::West);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Counter);
    EXPECT_TRUE(log.Contains("The mesh already has an active carve field.")) << "the failing frame is logged";
    // Clears the fixture's pointer and not the potato itself, which stays in the scene.
    fixture->potato = nullptr;
    Tap(GamepadButton::West);
    EXPECT_EQ(fixture->CurrentStage(), CarveLoopFixture::Stage::Counter);
    EXPECT_TRUE(log.Contains("The fixture has no potato or no mesh to carve.")) << "no potato, no crash";
}

TEST_F(CarveLoopFixtureTest, ItsCopyOfTheActionsGoesWithIt) {
    // Counted while the fixture is alive, so its own copy is included and exactly one asset set
    // must be gone afterwards.
    const size_t withCopy = Input().Assets().size();
    TheWorld().Destroy(fixture->Owner());
    RunFrames(1);
    EXPECT_EQ(Input().Assets().size(), withCopy - 1);
    EXPECT_TRUE(Input().FindAsset("Marvolk")) << "the game's own actions stay";
}

}  // namespace
