/*
 * Plays keys, mouse and gamepad through queued device events and checks what the input reader
 * answers and which press events it raises. Events take effect in the next frame's update, so a
 * test queues input, runs frames, then asks. A key stays down until an up event is queued, which
 * is how the tests tell a press from a hold. An open TestMenu registers itself as a modal panel
 * and so closes the gameplay gate.
 */
#include "frame/input/player_input_reader.h"

#include "engine/input/input_action.h"
#include "frame/input/input_driver.h"
#include "frame/input/input_scheme_tracker.h"
#include "support/game_fixture.h"

namespace {

class InputReaderTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        reader = &TheWorld().CreateObject("Reader").AddComponent<PlayerInputReader>();
        reader->actions = "Marvolk";
        reader->Resolve();
        jumps = reader->OnJumpPressed.Subscribe([this] { ++jumpEvents; });
        menus = reader->OnMenuPressed.Subscribe([this] { ++menuEvents; });
        journals = reader->OnJournalPressed.Subscribe([this] { ++journalEvents; });
    }
    void Tap(Key key) {
        keys.Key(key, true);
        RunFrames(1);
        keys.Key(key, false);
        RunFrames(1);
    }

    InputDriver keys{Input()};
    PlayerInputReader* reader = nullptr;
    int jumpEvents = 0, menuEvents = 0, journalEvents = 0;
    Subscription jumps, menus, journals;
};

TEST_F(InputReaderTest, KeysDriveTheQueriesAndThePressEvents) {
    keys.Key(Key::W, true);
    keys.Key(Key::D, true);
    keys.Key(Key::Space, true);
    RunFrames(1);
    // W and D together give (1, 1), of length 1.41, which must come out as about (0.71, 0.71).
    const Vec2 move = reader->Move();
    EXPECT_NEAR(glm::length(move), 1, 1e-4) << "diagonals are normalised";
    EXPECT_GT(move.x, 0);
    EXPECT_GT(move.y, 0);
    EXPECT_TRUE(reader->Pressed(PlayerAction::Jump));
    EXPECT_EQ(jumpEvents, 1);
    RunFrames(1);
    EXPECT_TRUE(reader->Held(PlayerAction::Jump));
    EXPECT_FALSE(reader->Pressed(PlayerAction::Jump));
    EXPECT_EQ(jumpEvents, 1);
}

TEST_F(InputReaderTest, MouseLookScalesBySensitivityAndInverts) {
    keys.MouseMotion({10, 4});
    RunFrames(1);
    // A quarter per pixel: 10 gives 2.5 and 4 gives 1. The later 4 pixels give -1, so a frame's
    // look does not add to the one before.
    EXPECT_FLOAT_EQ(reader->Look().x, 2.5f);
    EXPECT_FLOAT_EQ(reader->Look().y, 1.0f);
    EXPECT_EQ(reader->LookStick(), Vec2(0)) << "the stick view is the gamepad's only";
    reader->invertY = true;
    keys.MouseMotion({0, 4});
    RunFrames(1);
    EXPECT_FLOAT_EQ(reader->Look().y, -1.0f);
}

TEST_F(InputReaderTest, AButtonHeldWhileAMenuClosesStaysBlockedUntilReleased) {
    TestMenu menu;
    menu.open = true;
    keys.Key(Key::Space, true);
    RunFrames(1);
    EXPECT_FALSE(reader->Held(PlayerAction::Jump));
    EXPECT_EQ(jumpEvents, 0);
    menu.open = false;
    // Several frames pass with the menu gone, so the block ends by release and not by a short
    // wait.
    RunFrames(3);
    EXPECT_FALSE(reader->Held(PlayerAction::Jump)) << "held through the close";
    EXPECT_TRUE(reader->IsGameplayInputBlocked(reader->Action(PlayerAction::Jump)));
    keys.Key(Key::Space, false);
    RunFrames(1);
    Tap(Key::Space);
    EXPECT_EQ(jumpEvents, 1);
}

TEST_F(InputReaderTest, AMenuThatOpensWithinAFrameIsSeenAtOnce) {
    TestMenu menu;
    keys.Key(Key::W, true);
    RunFrames(1);
    EXPECT_GT(reader->Move().y, 0);
    menu.open = true;
    // No frame runs after the menu opens and W is still down, so the reader has to check the
    // panels at the call, not once a frame.
    EXPECT_EQ(reader->Move(), Vec2(0));
}

TEST_F(InputReaderTest, MenuAndJournalPassTheGateTheirOwnWay) {
    TestMenu menu;
    menu.open = true;
    keys.PadButton(GamepadButton::Start, true);
    keys.Key(Key::Tab, true);
    RunFrames(1);
    // The menu button raises its event even through an open menu, while the journal's query
    // answers but its event stays silent.
    EXPECT_EQ(menuEvents, 1) << "the pause panel closes on the same button";
    EXPECT_TRUE(reader->WasJournalPressedThisFrame());
    EXPECT_EQ(journalEvents, 0);
}

TEST_F(InputReaderTest, CrouchHeldWhenControlsReturnWaitsForARelease) {
    keys.Key(Key::LeftCtrl, true);
    RunFrames(1);
    reader->IgnoreCrouchUntilReleased();
    EXPECT_FALSE(reader->IsCrouchHeld());
    RunFrames(1);
    EXPECT_FALSE(reader->IsCrouchHeld());
    keys.Key(Key::LeftCtrl, false);
    RunFrames(1);
    EXPECT_FALSE(reader->IsCrouchHeld());
    keys.Key(Key::LeftCtrl, true);
    RunFrames(1);
    EXPECT_TRUE(reader->IsCrouchHeld());
}

TEST_F(InputReaderTest, GamepadSprintTogglesAndEndsWhenTheStickRests) {
    keys.PadAxis(GamepadAxis::LeftY, 1);
    keys.PadButton(GamepadButton::LeftStickPress, true);
    RunFrames(1);
    ASSERT_EQ(InputSchemeTracker::Current(), "Gamepad");
    EXPECT_TRUE(reader->IsSprinting());
    keys.PadButton(GamepadButton::LeftStickPress, false);
    RunFrames(5);
    EXPECT_TRUE(reader->IsSprinting()) << "a toggle, not a hold";
    // A quick turn through the centre keeps it.
    keys.PadAxis(GamepadAxis::LeftY, 0);
    RunFrames(6);
    EXPECT_TRUE(reader->IsSprinting());
    keys.PadAxis(GamepadAxis::LeftY, 1);
    // Moving again ends the 6 frames of rest, so the sprint is still on when the long rest starts.
    RunFrames(2);
    EXPECT_TRUE(reader->IsSprinting());
    keys.PadAxis(GamepadAxis::LeftY, 0);
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        reader->IsSprinting();
    }
    EXPECT_FALSE(reader->IsSprinting()) << "half a second at rest";
}

TEST_F(InputReaderTest, ToolSlotsTakeTheFirstPressedKey) {
    // Queued 3 before 1, yet slot 1 is the answer: the lower slot wins, not the earlier event.
    // Zero means none, here because both keys are merely held in the second frame.
    keys.Key(Key::Digit3, true);
    keys.Key(Key::Digit1, true);
    RunFrames(1);
    EXPECT_EQ(reader->ToolSlotPressedThisFrame(), 1);
    RunFrames(1);
    EXPECT_EQ(reader->ToolSlotPressedThisFrame(), 0);
}

TEST_F(InputReaderTest, ReadingWithoutBindingsOrMapLogsAndAnswersNothing) {
    struct Case {
        std::string actions, map, message;
    };
    // First no asset name, then an asset without the named map. Each has its own message, so the
    // shared log cannot pass one case on the other's error.
    const Case cases[] = {
        {"", "Player", "PlayerInputReader is missing its InputActionAsset."},
        {"Marvolk", "Walking", "Input action map 'Walking' was not found."},
    };
    for (const Case& c : cases) {
        auto& broken = TheWorld().CreateObject("Broken").AddComponent<PlayerInputReader>();
        broken.actions = c.actions;
        broken.actionMapName = c.map;
        broken.Resolve();
        EXPECT_FALSE(broken.IsResolved());
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_EQ(broken.Move(), Vec2(0));
        EXPECT_FALSE(broken.IsSprinting());
    }
}

}  // namespace
