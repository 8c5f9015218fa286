// The booth as a player meets it: shut behind its shutter until deliveries begin, then a market
// bought from with the mouse, a gamepad or a finger.
#include "engine/input/touchscreen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/interactor.h"
#include "frame/player/player_look.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/upgrade_manager.h"
#include "presentation/world/rolling_shutter.h"
#include "progression/market/upgrade_terminal.h"
#include "progression/quests/quest_unlock_gate.h"
#include "shift_fixture.h"

namespace {

// Plays the booth from locked shutter to open market, driving it through quest pages, player
// positions and queued input. CompletePagesThrough opens the gates, which unlock the shutters and
// the terminal and send the notices collected here; purchases then show in the upgrade levels, the
// balance and the row labels. Tests that buy have to complete the Deliver page and set a balance
// before OpenTerminal. The phone fixture runs the same booth with touches in place of clicks.
class BoothTest : public ShiftTest {
protected:
    explicit BoothTest(HostProfile profile = HostProfile::Desktop) : ShiftTest(profile) {}
    void SetUp() override {
        ShiftTest::SetUp();
        // Subscribed after the base has started the shift, so `notices` holds only what is sent
        // from then on.
        UIEventBus::Subscribe(this, &BoothTest::OnNotice);
    }
    void TearDown() override {
        // The bus was given `this`, so the handler is taken off before the base tears the game
        // down.
        UIEventBus::Unsubscribe(this, &BoothTest::OnNotice);
        ShiftTest::TearDown();
    }
    void OnNotice(const SystemNoticeEvent& event) { notices.push_back(event.Message); }

    UpgradeTerminal& Terminal() { return Find<UpgradeTerminal>("Booth/Booth terminal"); }
    RollingShutter& Shutter(std::string_view name) {
        // The two shutters hang under different parents: "Yard shutter" becomes "Hall/Yard
        // shutter", and other names are looked up under "Booth/".
        return Find<RollingShutter>(std::string(name == "Yard shutter" ? "Hall/" : "Booth/") + std::string(name));
    }
    UpgradeLevels& Levels() { return UpgradeManager::FindForScene()->Levels(); }
    void OpenTerminal() {
        // Calls the interaction directly, without aiming or reach. The terminal may refuse to
        // open, so callers check IsOpen themselves.
        Terminal().OnInteract(*TheWorld().Find<Interactor>());
        RunFrames(1);
    }
    std::string PurchaseLabel(size_t row) { return Terminal().Row(row).purchaseLabel->GetText(); }

    std::vector<std::string> notices;
};

/// The booth on the phone profile, where the only pointer is a finger.
class PhoneBoothTest : public BoothTest {
protected:
    PhoneBoothTest() : BoothTest(HostProfile::Phone) {}

    void Touch(Button& button) {
        InputDevice* screen = Input().FindDevice("Touchscreen");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(screen, nullptr);
        const Vec2 at = button.GetComponent<UiBox>()->ScreenRect().Center();
        // Began and Ended carry the same touch id and are separated by a frame, so the interface
        // sees a press and then a release on the button.
        Input().Queue(screen->Id(), Touchscreen::TouchEvent(1, at, TouchPhase::Began));
        RunFrames(1);
        Input().Queue(screen->Id(), Touchscreen::TouchEvent(1, at, TouchPhase::Ended));
        RunFrames(2);
    }
};

TEST_F(BoothTest, TheBoothStaysShutUntilItsPageIsDone) {
    PlacePlayer({6.8f, 0.02f, -0.5f});
    EXPECT_TRUE(Terminal().Closed());
    EXPECT_EQ(Terminal().Prompt(), "Booth closed");
    EXPECT_FALSE(Shutter("Booth shutter").IsOpen()) << "locked, though the player stands in its radius";
    CompletePagesThrough(QuestId::WarmUp);
    EXPECT_EQ(notices, std::vector<std::string>{"The yard is open."});
    EXPECT_FALSE(Shutter("Booth shutter").IsOpen());
    CompletePagesThrough(QuestId::Deliver);
    // The shutter opens on its own poll rather than at the moment the gate unlocks, so it needs a
    // few frames.
    RunFrames(10);
    EXPECT_TRUE(Shutter("Booth shutter").IsOpen());
    EXPECT_FALSE(Terminal().Closed());
    EXPECT_EQ(notices.back(), "The requisition booth is open.");
    ASSERT_EQ(EnumName(Quests().ActiveQuest()->id), "FirstUpgrade");
    EXPECT_TRUE(Quests().IsObjectiveDone(0)) << "the shutter reported its flag to the page that asks for it";
    // Its gate opened with WarmUp, but an unlocked shutter still waits until the player is in its
    // radius.
    EXPECT_FALSE(Shutter("Yard shutter").IsOpen()) << "the yard shutter waits for the player to walk up";
    PlacePlayer({4.6f, 0.02f, 5.0f});
    EXPECT_TRUE(Shutter("Yard shutter").IsOpen());
    CompletePagesThrough(QuestId::BigHaul);
    EXPECT_EQ(notices.back(), "Quota met: the shift's work is done. Peel on for pay, or save and rest.")
        << "the end of the shift's last page says so";
}

TEST_F(BoothTest, ARestoredShiftFindsItsGatesOpenWithoutNotices) {
    // The gate must first apply the locked state of the fresh shift; otherwise the restore below
    // would not be a change from shut to open.
    RunFrames(2);
    int unlocked = 0;
    QuestUnlockGate& booth = Find<QuestUnlockGate>("Progression/Booth gate");
    Subscription watch = booth.onUnlocked.Subscribe([&] { ++unlocked; });
    ASSERT_FALSE(booth.IsUnlocked()) << "the gate applied the fresh shift's state at its first frame";
    // Quests are suspended before the import, the order in which a saved shift is loaded.
    Quests().SuspendForLoad();
    QuestSaveRecord record;
    // This page comes after Deliver, so both gates have to be open once it is active.
    record.activeId = uint8_t(QuestId::BiggerHands);
    Quests().Import(&record);
    RunFrames(1);
    EXPECT_TRUE(booth.IsUnlocked());
    EXPECT_TRUE(Find<QuestUnlockGate>("Progression/Yard gate").IsUnlocked());
    EXPECT_FALSE(Terminal().Closed());
    // Unlocking by a restore is silent: no onUnlocked and no notice, unlike a page completed in
    // play.
    EXPECT_EQ(unlocked, 0);
    EXPECT_TRUE(notices.empty());
    PlacePlayer({6.8f, 0.02f, -0.5f});
    EXPECT_TRUE(Shutter("Booth shutter").IsOpen());
    record.activeId = uint8_t(QuestId::SackRun);
    Quests().Import(&record);
    // Checked with no frame in between, so the gate follows the import at once.
    EXPECT_TRUE(Terminal().Closed()) << "a restore to an earlier page shuts the booth again";
}

TEST_F(BoothTest, TheTerminalIsInReachOnlyOnceItsShutterHasRolledUp) {
    PlacePlayer({6.8f, 0.02f, -0.9f});
    // Turns the player towards the terminal, so that from here on only the shutter decides whether
    // it can be focused.
    TheWorld().Find<PlayerLook>()->SetRotation(180, 8);
    RunFrames(3);
    Interactor& hand = *TheWorld().Find<Interactor>();
    // The cast yields the address of the IInteractable base, the type that Focused returns.
    EXPECT_NE(hand.Focused(), static_cast<IInteractable*>(&Terminal())) << "behind the closed shutter";
    CompletePagesThrough(QuestId::Deliver);
    // IsOpen is true from the start of the roll, so the wait lets the panel clear the line of
    // sight.
    RunFor(std::chrono::seconds(2));
    ASSERT_TRUE(Shutter("Booth shutter").IsOpen());
    EXPECT_EQ(hand.Focused(), static_cast<IInteractable*>(&Terminal()));
}

TEST_F(BoothTest, AimingAtTheTerminalTintsTheBoothUntilTheAimMovesOn) {
    MeshRenderer& booth = Find<MeshRenderer>("Booth");
    Terminal().highlightRenderer = &booth;
    Terminal().highlightColor = {1, 0.8f, 0.4f, 1};
    const Material* material = booth.MaterialAt(0);
    ASSERT_NE(material, nullptr);
    // The name of the colour property depends on the material's shader, so the test asks the
    // material which one it has.
    const std::string property = material->HasProperty("_BaseColor") ? "_BaseColor" : "_Color";
    Interactor& hand = *TheWorld().Find<Interactor>();
    Terminal().OnFocusEnter(hand);
    ASSERT_NE(booth.Properties().Find(property), nullptr);
    EXPECT_EQ(booth.Properties().Find(property)->isColor, true);
    Terminal().OnFocusExit(hand);
    // The tint is an override on the renderer. Leaving must remove it rather than write a colour
    // back, so that the material's own value shows again.
    EXPECT_EQ(booth.Properties().Find(property), nullptr) << "the booth's own look comes back";
}

TEST_F(BoothTest, TheMarketSellsByMouse) {
    CompletePagesThrough(QuestId::Deliver);
    // The balance counts hundredths, so 95 is shown as 0.95.
    EconomyManager::Instance()->SetBalance(95);
    OpenTerminal();
    ASSERT_TRUE(Terminal().IsOpen());
    EXPECT_FALSE(TheWorld().Find<Player>()->ControlsEnabled());
    EXPECT_EQ(Terminal().BalanceText()->GetText(), "0.95\u20BD");
    EXPECT_EQ(PurchaseLabel(0), "Requisition  0.40\u20BD") << "priced by the balance, capped";
    EXPECT_EQ(PurchaseLabel(2), "Locked");
    EXPECT_EQ(Terminal().Row(2).description->GetText(), "Requires Carrying allowance level 1");
    Click(*Terminal().Row(0).purchase);
    EXPECT_EQ(Levels().Level(UpgradeId::KnifeRusty), 1);
    // The first knife level costs 40, and 95 - 40 leaves 55. The next level costs 150, so its
    // button goes dead.
    EXPECT_EQ(EconomyManager::Instance()->Balance(), 55);
    EXPECT_EQ(Terminal().BalanceText()->GetText(), "0.55\u20BD");
    EXPECT_EQ(PurchaseLabel(0), "Requisition  1.50\u20BD");
    EXPECT_FALSE(Terminal().Row(0).purchase->Interactable());
    Click(*Terminal().Row(1).purchase);
    EXPECT_EQ(Levels().Level(UpgradeId::CarryCapacity), 1);
    // The carrying level cost 50 and left 5. The label still changes from "Locked" to a price of
    // 70, because a met requirement and enough money are separate matters.
    EXPECT_EQ(PurchaseLabel(2), "Requisition  0.70\u20BD") << "the bucket's requirement is met at once";
    Click(*Terminal().CloseButton());
    EXPECT_FALSE(Terminal().IsOpen());
    EXPECT_TRUE(TheWorld().Find<Player>()->ControlsEnabled());
}

TEST_F(BoothTest, TheMarketSellsByGamepad) {
    TheWorld().CreateObject("Panels").AddComponent<UIManager>();  // the menus' registry, which hears the back button
    CompletePagesThrough(QuestId::Deliver);
    EconomyManager::Instance()->SetBalance(200);
    OpenTerminal();
    ASSERT_TRUE(Terminal().IsOpen());
    std::vector<std::string> walked;
    Tap(GamepadButton::DpadUp);  // the first press picks the default control, the back button
    // Four steps at most, so a broken navigation order ends in the assertion below, which prints
    // the controls passed, instead of looping for ever.
    for (int step = 0; step < 4 && UiEventRouter::Current()->Selected() != &Terminal().Row(1).purchase->Owner();
         ++step) {
        Tap(GamepadButton::DpadDown);
        const SceneObject* selected = UiEventRouter::Current()->Selected();
        walked.push_back(selected ? selected->Parent()->Name() + "/" + selected->Name() : "");
    }
    ASSERT_EQ(UiEventRouter::Current()->Selected(), &Terminal().Row(1).purchase->Owner())
        << ::testing::PrintToString(walked);
    Tap(GamepadButton::South);
    EXPECT_EQ(Levels().Level(UpgradeId::CarryCapacity), 1);
    // 200 - 50, the same price the mouse and touch tests pay for this row.
    EXPECT_EQ(EconomyManager::Instance()->Balance(), 150);
    Tap(GamepadButton::East);
    EXPECT_FALSE(Terminal().IsOpen()) << "the back button closes the market";
}

TEST_F(BoothTest, TheTerminalOpensOnlyWhenNothingElseIsOpen) {
    CompletePagesThrough(QuestId::Deliver);
    // Controls are already off before the market is used, so Close must not switch them on.
    TheWorld().Find<Player>()->SetControlsEnabled(false, true);
    OpenTerminal();
    Terminal().Close();
    EXPECT_FALSE(TheWorld().Find<Player>()->ControlsEnabled()) << "controls stay as the market found them";
    struct Surface : IModalPanel {
        // Reports itself open at all times, standing in for another panel that is in the way.
        bool IsOpen() const override { return true; }
        void Close() override {}
    } surface;
    ModalPanels::Register(&surface);
    OpenTerminal();
    EXPECT_FALSE(Terminal().IsOpen());
    // The registry holds a pointer to a local object, so it has to be taken out before the test
    // returns. The check above is an EXPECT, which does not leave early.
    ModalPanels::Unregister(&surface);
}

TEST_F(PhoneBoothTest, TheMarketSellsByTouch) {
    CompletePagesThrough(QuestId::Deliver);
    EconomyManager::Instance()->SetBalance(200);
    OpenTerminal();
    ASSERT_TRUE(Terminal().IsOpen());
    // Row 1 can be bought at once: it has no requirement to meet, while row 2 waits for its first
    // level.
    Touch(*Terminal().Row(1).purchase);
    EXPECT_EQ(Levels().Level(UpgradeId::CarryCapacity), 1);
    EXPECT_EQ(EconomyManager::Instance()->Balance(), 150);
    Touch(*Terminal().CloseButton());
    EXPECT_FALSE(Terminal().IsOpen());
    EXPECT_TRUE(TheWorld().Find<Player>()->ControlsEnabled());
}

}  // namespace

TEST_F(BoothTest, EveryUpgradeHasItsOwnIconAndTheMarketShowsIt) {
    // Pictures are told apart by the address of the loaded sprite, so two upgrades with the same
    // sprite collide in this set.
    std::set<const Sprite*> seen;
    for (UpgradeId id : {UpgradeId::KnifeRusty, UpgradeId::CarryCapacity, UpgradeId::ToolBucket,
                         UpgradeId::PeelThreshold, UpgradeId::WaterChannelSpeed}) {
        const UpgradeDefinition* definition = Levels().Definition(id);
        ASSERT_NE(definition, nullptr) << UpgradeName(id);
        std::string error;
        const AssetRef<Sprite> icon = Assets::Load<Sprite>(definition->icon, error);
        ASSERT_TRUE(icon) << UpgradeName(id) << ": " << error;
        EXPECT_GT(icon->PixelSize().x, 0);
        // `second` is false when the sprite was already there, which means an earlier upgrade uses
        // it.
        EXPECT_TRUE(seen.insert(icon.Get()).second) << UpgradeName(id) << " shares its picture";
    }
    CompletePagesThrough(QuestId::Deliver);
    OpenTerminal();
    ASSERT_TRUE(Terminal().IsOpen());
    for (size_t row = 0; row < UpgradeTerminal::ShopItems.size(); ++row) {
        const Image& icon = *Terminal().Row(row).icon;
        EXPECT_TRUE(icon.IsEnabled()) << row;
        ASSERT_TRUE(icon.sprite) << row;
        // Holds only if the market's rows use the very sprite objects that Assets::Load returned
        // above, not copies of them.
        EXPECT_TRUE(seen.contains(icon.sprite.Get())) << row << ": the row shows its own upgrade's icon";
    }
}
