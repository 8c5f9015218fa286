// What the display says of the shift: the objective plate, the mail badge, and doors that say nothing.
#include "../progression/shift_fixture.h"
#include "app/game.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/loc.h"
#include "frame/player/interactor.h"
#include "potatoes/potatoes_components.h"
#include "presentation/hud/mail_indicator_hud.h"
#include "presentation/hud/objective_hud.h"
#include "presentation/world/data_only/bunker_door_lock.h"
#include "presentation/world/data_only/cabinet_door.h"
#include "presentation/world/data_only/sliding_door_interactable.h"
#include "presentation/world/data_only/yard_return_door.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_clipboard_page.h"

namespace {

// Reads the HUD and the journal through the texts and rows that the player would see, after a test
// has moved the quest chain on, placed the player, changed the locale or put the directive down.
// The helpers turn the plate into plain strings, so one comparison covers wording, order and
// emphasis together. The other tests check the mail badge's scale curve without a world and how
// doors answer an interactor.
class ShiftDisplayTest : public ShiftTest {
protected:
    ObjectiveHUD& Plate() { return Find<ObjectiveHUD>("HUD/Objective plate"); }
    std::string Shown(std::string_view child) {
        return Find<Text>(std::string("HUD/Objective plate/") + std::string(child)).GetText();
    }
    // Hidden rows are left out and an emphasised row gets a trailing " *", so a line that has
    // folded away and a star on the wrong row both fail a plain vector comparison.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const ObjectiveRow* row : Plate().Rows()) {
            if (row->Owner().ActiveSelf()) rows.push_back(row->Shown() + (row->IsEmphasized() ? " *" : ""));
        }
        return rows;
    }
    // The document is opened first and given a frame, so the request to put it down reaches one
    // that is already open; the second frame lets the request take effect.
    void PutDirectiveDown() {
        DeskDocument& document = *TheWorld().Find<DeskDocument>();
        document.Open();
        RunFrames(1);
        document.RequestPutDown();
        RunFrames(1);
    }
};

TEST_F(ShiftDisplayTest, ThePlateShowsTheActivePageAndWhatItPaysInRubles) {
    EXPECT_EQ(Shown("Title"), "Reveille");
    EXPECT_EQ(Shown("Page"), "Page 1 of 9");
    EXPECT_FALSE(FindObject("HUD/Objective plate/Reward")->ActiveSelf()) << "the page pays nothing";
    EXPECT_EQ(Rows(), std::vector<std::string>{"Directive read: 0/1 *"});
    // Completing through a page makes the one after it active: SackRun leaves "First cut" on the
    // plate, and Deliver leaves "Requisition".
    CompletePagesThrough(QuestId::SackRun);
    RunFrames(1);
    EXPECT_EQ(Shown("Title"), "First cut");
    EXPECT_EQ(Shown("Reward"), "Reward: 0.10\u20BD") << "ten hundredths of a ruble";
    CompletePagesThrough(QuestId::Deliver);
    RunFor(std::chrono::milliseconds(300));
    EXPECT_EQ(Shown("Title"), "Requisition");
    EXPECT_EQ(Shown("Reward"), "Reward: 0.50\u20BD");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the one-row lists need none.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Report to the requisition booth *", "Paring knife issued: 0/1"}));
    PlacePlayer({6.8f, 0.02f, -0.5f});
    // The star has passed to the knife's row, since emphasis belongs to the first row still open.
    EXPECT_EQ(Rows(), std::vector<std::string>{"Paring knife issued: 0/1 *"})
        << "the booth's shutter reported its flag; the done line folds away";
}

TEST_F(ShiftDisplayTest, TheTouchJournalListsTheActivePageWithItsPlaceAndObjectives) {
    TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    // Every call opens the journal anew and closes it again, so each text reflects the quests at
    // that moment. The string is copied before closing and does not change with later pages.
    const auto journal = [&] {
        overlay.OpenJournal();
        EXPECT_TRUE(overlay.Panels().JournalOpen());
        std::string text = overlay.Panels().JournalText()->GetText();
        overlay.Close();
        RunFrames(1);
        return text;
    };
    std::string text = journal();
    EXPECT_NE(text.find("<b>Reveille</b>  1/9"), std::string::npos) << text;
    EXPECT_NE(text.find("\n–  Directive read: 0/1"), std::string::npos) << text;
    CompletePagesThrough(QuestId::Deliver);
    RunFor(std::chrono::milliseconds(300));
    PlacePlayer({6.8f, 0.02f, -0.5f});
    text = journal();
    // The search stops before the page's number, so this check holds wherever the page stands in
    // the chain.
    EXPECT_NE(text.find("<b>Requisition</b>  "), std::string::npos) << text;
    // Unlike the plate, which folds a finished line away, the journal keeps it and marks it with a
    // tick.
    EXPECT_NE(text.find("\n✓  Report to the requisition booth"), std::string::npos) << text;
    EXPECT_NE(text.find("\n–  Paring knife issued: 0/1"), std::string::npos) << text;
}

TEST_F(ShiftDisplayTest, OnTheDesktopTheJournalIsASheetThatHoldsItsPageWholeAndClosesByItsButton) {
    TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    CompletePagesThrough(QuestId::Deliver);
    PlacePlayer({6.8f, 0.02f, -0.5f});
    // Both languages are tried because wording and glyphs differ in size, and a page that fits in
    // one may be cut in the other.
    for (const char* locale : {"en", "zh-Hans"}) {
        Localization::Main().SelectLocale(locale);
        overlay.OpenJournal();
        RunFrames(2);
        ASSERT_TRUE(overlay.Panels().JournalOpen()) << locale;
        // The sheet is reached as the parent of the journal's text, so the lookups by name below
        // stay within this panel.
        SceneObject& sheet = *overlay.Panels().JournalText()->Owner().Parent();
        Text& page = *sheet.Find("Current quest")->GetComponent<Text>();
        EXPECT_FALSE(page.Layout().cut) << locale << ": " << page.GetText();
        const UiRect paper = sheet.GetComponent<UiBox>()->CanvasRect(), text = page.Rect()->CanvasRect();
        // The comparisons are strict on all four sides, so text that only touches an edge fails.
        // On paper from x 100 with width 400, text from 110 with width 380 ends at 490 and passes;
        // with width 390 it ends at 500 and fails.
        EXPECT_TRUE(text.x > paper.x && text.y > paper.y && text.x + text.width < paper.x + paper.width &&
                    text.y + text.height < paper.y + paper.height)
            << locale << ": the page is written on the sheet";
        Button* close = sheet.Find("Close Journal")->GetComponent<Button>();
        ASSERT_NE(close, nullptr);
        Click(*close);
        EXPECT_FALSE(overlay.Panels().JournalOpen()) << locale << ": the sheet's button puts it away";
        EXPECT_TRUE(overlay.ControlsVisible()) << locale;
    }
}

/// What the tests of one area do before a shift: the game has registered everything once, and then that area
/// registers its components alone, here after the fixture has set the game's touch link.
struct PotatoesRegisteredAlone {
    PotatoesRegisteredAlone() {
        Game::RegisterOnce();
        RegisterPotatoesComponents(ComponentRegistry::Instance());
    }
};

// The order of the bases matters: C++ constructs them from left to right, so the fixture is built
// before the area registers its components. Swapped, the registration would come first and the
// test would no longer cover a late one.
class ShiftAfterOneAreaTest : public ShiftDisplayTest, PotatoesRegisteredAlone {};

TEST_F(ShiftAfterOneAreaTest, TheTouchJournalStillListsTheActivePage) {
    TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    overlay.OpenJournal();
    // No frame runs between opening and reading, so opening alone has to fill the text.
    const std::string text = overlay.Panels().JournalText()->GetText();
    overlay.Close();
    EXPECT_NE(text.find("<b>Reveille</b>  1/9"), std::string::npos) << text;
}

TEST_F(ShiftDisplayTest, CompactLinesFollowTheFirstAndTheTextsFollowTheLanguage) {
    CompletePagesThrough(QuestId::BiggerHands);
    RunFrames(1);
    // Both objectives are open here, yet only the first carries the star.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bucket issued: 0/1 *", "Potatoes scooped with the bucket: 0/10"}));
    // Adds four to the count, which takes the last row from 0/10 to 4/10.
    Quests().HandleBucketCollected(4);
    RunFrames(1);
    EXPECT_EQ(Rows().back(), "Potatoes scooped with the bucket: 4/10");
    Localization::Main().SelectLocale("zh-Hans");
    // The plate gets a frame to take up the new language, whereas the badge's title is read
    // straight after the switch in its own test.
    RunFrames(1);
    EXPECT_EQ(Shown("Title"), "铁桶");
    EXPECT_EQ(Rows().back(), "用铁桶舀取的土豆：4/10");
    Localization::Main().SelectLocale("en");
}

TEST_F(ShiftDisplayTest, ThePlateIsHiddenOnceTheChainIsDone) {
    CompletePagesThrough(QuestId::BigHaul);
    RunFrames(2);
    // Hiding shows in the group's alpha; the plate's object is still there to be found by its
    // path.
    EXPECT_EQ(Find<UiGroup>("HUD/Objective plate").Alpha(), 0.0f);
}

TEST_F(ShiftDisplayTest, TheMailBadgeShowsWhileTheDirectiveLiesOnTheDesk) {
    MailIndicatorHUD& badge = Find<MailIndicatorHUD>("HUD/Mail badge");
    Text& title = Find<Text>("HUD/Mail badge/Title");
    RunFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(badge.IsShown());
    EXPECT_EQ(title.GetText(), "Directive  <size=75%><alpha=#99>On the office desk");
    Localization::Main().SelectLocale("zh-Hans");
    EXPECT_EQ(title.GetText(), "指令  <size=75%><alpha=#99>在办公室桌上");
    Localization::Main().SelectLocale("en");
    // Only two frames run in here, which is too short for the fade to end. That is why the badge
    // can be no longer shown and still occupy its place just below, until another 300 ms have
    // passed.
    PutDirectiveDown();
    EXPECT_FALSE(badge.IsShown());
    EXPECT_TRUE(badge.Occupies()) << "still fading out";
    RunFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(badge.Occupies());
}

TEST(MailBadgeTest, PopsThenBreathes) {
    MailIndicatorHUD badge;
    // Pairs of seconds since the start and expected scale. The pop rises to 1.35 at 0.25 s and is
    // back at 1 by 0.5 s. A slower swell follows: its peak of 1.08 comes 0.8 s later, at 1.3 s,
    // and it rests again at 2.1 s.
    const std::pair<float, float> curve[] = {{0, 1}, {0.25f, 1.35f}, {0.5f, 1}, {1.3f, 1.08f}, {2.1f, 1}};
    for (const auto& [since, scale] : curve) EXPECT_NEAR(badge.ScaleAt(since), scale, 1e-4f) << since;
}

TEST_F(ShiftDisplayTest, DoorsWithOnlyTheirDataOfferNothing) {
    SceneObject& object = TheWorld().CreateObject("Doors");
    SlidingDoorInteractable& door = object.AddComponent<SlidingDoorInteractable>();
    const std::vector<InteractableBehaviour*> inert{&door, &object.AddComponent<CabinetDoor>(),
                                                    &object.AddComponent<BunkerDoorLock>(),
                                                    &object.AddComponent<YardReturnDoor>()};
    for (InteractableBehaviour* interactable : inert) {
        // A fresh list for each door, so an option from one cannot be blamed on the next.
        std::vector<InteractionOption> options;
        interactable->GetOptions(*TheWorld().Find<Interactor>(), options);
        EXPECT_TRUE(options.empty()) << interactable->TypeName();
    }
    const LocalizedString notice = Loc::UI("notice.yard_open");
    door.SetLocked(true, notice);
    EXPECT_EQ(door.LockedNotice(), notice);
    // The notice is passed with the unlock on purpose: it must be dropped even when the caller
    // supplies one.
    door.SetLocked(false, notice);
    EXPECT_FALSE(door.LockedNotice().has_value()) << "an open door keeps no notice";
    // Locked with a notice first, so that the next call has something to clear. Locking again
    // without a notice must not keep the old one.
    door.SetLocked(true, notice);
    door.SetLocked(true);
    EXPECT_FALSE(door.LockedNotice().has_value());
}

}  // namespace
