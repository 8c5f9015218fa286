// The shift's directive: laid on the desk, read in the reader, put down, and kept as the restored
// archive says.
#include "engine/input/keyboard.h"
#include "engine/scene/content_value.h"
#include "engine/scene/field_readers.h"
#include "engine/scene/load_context.h"
#include "frame/game_session.h"
#include "frame/player/interactor.h"
#include "frame/player/player_look.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_clipboard_page.h"
#include "progression/letters/letter_mailbox.h"
#include "progression/letters/story_beats.h"
#include "shift_fixture.h"

#include <set>

namespace {

// Follows one letter through a shift: it lies on the desk as a page, opens in the reader, is put
// down, and is then gone from the desk and marked read in the archive, which moves the quest chain
// on. The tests on LetterTest use the whole shift world, while the later ones call the archive,
// the content reader and StoryBeats directly. The archive, the modal panels and the difficulty are
// static, so a test that changes them outside the shift has to leave them as it found them.
class LetterTest : public ShiftTest {
protected:
    // Null once no letter lies on the desk, so it is looked up afresh on each call and never kept.
    LetterClipboardPage* Page() { return TheWorld().Find<LetterClipboardPage>(); }
    // Dereferences the page, so it may be called only while a letter is on the desk.
    DeskDocument& Document() { return *Page()->GetComponent<DeskDocument>(); }
    // Needs an active quest: a finished chain would give a null pointer here.
    std::string ActivePage() { return std::string(EnumName(Quests().ActiveQuest()->id)); }
};

TEST_F(LetterTest, TheDirectiveLiesOnTheDeskUntilItIsReadAndPutDown) {
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(LetterMailbox::AnyUnopened());
    EXPECT_TRUE(LetterMailbox::UnopenedOnlyAtDesk());
    EXPECT_EQ(Document().Prompt(), "Read directive");
    EXPECT_EQ(ActivePage(), "Reveille");
    Document().Open();
    ASSERT_TRUE(Document().IsReading());
    EXPECT_EQ(Document().ShownHeading(), "Directive No. 1");
    EXPECT_NE(Document().ShownBody().find("Comrade No. 42,"), std::string::npos) << Document().ShownBody();
    EXPECT_FALSE(Document().CanInteract()) << "a letter being read is not opened again";
    Document().RequestPutDown();
    EXPECT_TRUE(Document().IsReading()) << "a put-down before the reader was ever drawn is ignored";
    // One frame draws the reader; without it the click below would be ignored like the request
    // above.
    RunFrames(1);
    Click(*Document().PutDownButton());
    EXPECT_EQ(Page(), nullptr) << "the page is taken away";
    EXPECT_TRUE(LetterArchive::IsRead("directive"));
    EXPECT_FALSE(LetterMailbox::AnyUnopened());
    // Reading the directive is what finishes Reveille, so the chain has moved on by the time the
    // page is gone.
    EXPECT_EQ(ActivePage(), "SackRun");
}

TEST_F(LetterTest, ThePlayerReadsItByLookingAtTheDeskAndPressingInteract) {
    // Turns the player's view onto the desk, and the frames after it let the interactor pick up
    // its new focus.
    TheWorld().Find<PlayerLook>()->SetRotation(0, 18);
    RunFrames(3);
    // The cast makes both sides pointers to the same interface, which is what the interactor
    // holds.
    EXPECT_EQ(TheWorld().Find<Interactor>()->Focused(), static_cast<IInteractable*>(&Document()));
    InputDevice* keyboard = Input().FindDevice("Keyboard");
    ASSERT_NE(keyboard, nullptr);
    // Press and release go into separate frames, so the game sees the key held for one frame and
    // then up.
    Input().Queue(keyboard->Id(), Keyboard::KeyEvent(Key::E, true));
    RunFrames(1);
    Input().Queue(keyboard->Id(), Keyboard::KeyEvent(Key::E, false));
    RunFrames(1);
    EXPECT_TRUE(Document().IsReading());
}

TEST_F(LetterTest, TheReaderPrintsInTheDocumentsFontWhenItNamesOne) {
    // Gathers the distinct fonts of all texts that have something to print. A result with a single
    // entry therefore proves that no part of the reader kept another font.
    const auto readerFonts = [this] {
        std::vector<Text*> texts;
        Page()->Owner().GetComponentsInChildren(texts);  // the open reader only: a closed one is inactive
        std::set<std::string> fonts;
        for (const Text* text : texts) {
            if (!text->GetText().empty()) fonts.insert(text->font);
        }
        return fonts;
    };
    // Set before `Open`, so that the reader is opened with it.
    Document().directiveFont = "Noto Serif";
    Document().Open();
    ASSERT_TRUE(Document().IsReading());
    EXPECT_EQ(readerFonts(), std::set<std::string>{"Noto Serif"}) << "heading, body, sender and button";
}

TEST_F(LetterTest, TheBackActionPutsTheLetterDownOnce) {
    int readings = 0;
    Subscription counting = LetterArchive::LetterRead().Subscribe([&](const LetterDefinition&, LetterQuality quality) {
        ++readings;
        EXPECT_EQ(quality, LetterQuality::Clean);
    });
    Document().Open();
    RunFrames(1);
    EXPECT_TRUE(ModalPanels::CloseFirstOpen());
    RunFrames(1);
    // The second call finds nothing open, so the letter cannot be put down, or counted as read,
    // twice.
    EXPECT_FALSE(ModalPanels::CloseFirstOpen());
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(LetterTest, TheReaderDoesNotOpenOverAnotherSurface) {
    // Stands for any other open panel: it reports itself open at all times and ignores being
    // closed.
    struct OpenSurface : IModalPanel {
        bool IsOpen() const override { return true; }
        void Close() override {}
    };
    OpenSurface surface;
    ModalPanels::Register(&surface);
    Document().Open();
    EXPECT_FALSE(Document().IsReading());
    // The surface is a local, so leaving it registered would keep a dangling pointer in the static
    // list.
    ModalPanels::Unregister(&surface);
}

TEST_F(LetterTest, ARestoredArchiveDecidesWhatLiesOnTheDesk) {
    std::vector<LetterRecord> read{{"directive", LetterState::Read, LetterQuality::Clean, {}}};
    LetterArchive::Import(read);
    // The desk follows the imported archive over the next frames, not inside `Import`.
    RunFrames(2);
    EXPECT_EQ(Page(), nullptr) << "a letter read before the save is not laid out again";
    EXPECT_FALSE(LetterMailbox::AnyUnopened());
    std::vector<LetterRecord> unread{{"directive", LetterState::OnDesk, LetterQuality::Clean, {}}};
    LetterArchive::Import(unread);
    RunFrames(2);
    ASSERT_NE(Page(), nullptr) << "an unread one lies on the desk again";
    // The second import replaced the first: appending would have left two records for the
    // directive.
    EXPECT_EQ(LetterArchive::Records().size(), 1u);
    EXPECT_EQ(LetterArchive::Records().front().state, LetterState::OnDesk);
}

TEST(LetterArchiveTest, KeepsOneRecordAnIdAndRaisesTheFirstReadingOnly) {
    LetterArchive::Clear();
    // An empty archive counts as all read.
    EXPECT_TRUE(LetterArchive::AllRead());
    EXPECT_FALSE(LetterArchive::Add(""));
    EXPECT_TRUE(LetterArchive::Add("a"));
    LetterArchive::SetState("a", LetterState::OnDesk);
    // A second `Add` of the same id is refused, even though the state has changed since the first.
    EXPECT_FALSE(LetterArchive::Add("a"));
    EXPECT_FALSE(LetterArchive::AllRead());
    LetterDefinition a, stranger;
    a.id = "a";
    stranger.id = "b";
    int raised = 0;
    Subscription counting = LetterArchive::LetterRead().Subscribe([&](const LetterDefinition& letter, LetterQuality) {
        ++raised;
        EXPECT_TRUE(LetterArchive::IsRead(letter.id)) << "the record is read when the event runs";
    });
    // A letter with no record is passed over: no event is raised, and no record for "b" appears,
    // as the lookup further down shows.
    LetterArchive::MarkRead(&stranger, LetterQuality::Clean);
    LetterArchive::MarkRead(&a, LetterQuality::Clean);
    // Reading again still updates the quality to Torn, but the event stays at one.
    LetterArchive::MarkRead(&a, LetterQuality::Torn);
    EXPECT_EQ(raised, 1);
    LetterRecord record;
    ASSERT_TRUE(LetterArchive::TryGet("a", record));
    EXPECT_EQ(record.quality, LetterQuality::Torn);
    EXPECT_FALSE(LetterArchive::TryGet("b", record));
    // The failed lookup resets its output, which held the record of "a" until then.
    EXPECT_EQ(record, LetterRecord{});
    // Filled beforehand to show that `Export` replaces what the vector held and does not append to
    // it.
    std::vector<LetterRecord> saved{{"x", LetterState::Queued, {}, {}}};
    LetterArchive::Export(saved);
    EXPECT_EQ(saved, LetterArchive::Records());
    LetterArchive::Import({{"d", LetterState::Queued, {}, {}}, {"d", LetterState::Read, {}, {}}});
    EXPECT_FALSE(LetterArchive::IsRead("d")) << "of two records with one id, the first counts";
    LetterArchive::Clear();
}

TEST(LetterDefinitionTest, ALetterTakesItsPaperPictureAndDecisions) {
    std::string error;
    const ContentValue node = ContentValue::Parse(
        R"({"id": "home", "paper": null, "choice": null, "picture": null, "recapOf": null, "pictureWidth": 0.5})",
        error);
    LetterDefinition letter;
    LoadContext context("letters/home.json");
    EXPECT_TRUE(ReadValue(node, letter, context));
    // `front()` on an empty list would be undefined, but the streamed message is evaluated only
    // when the expectation fails.
    EXPECT_TRUE(context.Errors().empty()) << context.Errors().front();
    // 0.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(letter.pictureWidth, 0.5f);
}

TEST(StoryBeatsTest, OnlyAnUnconditionedFirstLetterOpensTheShift) {
    const auto directive = std::make_shared<LetterDefinition>();
    directive->id = "directive";
    const struct {
        const char* entry;  ///< The timeline's first beat, as content writes it.
        Difficulty difficulty;
        bool opens;
    } cases[] = {
        {R"({"kind": "Letter"})", Difficulty::Normal, true},
        {R"({"kind": "Letter", "skipOnHard": true})", Difficulty::Normal, true},
        {R"({"kind": "Letter", "skipOnHard": true})", Difficulty::Hard, false},
        {R"({"kind": "Letter", "atPeeled": 1})", Difficulty::Normal, false},
        {R"({"kind": "Letter", "atQuota": 0.5})", Difficulty::Normal, false},
        {R"({"kind": "Letter", "holdForMail": true})", Difficulty::Normal, false},
        {R"({"kind": "Note", "note": null})", Difficulty::Normal, false},
        {R"({"kind": "VegetableCrate", "crate": null, "id": "crate_1"})", Difficulty::Normal, false},
        {R"({"kind": "VillagerCrate", "villager": null})", Difficulty::Normal, false},
    };
    for (const auto& c : cases) {
        std::string error;
        const ContentValue node = ContentValue::Parse(c.entry, error);
        ProgressionTimeline timeline;
        timeline.entries.resize(1);
        LoadContext context("ProgressionTimeline.json");
        EXPECT_TRUE(ReadValue(node, timeline.entries[0], context)) << c.entry;
        EXPECT_TRUE(context.Errors().empty()) << c.entry << ": " << context.Errors().front();
        // Every case gets the same letter, even the note and the crates, so only the beat's kind
        // and its conditions can decide the result.
        timeline.entries[0].letter = AssetRef<LetterDefinition>(directive, "letters/directive.json", 1);
        GameDifficulty::SetCurrent(c.difficulty);
        // Compares pointers, so a null result, meaning that no letter opens the shift, reads as
        // false.
        EXPECT_EQ(StoryBeats::OpeningLetter(timeline) == directive.get(), c.opens) << c.entry;
    }
    GameDifficulty::SetCurrent(Difficulty::Normal);
}

}  // namespace
