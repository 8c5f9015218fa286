// The save-slot list: what each row says of its slot, what the prompt offers in the main menu (load
// only) and in a shift (load and save), and that a refused save keeps the prompt with its reason.
#include "persistence/saves/save_slots_panel.h"
#include "engine/locale/localization.h"
#include "frame/panels/ui_manager.h"
#include "persistence/save_fixture.h"
#include "presentation/menus/main_menu_controller.h"
#include "presentation/menus/pause_ui.h"
#include "progression/quests/quest_manager.h"
#include "shift_save_fixture.h"

namespace {

// Builds slot files on disk, starts the main menu or a shift, then drives the list by calling its
// row and prompt handlers directly rather than through input. Saves go in before the list opens,
// because opening it is what fills the rows. Clicking a row raises the prompt, whose buttons then
// load or save that slot, so each handler call depends on the row clicked before it. Locale,
// session fields and the slots' folder are shared state that the tests set and read back.
class SaveSlotsPanelTest : public ShiftSaveTest {
protected:
    // The locale belongs to the one Localization::Main(), so a test that switched to English would
    // otherwise leave it on for whatever runs next.
    ~SaveSlotsPanelTest() override { Localization::Main().SelectLocale("zh-Hans"); }

    /// A save of another installation in `slot` with this summary.
    void PutSave(int32_t slot, const SaveSummary& summary, int32_t version = SaveGameIO::Version) {
        // The body comes from the fixture's small shift; only the summary differs, since that is
        // what the rows show.
        SaveSnapshot s = SaveFixture::SmallShift();
        s.summary = summary;
        ASSERT_TRUE(SaveGameIO::Write(FileSystem::Disk(), SaveManager::Slots().PathFor(slot), s).Ok());
        if (version == SaveGameIO::Version) return;
        // Opening for both in and out keeps the rest of the file; out alone would empty it. The
        // version is the four-byte word at offset 4, so only that word changes and the save is
        // otherwise as Write left it.
        std::fstream file(SaveManager::Slots().PathFor(slot), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4);
        file.write(reinterpret_cast<const char*>(&version), 4);
    }
    // Looked up afresh on each call, so no pointer outlives a scene that a load replaces.
    SaveSlotsPanel& Panel() { return *TheWorld().Find<SaveSlotsPanel>(true); }
    // A slot outside the list throws from at(), a negative one too, because the cast turns it into
    // a huge index.
    SaveSlotRow& Row(int32_t slot) { return *Panel().rows.at(size_t(slot)); }
    // A missing button counts as not shown, so a false result alone does not prove that the panel
    // hid anything.
    bool Shown(const Ref<Button>& button) { return button && button->Owner().ActiveSelf(); }
    std::string Detail(int32_t slot) { return Row(slot).detailText->GetText(); }
};

// Strict comparisons let boxes share an edge: with a spanning 0 to 10 and b starting at 10, b.x <
// a.x + a.width is 10 < 10, so they do not overlap.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Slots 1 to 4 hold a running shift, a finished one, one with an older version number and a cut
// file; 0 and 5 stay empty.
TEST_F(SaveSlotsPanelTest, RowsSayWhatEachSlotHolds) {
    PutSave(1, {30, 40, 3, 500, 60, false, 0, 2, 0.25f, "  Night shift "});
    // A finished shift shows a full bar whatever progress it stored, here 0.5, and a name of
    // blanks alone falls back to the slot's number. Slot 1's name has letters, so its outer blanks
    // are kept.
    PutSave(2, {0, 40, 3, 500, 60, true, 1, 0, 0.5f, "   "});
    PutSave(3, {30, 40, 3, 500, 60, false, 0, 0, 0, ""}, 30);
    PutForeignSave(4);
    // Thirty bytes are too few for the header to read, yet the file still exists, which separates
    // "Cannot be read" from "Empty slot".
    std::filesystem::resize_file(SaveManager::Slots().PathFor(4), 30);
    StartGame("MainMenu");
    RunFrames(2);
    // The locale is set before Open so that the rows are filled with the English texts compared
    // below.
    Localization::Main().SelectLocale("en");
    Panel().Open();
    RunFrames(2);
    struct Expected {
        const char *name, *detail;
        float fill;  ///< -1: no bar.
        bool interactable;
        const char *shift, *balance;
    };
    // Indexed by slot number, so it needs one entry for each of SaveSlots::Count in slot order.
    // The 500 in the summaries is shown as 5 roubles.
    const Expected rows[] = {
        {"Autosave", "Empty slot", -1, false, "", ""},
        {"  Night shift ", "25%", 0.25f, true, "Hard duty · Page 3 of 9 · First cut", "5\u20BD"},
        {"Slot 2", "Completed", 1, true, "Normal duty", "5\u20BD"},
        {"Slot 3", "0%", 0, true, "Normal duty", "5\u20BD"},
        {"Slot 4", "Cannot be read", -1, true, "", ""},
        {"Slot 5", "Empty slot", -1, false, "", ""},
    };
    for (int32_t slot = 0; slot < SaveSlots::Count; ++slot) {
        const Expected& e = rows[slot];
        EXPECT_EQ(Row(slot).nameText->GetText(), e.name) << slot;
        EXPECT_EQ(Detail(slot), e.detail) << slot;
        EXPECT_EQ(Row(slot).progressBar->ActiveSelf(), e.fill >= 0) << slot;
        if (e.fill >= 0) {
            // The fill is drawn by moving its right anchor, so anchorMax.x is the fraction itself:
            // 0.25 for a quarter of the bar.
            EXPECT_FLOAT_EQ(Row(slot).progressFill->anchorMax.x, e.fill) << slot;
        }
        EXPECT_EQ(Row(slot).GetButton()->Interactable(), e.interactable) << slot << ": nothing can be saved here";
        // Both sides are truth values: the date must be empty for slots 0, 4 and 5 and present for
        // 1, 2 and 3.
        EXPECT_EQ(Row(slot).dateText->GetText().empty(), slot == 0 || slot >= 4) << slot;
        EXPECT_EQ(Row(slot).shiftText->GetText(), e.shift) << slot;
        EXPECT_EQ(Row(slot).balanceText->GetText(), e.balance) << slot;
    }
}

TEST_F(SaveSlotsPanelTest, ARowsTextsKeepApartInsideItsPlateInBothLanguages) {
    PutSave(1, {30, 40, 3, 123456, 60, false, 0, 2, 0.25f, "Night shift of the twelfth detail"});
    PutForeignSave(4);
    std::filesystem::resize_file(SaveManager::Slots().PathFor(4), 30);
    StartGame("MainMenu");
    RunFrames(2);
    for (const char* locale : {"en", "zh-Hans"}) {
        Localization::Main().SelectLocale(locale);
        Panel().Open();
        RunFrames(2);
        // One row of each kind: a full one with a long name and a large balance, an unreadable one
        // and an empty one.
        for (int32_t slot : {1, 4, 5}) {
            const SaveSlotRow& row = Row(slot);
            const UiRect plate = row.GetButton()->GetComponent<UiBox>()->CanvasRect();
            const Text* texts[] = {row.nameText.Get(), row.dateText.Get(), row.shiftText.Get(), row.balanceText.Get(),
                                   row.detailText.Get()};
            for (size_t a = 0; a < std::size(texts); ++a) {
                const UiRect box = texts[a]->Rect()->CanvasRect();
                const std::string what = fmt::format("{} slot {}: {}", locale, slot, texts[a]->GetText());
                EXPECT_TRUE(box.x >= plate.x + 12 && box.x + box.width <= plate.x + plate.width - 12 &&
                            box.y >= plate.y + 6 && box.y + box.height <= plate.y + plate.height - 4)
                    << what << " keeps off the plate's frame";
                // Starting at a + 1 compares each pair once and no text with itself: five texts
                // make ten pairs.
                for (size_t b = a + 1; b < std::size(texts); ++b)
                    EXPECT_FALSE(Overlap(box, texts[b]->Rect()->CanvasRect()))
                        << what << " meets " << texts[b]->GetText();
            }
            // Boxes that keep apart could still hold clipped text, so the layout is asked as well.
            EXPECT_FALSE(row.detailText->Layout().cut) << locale << " slot " << slot;
        }
        Panel().Close();
        // Gives the panel time to finish closing before the next locale opens it again.
        RunFrames(30);
    }
}

TEST_F(SaveSlotsPanelTest, ASavedShiftShowsHowFarItCameAndThePageItStoodOn) {
    StartFresh(Difficulty::Hard);
    Localization::Main().SelectLocale("en");
    QuestManager& quests = *QuestManager::Instance();
    // Completing pages 0 to 3 leaves index 4 active. The row counts pages from one, hence page 5,
    // and 4 / 9 = 0.444 gives 44%.
    for (int32_t page = 0; page < 4; ++page) quests.DebugCompletePage(quests.Chain()->GetPage(page)->id);
    ASSERT_EQ(quests.ActiveIndex(), 4);
    TheWorld().Find<PauseUI>(true)->Open();
    RunFrames(2);
    TheWorld().Find<PauseUI>(true)->OpenSavesUI();
    RunFrames(30);
    // The row click chooses the slot that OnSaveClicked writes, so it has to come first. A
    // successful save closes the prompt, which is how the next check knows it worked.
    Panel().OnRowClicked(1);
    Panel().OnSaveClicked();
    ASSERT_FALSE(Panel().PromptShown()) << Manager().SaveProblemText();
    EXPECT_EQ(Detail(1), "44%") << "four pages of nine, with nothing yet sold on the fifth";
    EXPECT_EQ(Row(1).shiftText->GetText(), "Hard duty · Page 5 of 9 · Delivery");
    EXPECT_FLOAT_EQ(Row(1).progressFill->anchorMax.x, 4.0f / 9);
    Panel().OnRowClicked(1);
    EXPECT_EQ(Panel().promptShift->GetText(), Row(1).shiftText->GetText() + "\n" + Row(1).dateText->GetText())
        << "the prompt says which shift it would load or write over";
}

TEST_F(SaveSlotsPanelTest, TheMainMenusListOnlyLoads) {
    PutSave(1, {30, 40, 3, 500, 60, false, 0, 0, 0.25f, ""});
    PutForeignSave(2);
    std::filesystem::resize_file(SaveManager::Slots().PathFor(2), 30);
    StartGame("MainMenu");
    RunFrames(2);
    Find<MainMenuController>("/Menu").ShowSaves();
    RunFrames(30);
    ASSERT_TRUE(Panel().IsOpen());

    Panel().OnRowClicked(0);
    EXPECT_FALSE(Panel().PromptShown()) << "an empty slot offers nothing without a shift to save";
    // Shown() is false for a missing button, so a real one is put in the field to give the panel
    // something to hide.
    Panel().deleteButton = &TheWorld().CreateObject("Delete", Panel().prompt.Get()).AddComponent<Button>();
    Panel().OnRowClicked(2);
    EXPECT_FALSE(Shown(Panel().deleteButton)) << "slots are never deleted from the list";
    ASSERT_TRUE(Panel().PromptShown());
    EXPECT_FALSE(Shown(Panel().loadButton) || Shown(Panel().overwriteButton)) << "an unreadable slot: cancel only";
    EXPECT_TRUE(Shown(Panel().cancelButton));
    // CanClose does more than answer: with the prompt up it hides the prompt and returns false, so
    // the next check depends on this call having run.
    EXPECT_FALSE(Panel().CanClose()) << "back closes the prompt first";
    EXPECT_FALSE(Panel().PromptShown());

    Panel().OnRowClicked(1);
    EXPECT_TRUE(Shown(Panel().loadButton));
    EXPECT_FALSE(Shown(Panel().overwriteButton));
    // In the menu there is no shift to reload, so the choice is left in GameSession for the shift
    // scene that starts next.
    Panel().OnLoadClicked();
    EXPECT_FALSE(GameSession::StartFresh);
    EXPECT_EQ(GameSession::PendingLoadSlot, 1) << "the menu starts the shift from the chosen slot";
    EXPECT_TRUE(Find<MainMenuController>("/Menu").IsLoading());
}

TEST_F(SaveSlotsPanelTest, InAShiftTheListSavesAndLoads) {
    PutForeignSave(2);
    StartFresh();
    Localization::Main().SelectLocale("en");
    TheWorld().Find<PauseUI>(true)->Open();
    RunFrames(2);
    TheWorld().Find<PauseUI>(true)->OpenSavesUI();
    RunFrames(30);
    ASSERT_TRUE(Panel().IsOpen());

    Panel().OnRowClicked(1);
    ASSERT_TRUE(Panel().PromptShown());
    EXPECT_FALSE(Panel().promptShift->Owner().ActiveSelf()) << "an empty slot's card leaves no blank line";
    EXPECT_FALSE(Shown(Panel().loadButton));
    ASSERT_TRUE(Shown(Panel().overwriteButton));
    // One button serves both cases; over an empty slot its label speaks of saving, not
    // overwriting.
    EXPECT_EQ(Panel().overwriteButton->Owner().GetComponentInChildren<Text>(true)->GetText(), "Save current shift");
    Panel().OnSaveClicked();
    EXPECT_FALSE(Panel().PromptShown());
    EXPECT_TRUE(ReadSlot(1).Ok());
    EXPECT_NE(Detail(1), "Empty slot") << "the list is read again";

    Panel().OnRowClicked(2);
    EXPECT_TRUE(Panel().promptShift->Owner().ActiveSelf()) << "a save's card says what shift it holds";
    EXPECT_TRUE(Shown(Panel().loadButton)) << "another installation's save can be loaded";
    EXPECT_FALSE(Shown(Panel().overwriteButton)) << "but not written over";
    Panel().HidePrompt();

    // A save the manager refuses keeps the prompt, with the reason in place of the slot's line.
    Panel().OnRowClicked(3);
    // Makes the manager refuse saves from here on, which is why the successful save into slot 1
    // had to come earlier.
    Manager().SkipSaveOnQuit();
    Panel().OnSaveClicked();
    EXPECT_TRUE(Panel().PromptShown());
    EXPECT_EQ(Panel().promptMessage->GetText(), "This slot cannot be saved right now.");
    EXPECT_FALSE(ReadSlot(3).Ok());
    Panel().HidePrompt();

    // Loading from the list reloads the shift into the slot.
    const Ref<SaveManager> before = &Manager();
    Panel().OnRowClicked(1);
    ASSERT_TRUE(Shown(Panel().loadButton));
    Panel().OnLoadClicked();
    // The old manager is held from before the click, so the wait can tell the reloaded shift from
    // the one being left.
    ASSERT_TRUE(WaitForNewShift(before));
    // Loading a slot also makes it the one that later autosaves write to.
    EXPECT_EQ(Manager().AutosaveSlot(), 1);
}
