// The shift as it ships, headless, in English, played through the real input: a mouse that clicks
// and a virtual gamepad that taps.
#pragma once

#include "engine/input/gamepad.h"
#include "engine/input/mouse.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_box.h"
#include "frame/player/player.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/quest_manager.h"
#include "support/game_fixture.h"

// Starts the whole game for each test and drives it through queued device events, with shortcuts
// that complete pages or move the player directly. The letter archive is static and outlasts a
// test, so it is emptied on both sides of one. At the end the captured log must hold no problem,
// which makes every test on this fixture a check of the log too.
class ShiftTest : public GameTest {
protected:
    explicit ShiftTest(HostProfile profile = HostProfile::Desktop) : GameTest(profile) {}
    void SetUp() override {
        LetterArchive::Clear();
        StartGame();
        // Chosen after the start, so it replaces whatever language the start picked.
        Localization::Main().SelectLocale("en");
        pad = &Input().AddGamepad("MarvolkTouch");
        RunFrames(2);
    }
    void TearDown() override {
        LetterArchive::Clear();
        const std::vector<std::string> problems = log.Problems();
        // front() is evaluated only when the check fails, so it is not called on an empty list.
        EXPECT_TRUE(problems.empty()) << "a shift logs no problem: " << problems.front();
    }

    QuestManager& Quests() { return *QuestManager::Instance(); }
    /// Completes every page of the chain up to and including `last`, as playing them would.
    void CompletePagesThrough(QuestId last) {
        for (int32_t i = 0; i < Quests().PageCount(); ++i) {
            const QuestId id = Quests().Chain()->GetPage(i)->id;
            Quests().DebugCompletePage(id);
            // The break follows the completion, so `last` is completed too; a page that is not in
            // the chain completes them all.
            if (id == last) break;
        }
        RunFrames(1);
    }
    void PlacePlayer(Vec3 position) {
        TheWorld().Find<Player>()->Owner().SetPosition(position);
        RunFor(std::chrono::milliseconds(300));
    }
    void Click(Button& button) {
        InputDevice* mouse = Input().FindDevice("Mouse");
        ASSERT_NE(mouse, nullptr);
        const Vec2 at = button.GetComponent<UiBox>()->ScreenRect().Center();
        Input().Queue(mouse->Id(), Mouse::PositionEvent(at));
        Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, true));
        // Press and release fall in separate frames, so the game sees the button down before it
        // comes up.
        RunFrames(1);
        Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, false));
        RunFrames(1);
    }
    void Tap(GamepadButton button) {
        GamepadState state;
        state.SetButton(button, true);
        Input().Queue(pad->Id(), Gamepad::StateEvent(state));
        RunFrames(1);
        // An empty state lets go of everything on the pad, not just this button.
        Input().Queue(pad->Id(), Gamepad::StateEvent({}));
        RunFrames(1);
    }

    Gamepad* pad = nullptr;
};
