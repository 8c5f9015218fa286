// The shift played through from the main menu to its last page as a person plays it, through one device
// alone (keyboard and mouse, a gamepad, or fingers on a phone): the player begins a new shift, walks,
// aims, reads, rips, pulls, throws, peels, sells and buys, and on the way leaves to the menu and continues.
// The test looks at the scene only to steer and to know when a page is done.
#include "carving/potato_carve_state.h"
#include "engine/core/preferences.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/game_session.h"
#include "frame/player/interactor.h"
#include "frame/player/player.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_manager.h"
#include "persistence/saves/save_slots_panel.h"
#include "persistence/settings/settings_store.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/hand/potato_attractor.h"
#include "potatoes/hand/potato_bucket.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "presentation/menus/pause_ui.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_archive.h"
#include "progression/market/upgrade_terminal.h"
#include "progression/quests/quest_manager.h"
#include "support/finger_hands.h"
#include "support/game_fixture.h"
#include "support/gamepad_hands.h"
#include "support/keyboard_mouse_hands.h"
#include "support/position_text.h"
#include "support/steering.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The ways through the camp, on the floor: the office's door into the hall, round the bench to the yard
// shutter and up the pile's foot, and past the basin to the booth.
const Vec3 OfficeDesk{0, 0, 4.1f};
const std::vector<Vec3> OfficeToHall{{1.6f, 0, 3.55f}, {3.4f, 0, 3.55f}};
const std::vector<Vec3> HallToOffice{{3.4f, 0, 3.55f}, {1.6f, 0, 3.55f}};
const Vec3 BySacks{4.9f, 0, 0.4f};
const Vec3 ByBasin{9.2f, 0, 2.2f};
/// Round the basin to its far side from the channel, and back.
const std::vector<Vec3> ChannelToAcrossBasin{{7.6f, 0, 2.2f}, {7.5f, 0, 3.1f}};
const std::vector<Vec3> AcrossBasinToChannel{{7.6f, 0, 2.2f}, ByBasin};
/// A point on the channel's water, a step ahead of the basin.
const Vec3 ChannelAim{10, 0.24f, 1.4f};
/// How near its place in the hand (m), and how slow (m/s), a held potato is once it has come to hand: the
/// spring lets it hang a little below its place.
constexpr float GatheredWithin = 0.12f, GatheredSpeed = 0.25f;
const std::vector<Vec3> HallToBooth{{7.6f, 0, 0.2f}, {6.8f, 0, -1.0f}, {6.8f, 0, -2.4f}};
const std::vector<Vec3> HallToYard{{4.4f, 0, 2.3f}, {4.4f, 0, 4.5f},  {4.6f, 0, 5.3f},
                                   {4.6f, 0, 7.5f}, {7.2f, 0, 15.6f}, {7.8f, 0, 17.6f}};
const std::vector<Vec3> YardToBench{
    {7.2f, 0, 15.6f}, {4.6f, 0, 7.5f}, {4.6f, 0, 5.3f}, {4.4f, 0, 4.5f}, {4.4f, 0, 2.3f}};
const std::vector<Vec3> BoothToHall{{6.8f, 0, -1.0f}, {7.6f, 0, 0.2f}};

enum class By { KeyboardAndMouse, Gamepad, Fingers };

struct Run {
    By by;
    Difficulty difficulty;
    bool savesEveryPage = false;  ///< Saves into a slot and loads it again from the pause menu after each page.
};

/// What a run writes down, printed at its end for the shift's tuning: when each page began and ended in game seconds
/// with the balance then, each purchase with the balance before it, and the first moment the balance covered the next
/// level of each row the booth sells.
class Ledger {
public:
    /// Follows the shift's pages and account; again after every load, as each brings its own.
    void Watch() {
        _watching.Clear();
        QuestManager& quests = *QuestManager::Instance();
        EconomyManager& account = *EconomyManager::Instance();
        _watching.Add(quests.ActiveQuestChanged().Subscribe([this] {
            const std::string name = Page();
            if (_lines.empty() || _lines.back().page != name)
                _lines.push_back({name, Time::Now(), -1, EconomyManager::Instance()->Balance(), 0});
        }));
        _watching.Add(quests.QuestCompleted().Subscribe([this](const QuestDefinition& page) {
            for (Line& line : _lines)
                if (line.page == EnumName(page.id) && line.end < 0) {
                    line.end = Time::Now();
                    line.balanceAtEnd = EconomyManager::Instance()->Balance();
                }
        }));
        _watching.Add(account.Spent().Subscribe([this](int64_t amount) {
            _purchases.push_back(fmt::format("{:>8.1f} s  {:<13} paid {:>4}, held {:>4}", Time::Now(), Page(), amount,
                                             EconomyManager::Instance()->Balance() + amount));
        }));
        _watching.Add(account.BalanceChanged().Subscribe([this](int64_t balance) { Reached(balance); }));
        if (_lines.empty()) _lines.push_back({Page(), Time::Now(), -1, account.Balance(), 0});
    }

    void Print() const {
        fmt::print("{:<13} {:>8} {:>8} {:>8} {:>8} {:>8}\n", "page", "from s", "to s", "took s", "held", "at end");
        for (const Line& line : _lines)
            fmt::print("{:<13} {:>8.1f} {:>8.1f} {:>8.1f} {:>8} {:>8}\n", line.page, line.start, line.end,
                       line.end - line.start, line.balanceAtStart, line.balanceAtEnd);
        for (const std::string& purchase : _purchases) fmt::print("bought {}\n", purchase);
        for (const std::string& reached : _reached) fmt::print("within reach {}\n", reached);
    }

private:
    struct Line {
        std::string page;
        double start, end;
        int64_t balanceAtStart, balanceAtEnd;
    };

    static std::string Page() {
        const QuestDefinition* page = QuestManager::Instance()->ActiveQuest();
        return page ? std::string(EnumName(page->id)) : std::string("(done)");
    }
    /// Notes each row whose next level the balance covers for the first time, at the level's full price (a
    /// first level priced by the balance is always within reach at a lower one).
    void Reached(int64_t balance) {
        const UpgradeManager& upgrades = *UpgradeManager::FindForScene();
        for (const UpgradeId id : {UpgradeId::KnifeRusty, UpgradeId::CarryCapacity, UpgradeId::ToolBucket}) {
            const int32_t level = upgrades.Levels().Level(id) + 1;
            const std::optional<int64_t> cost = upgrades.Levels().NextCost(id, std::nullopt);
            const std::string key = fmt::format("{} {}", EnumName(id), level);
            if (!cost || balance < *cost || std::find(_seen.begin(), _seen.end(), key) != _seen.end()) continue;
            _seen.push_back(key);
            _reached.push_back(fmt::format("{:>8.1f} s  {:<13} {:<16} costs {:>4}, held {:>4}", Time::Now(), Page(),
                                           key, *cost, balance));
        }
    }

    Subscriptions _watching;
    std::vector<Line> _lines;
    std::vector<std::string> _purchases, _reached, _seen;
};

std::unique_ptr<Hands> HandsFor(By by, World& world, InputSystem& input, std::function<void(int)> run) {
    if (by == By::Gamepad) return std::make_unique<GamepadHands>(world, input, std::move(run));
    if (by == By::Fingers) return std::make_unique<FingerHands>(world, input, std::move(run));
    return std::make_unique<KeyboardMouseHands>(world, input, std::move(run));
}

class PlayThroughTest : public GameTest, public ::testing::WithParamInterface<Run> {
protected:
    PlayThroughTest() : GameTest(GetParam().by == By::Fingers ? HostProfile::Phone : HostProfile::Desktop) {}

    /// Starts at the main menu, as a player who has set the brightness before, and begins a new shift on
    /// the run's difficulty through the menu's buttons.
    void SetUp() override {
        LetterArchive::Clear();
        Preferences::Main().SetFloat(SettingsStore::KeyGamma, 1);
        StartGame("MainMenu");
        Localization::Main().SelectLocale("en");
        RunFrames(2);
        steer = std::make_unique<Steering>(
            TheWorld(), HandsFor(GetParam().by, TheWorld(), Input(), [this](int frames) { RunFrames(frames); }),
            [this](int frames) { RunFrames(frames); });
        ASSERT_NO_FATAL_FAILURE(Press("/Menu Canvas/Main/New shift"));
        const bool hard = GetParam().difficulty == Difficulty::Hard;
        ASSERT_NO_FATAL_FAILURE(Press(hard ? "/Menu Canvas/Difficulty/Hard" : "/Menu Canvas/Difficulty/Normal"));
        ASSERT_TRUE(RunUntilShiftReady()) << "the new shift begins from the menu";
        ASSERT_EQ(GameDifficulty::Current(), GetParam().difficulty);
    }
    void TearDown() override {
        LetterArchive::Clear();
        GameDifficulty::SetCurrent(Difficulty::Normal);
        const std::vector<std::string> problems = log.Problems();
        EXPECT_TRUE(problems.empty()) << "a shift played through logs no problem: " << problems.front();
    }

    /// The page being played; empty once the chain is done.
    std::string Page() const {
        const QuestDefinition* page = QuestManager::Instance()->ActiveQuest();
        return page ? std::string(EnumName(page->id)) : std::string();
    }
    bool PlayUntilPageAfter(const std::string& page, std::chrono::seconds limit = std::chrono::seconds(5)) {
        return RunUntil([&] { return Page() != page; }, limit);
    }
    /// Runs until the loading cover has lifted over a shift with its player.
    bool RunUntilShiftReady() {
        const bool ready =
            RunUntil([this] { return !ShiftLoadingOverlay::BlocksGameplay && TheWorld().Find<Player>(); },
                     std::chrono::seconds(20));
        RunFrames(2);
        if (ready) ledger.Watch();
        return ready;
    }

    /// Presses the button at `path` with the run's device.
    void Press(std::string_view path) { ASSERT_NO_FATAL_FAILURE(Press(Find<Button>(path))) << path; }
    void Press(Button& button) {
        ASSERT_TRUE(button.Owner().ActiveInHierarchy() && button.Interactable())
            << button.Owner().Name() << " can be pressed";
        steer->Device().Press(button);
        RunFrames(2);
    }

    std::string LastLine(std::string_view containing) const {
        for (auto line = log.lines.rbegin(); line != log.lines.rend(); ++line)
            if (line->find(containing) != std::string::npos) return *line;
        return {};
    }

    /// Opens the pause panel with the menu control; whether it opened.
    bool Pause() {
        steer->Device().Menu();
        RunFrames(30);
        const PauseUI* pause = TheWorld().Find<PauseUI>(true);
        return pause && pause->IsOpen();
    }

    /// Saves the shift into slot 1 from the pause menu's save list; the slot then holds it whole.
    void SaveIntoSlot(SaveSlotsPanel& slots) {
        ASSERT_NO_FATAL_FAILURE(Press(*slots.rows[1]->GetButton()));
        ASSERT_TRUE(slots.PromptShown()) << "choosing a row asks what to do with it";
        ASSERT_NO_FATAL_FAILURE(Press(*slots.overwriteButton));
        ASSERT_FALSE(slots.PromptShown()) << slots.promptMessage->GetText() << " " << LastLine("Cannot capture");
        const SaveSlotInfo info = SaveManager::Slots().Read(1);
        ASSERT_TRUE(info.readable && info.hasSummary) << "the save is written whole";
    }

    /// The shift's money and counts, read while the pause menu holds the shift still.
    struct Books {
        int64_t balance = 0, earned = 0;
        int32_t sold = 0, peeled = 0;
    };
    static Books ReadBooks() {
        const PotatoTracker& tracker = *PotatoTracker::Instance();
        return {EconomyManager::Instance()->Balance(), tracker.TotalEarned(), tracker.SoldCount(),
                tracker.PeeledCount()};
    }
    /// A reloaded shift runs on for the few frames that settle the player under the cover, so a potato
    /// that lay at the hatch at the save may have been sold since: only such sales may have moved the
    /// money, at most one for each carved potato the save holds.
    static void ExpectBooksGoOnFrom(const Books& saved, size_t carvedInSave) {
        const Books now = ReadBooks();
        EXPECT_EQ(now.balance - now.earned, saved.balance - saved.earned) << "nothing but sales moved the money";
        EXPECT_GE(now.sold, saved.sold);
        EXPECT_LE(size_t(now.sold - saved.sold), carvedInSave) << "no potato sold before the save is sold again";
        EXPECT_EQ(now.peeled, saved.peeled);
    }
    /// The carved potatoes a slot's file holds, after checking that it holds the books as they stand.
    static size_t ExpectSlotHolds(int32_t slot, const Books& books) {
        const Result<SaveSnapshot> saved = SaveGameIO::TryRead(FileSystem::Disk(), SaveManager::Slots().PathFor(slot));
        EXPECT_TRUE(saved.Ok());
        if (!saved.Ok()) return 0;
        const SaveSnapshot& s = saved.Value();
        EXPECT_EQ(s.currency, books.balance);
        EXPECT_EQ(s.statEarned, books.earned);
        EXPECT_EQ(s.statSold, books.sold);
        EXPECT_EQ(s.statPeeled, books.peeled);
        return size_t(std::count_if(s.potatoes.begin(), s.potatoes.end(), [](auto& p) { return p.hasBeenCut; }));
    }

    /// After a page: saves into a slot from the pause menu and loads it again from the same list, and the
    /// shift goes on where it was.
    void SaveAndReload() {
        if (!GetParam().savesEveryPage) return;
        const std::string page = Page();
        // A shift saves between things: the player lets a ripped sack finish spilling first, as the
        // refusal asks.
        ASSERT_TRUE(RunUntil(
            [this] {
                const std::vector<PatatoSackInteractable*> sacks = TheWorld().FindAll<PatatoSackInteractable>();
                return std::none_of(sacks.begin(), sacks.end(),
                                    [](auto* sack) { return sack->RipStarted() && sack->RemainingPotatoes() > 0; });
            },
            std::chrono::seconds(10)));
        ASSERT_TRUE(Pause()) << "the menu control pauses the shift";
        const Books books = ReadBooks();
        ASSERT_NO_FATAL_FAILURE(Press("/Menus/Pause/Buttons/Saves"));
        SaveSlotsPanel& slots = Find<SaveSlotsPanel>("/Menus/Saves");
        ASSERT_TRUE(slots.IsOpen());
        ASSERT_NO_FATAL_FAILURE(SaveIntoSlot(slots));
        const size_t carved = ExpectSlotHolds(1, books);
        ASSERT_NO_FATAL_FAILURE(Press(*slots.rows[1]->GetButton()));
        ASSERT_NO_FATAL_FAILURE(Press(*slots.loadButton));
        ASSERT_TRUE(RunUntil([] { return ShiftLoadingOverlay::BlocksGameplay; }, std::chrono::seconds(2)))
            << "load reloads the shift under the cover";
        ASSERT_TRUE(RunUntilShiftReady()) << "the saved shift loads again";
        EXPECT_EQ(Page(), page);
        ExpectBooksGoOnFrom(books, carved);
    }

    /// Opens the pause panel with the menu control, leaves to the main menu saving first, and continues
    /// the shift there: it goes on where it was left.
    void LeaveAndContinue() {
        const std::string page = Page();
        ASSERT_TRUE(Pause()) << "the menu control pauses the shift";
        const Books books = ReadBooks();
        ASSERT_NO_FATAL_FAILURE(Press("/Menus/Pause/Buttons/Menu"));
        ASSERT_TRUE(TheWorld().Find<PauseUI>(true)->QuitPromptVisible());
        ASSERT_NO_FATAL_FAILURE(Press("/Menus/Pause/Prompt/Save"));
        ASSERT_TRUE(RunUntil([this] { return TheWorld().FindScene("MainMenu") != nullptr; }, std::chrono::seconds(5)))
            << "the shift is saved and left for the menu";
        RunFrames(10);
        const size_t carved = ExpectSlotHolds(SaveManager::Slots().MostRecent(), books);
        ASSERT_NO_FATAL_FAILURE(Press("/Menu Canvas/Main/Continue"));
        ASSERT_TRUE(RunUntilShiftReady()) << "continue resumes the saved shift";
        EXPECT_EQ(Page(), page);
        ExpectBooksGoOnFrom(books, carved);
    }

    /// Walks to the desk, looks at the clipboard, reads the directive and puts it down with the mouse.
    void ReadDirective() {
        ASSERT_TRUE(steer->WalkTo(OfficeDesk));
        ASSERT_TRUE(steer->AimAt(FindObject("Office/Clipboard")->Position()));
        steer->Device().Use();
        DeskDocument* document = TheWorld().Find<DeskDocument>();
        ASSERT_TRUE(document && document->IsReading()) << "the directive opens on the use key";
        RunFrames(2);
        steer->Device().Press(*document->PutDownButton());
        // The sheet goes back onto the clipboard before the player turns away.
        RunFrames(15);
    }

    /// Walks into the hall, looks at the nearest whole sack and tears it open with the use key.
    void RipSack() {
        ASSERT_TRUE(steer->WalkTo(BySacks));
        PatatoSackInteractable* sack = NearestWholeSack();
        ASSERT_NE(sack, nullptr);
        // A sack further along the wall is walked up to, within arm's reach.
        ASSERT_TRUE(steer->WalkTo(sack->Owner().Position(), 1.1f));
        // The crosshair goes to the sack's shoulder, then lower or higher where a spilled potato is in the way,
        // and round again while potatoes spilled by the last sack still roll past.
        bool focused = false;
        for (int round = 0; round < 3 && !focused; ++round) {
            for (float up : {0.3f, 0.15f, 0.45f}) {
                steer->AimAt(sack->Owner().Position() + Vec3(0, up, 0));
                focused = RunUntil([&] { return Focused() == static_cast<IInteractable*>(sack); },
                                   std::chrono::milliseconds(500));
                if (focused) break;
            }
        }
        ASSERT_TRUE(focused) << "the sack is under the crosshair: feet " << PositionText(steer->Feet()) << ", sack "
                             << PositionText(sack->Owner().Position()) << ", focused "
                             << (Focused() ? Focused()->DisplayName() : std::string("nothing"));
        steer->Device().Use();
    }

    PatatoSackInteractable* NearestWholeSack() {
        PatatoSackInteractable* nearest = nullptr;
        float best = 1e9f;
        for (PatatoSackInteractable* sack : TheWorld().FindAll<PatatoSackInteractable>()) {
            const float d = glm::distance(sack->Owner().Position(), steer->Feet());
            if (sack->sack->IsRipped() || sack->sack->IsRipping() || d >= best) continue;
            nearest = sack;
            best = d;
        }
        return nearest;
    }
    /// Pulls loose raw potatoes one at a time from the floor by the sacks and throws each into the raw
    /// box, until `count` lie in it.
    void FeedBench(int count) {
        Workstation& bench = Find<Workstation>("/Hall/Raw box");
        PotatoAttractor& hand = *TheWorld().Find<PotatoAttractor>();
        ASSERT_TRUE(steer->WalkTo(BySacks));
        for (int tries = 0; bench.CountRaw(0.97f) < count && tries < 3 * count; ++tries) {
            if (!RunUntil([&] { return NearestLoose(bench) != nullptr; }, std::chrono::seconds(4))) {
                ASSERT_NE(NearestWholeSack(), nullptr) << "a sack to rip for more potatoes";
                RipSack();
                ASSERT_TRUE(RunUntil([&] { return NearestLoose(bench) != nullptr; }, std::chrono::seconds(6)))
                    << "the ripped sack pours out potatoes to pull";
            }
            PotatoInstance* potato = NearestLoose(bench);
            steer->AimAt(potato->Owner().Position());
            steer->Device().Hold(Hands::Act::Pull, true);
            const bool pulled = RunUntil([&] { return hand.InFlightCount() > 0; }, std::chrono::seconds(2));
            // The hand keeps what it holds while the pull is held; the rotate button throws it.
            if (pulled) ThrowHeldAt(hand, bench.PourAnchor());
            steer->Device().Hold(Hands::Act::Pull, false);
            RunFor(std::chrono::milliseconds(1500));
        }
        ASSERT_GE(bench.CountRaw(0.97f), count) << "potatoes thrown land in the raw box";
    }
    /// Turns to `point` and throws what the hand holds, each time first letting the potatoes gather at the
    /// palm, as a person waits for a handful to come to hand: one still on its way flies wide. The pull is
    /// held until the handful has left.
    void ThrowHeldAt(PotatoAttractor& hand, const Vec3& point) {
        Gathered(hand);
        steer->AimAt(point);
        Gathered(hand);
        steer->Device().Hold(Hands::Act::Throw, true);
        RunFrames(1);
        steer->Device().Hold(Hands::Act::Throw, false);
        // The throw goes at the next physics step; a pull let go before it drops the handful instead.
        RunUntil([&] { return hand.InFlightCount() == 0; }, std::chrono::milliseconds(200));
    }
    /// Runs until every potato in the hand hangs still near its place in the cluster.
    bool Gathered(const PotatoAttractor& hand) {
        return RunUntil(
            [&] {
                for (const PotatoPuller::Captured& held : hand.Captures()) {
                    const PhysicsBody* body = held.Potato ? held.Potato->Body()->Body() : nullptr;
                    if (body &&
                        (glm::distance(body->GetPose().position, hand.TargetPoint() + held.Offset) > GatheredWithin ||
                         glm::length(body->Velocity()) > GatheredSpeed))
                        return false;
                }
                return true;
            },
            std::chrono::seconds(2));
    }
    PotatoInstance* NearestLoose(const Workstation& bench) {
        PotatoInstance* nearest = nullptr;
        float best = 3.5f;
        for (PotatoInstance* potato : PotatoInstance::All()) {
            const Vec3 at = potato->Owner().Position();
            const float d = glm::distance(at, steer->Eye());
            if (!potato->CanInteract() || potato->IsHeld() || potato->IsParked() || potato->PeelCounted() ||
                bench.RawZoneContains(at) || d >= best)
                continue;
            nearest = potato;
            best = d;
        }
        return nearest;
    }

    /// Steps up to the bench, looks into the raw box, takes up the first potato with the use key and peels
    /// every one in the box by mouse.
    void PeelTheBox() {
        Workstation& bench = Find<Workstation>("/Hall/Raw box");
        ASSERT_TRUE(steer->WalkTo(bench.StandPoint()->Position(), 0.25f));
        ASSERT_TRUE(steer->AimAt(bench.PourAnchor()));
        steer->Device().Use();
        PeelSession& session = *PeelSession::Instance();
        ASSERT_TRUE(session.IsActive()) << "the bench takes the player on the use key";
        for (int potatoes = 0; session.IsActive() && potatoes < 12; ++potatoes) {
            PotatoInstance* potato = session.Current();
            const int faces = steer->PeelCurrent();
            ASSERT_TRUE(potato->PeelCounted()) << faces << " faces, " << potato->Carve()->PeeledFraction();
            RunFor(std::chrono::milliseconds(600));
        }
    }

    /// Takes clean potatoes out of the basin one at a time and throws each into the channel, until
    /// `count` more are paid for at the hatch. One that cannot be pulled from beside the channel, such as
    /// one low behind the basin's near rim or at the player's feet, is pulled from across the basin and
    /// carried round.
    void Deliver(int count) {
        PotatoAttractor& hand = *TheWorld().Find<PotatoAttractor>();
        const Vec3 basin = FindObject("Delivery/Sell basin")->Position();
        const int target = PotatoTracker::Instance()->SoldCount() + count;
        ASSERT_TRUE(steer->WalkTo(ByBasin, 0.25f));
        bool across = false;
        for (int tries = 0; PotatoTracker::Instance()->SoldCount() < target && tries < 4 * count + 4; ++tries) {
            PotatoInstance* potato = NearestClean(basin);
            if (!potato) break;
            steer->AimAt(potato->Owner().Position());
            steer->Device().Hold(Hands::Act::Pull, true);
            const bool pulled = RunUntil([&] { return hand.InFlightCount() > 0; }, std::chrono::seconds(2));
            if (pulled && across) {
                ASSERT_TRUE(steer->WalkPath(AcrossBasinToChannel));
            }
            if (pulled) ThrowHeldAt(hand, ChannelAim);
            steer->Device().Hold(Hands::Act::Pull, false);
            RunFor(std::chrono::seconds(1));
            if (!pulled) {
                ASSERT_TRUE(steer->WalkPath(across ? AcrossBasinToChannel : ChannelToAcrossBasin));
            }
            across = !pulled && !across;
        }
        if (across) {
            ASSERT_TRUE(steer->WalkPath(AcrossBasinToChannel)) << "back beside the channel, where the ways start";
        }
        EXPECT_TRUE(
            RunUntil([&] { return PotatoTracker::Instance()->SoldCount() >= target; }, std::chrono::seconds(15)))
            << "the channel carries every clean potato to the hatch; sold " << PotatoTracker::Instance()->SoldCount()
            << "; clean ones still at" << UnsoldCleanPotatoes();
    }
    /// Where the clean potatoes that are not yet sold lie, for the message of a failure.
    static std::string UnsoldCleanPotatoes() {
        std::string where;
        for (PotatoInstance* potato : PotatoInstance::All()) {
            if (!potato->PeelCounted() || potato->DeliveryCommitted()) continue;
            where += " " + PositionText(potato->Owner().Position()) + (potato->IsHeld() ? " held" : "");
        }
        return where;
    }
    /// The clean potato nearest the basin, within 2.5 m of it: one in the water, or one that a throw sent
    /// past the channel onto the floor, which the player pulls again.
    PotatoInstance* NearestClean(const Vec3& near) {
        PotatoInstance* nearest = nullptr;
        float best = 2.5f;
        for (PotatoInstance* potato : PotatoInstance::All()) {
            const Vec3 at = potato->Owner().Position();
            const float d = glm::distance(at, near);
            if (!potato->CanInteract() || potato->IsHeld() || !potato->PeelCounted() || potato->DeliveryCommitted() ||
                d >= best || glm::distance(at, steer->Eye()) > 3.5f)
                continue;
            nearest = potato;
            best = d;
        }
        return nearest;
    }

    /// Walks up to the booth until its shutter rolls up, opens the terminal with the use key and buys
    /// each row in turn with the mouse, letting the pages catch up between purchases; then closes it.
    void BuyAtBooth(const std::vector<size_t>& rows) {
        ASSERT_TRUE(steer->WalkPath(HallToBooth));
        UpgradeTerminal& terminal = Find<UpgradeTerminal>("Booth/Booth terminal");
        ASSERT_TRUE(steer->AimAt(terminal.Owner().Position()));
        ASSERT_TRUE(
            RunUntil([&] { return Focused() == static_cast<IInteractable*>(&terminal); }, std::chrono::seconds(3)))
            << "the terminal is in reach once the shutter is up";
        steer->Device().Use();
        ASSERT_TRUE(terminal.IsOpen()) << terminal.Prompt();
        RunFrames(2);
        for (size_t row : rows) {
            ASSERT_TRUE(terminal.Row(row).purchase->Interactable())
                << terminal.Row(row).purchaseLabel->GetText() << " with " << terminal.BalanceText()->GetText();
            steer->Device().Press(*terminal.Row(row).purchase);
            RunFrames(3);
        }
        steer->Device().Press(*terminal.CloseButton());
        ASSERT_FALSE(terminal.IsOpen());
        ASSERT_TRUE(steer->WalkPath(BoothToHall));
    }

    /// Rips, feeds, peels and sells until the balance reaches `amount` hundredths.
    /// The purchase that the page on show asks for is in hand from the pages' rewards and the sales they
    /// asked for, with ten hundredths to spare: no page needs a sale that its text does not ask for.
    void ExpectAffordable(UpgradeId id) {
        const std::optional<int64_t> cost = UpgradeManager::FindForScene()->NextCost(id);
        ASSERT_TRUE(cost.has_value());
        EXPECT_GE(EconomyManager::Instance()->Balance(), *cost + 10) << Page() << " asks for " << EnumName(id);
    }

    /// Goes out through the yard shutter onto the foot of the pile, takes up the bucket and scoops from
    /// the pile until `count` are in it, then brings them back and pours them into the raw box.
    void ScoopFromPile(int count) {
        ASSERT_TRUE(steer->WalkPath(HallToYard));
        PotatoBucket& bucket = *TheWorld().Find<PotatoBucket>(true);
        steer->Device().TakeBucket(true);
        RunFrames(10);
        ASSERT_TRUE(bucket.Owner().ActiveInHierarchy()) << "the bucket comes to hand on its key";
        for (int sweep = 0; bucket.StoredCount() < count && sweep < 12; ++sweep) {
            PotatoInstance* potato = NearestLoose(Find<Workstation>("/Hall/Raw box"));
            if (potato) steer->AimAt(potato->Owner().Position());
            steer->Device().Hold(Hands::Act::Pull, true);
            RunFor(std::chrono::seconds(1));
            steer->Device().Hold(Hands::Act::Pull, false);
            RunFrames(1);
        }
        ASSERT_GE(bucket.StoredCount(), count) << "the bucket scoops the pile's live potatoes";
        ASSERT_TRUE(steer->WalkPath(YardToBench));
        Workstation& bench = Find<Workstation>("/Hall/Raw box");
        ASSERT_TRUE(steer->AimAt(bench.PourAnchor()));
        steer->Device().Hold(Hands::Act::Pour, true);
        RunUntil([&] { return bucket.StoredCount() == 0; }, std::chrono::seconds(6));
        steer->Device().Hold(Hands::Act::Pour, false);
        EXPECT_EQ(bucket.StoredCount(), 0) << "the bucket pours into the raw box";
        steer->Device().TakeBucket(false);
    }

    /// The pages from the first sale to the last, and at the end a save when the run saves.
    void PlayFromDeliveryToTheEnd() {
        ASSERT_EQ(Page(), "Deliver");
        ASSERT_NO_FATAL_FAILURE(Deliver(3));
        ASSERT_TRUE(PlayUntilPageAfter("Deliver"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_EQ(Page(), "FirstUpgrade");
        ASSERT_NO_FATAL_FAILURE(LeaveAndContinue());
        ASSERT_NO_FATAL_FAILURE(BuyAtBooth({0}));
        ASSERT_TRUE(PlayUntilPageAfter("FirstUpgrade"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_EQ(Page(), "BiggerHands");
        ASSERT_NO_FATAL_FAILURE(ExpectAffordable(UpgradeId::CarryCapacity));
        ASSERT_NO_FATAL_FAILURE(BuyAtBooth({1}));
        ASSERT_TRUE(PlayUntilPageAfter("BiggerHands"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_EQ(Page(), "BucketRun");
        ASSERT_NO_FATAL_FAILURE(ExpectAffordable(UpgradeId::ToolBucket));
        ASSERT_NO_FATAL_FAILURE(BuyAtBooth({2}));
        ASSERT_NO_FATAL_FAILURE(ScoopFromPile(10));
        ASSERT_TRUE(PlayUntilPageAfter("BucketRun"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_EQ(Page(), "BigHaul");
        // The quota: the box scooped full again from the pile, peeled and sold, until the last page is done.
        for (int round = 0; Page() == "BigHaul" && round < 4; ++round) {
            if (round > 0) {
                ASSERT_NO_FATAL_FAILURE(ScoopFromPile(10));
            }
            ASSERT_NO_FATAL_FAILURE(PeelTheBox());
            ASSERT_NO_FATAL_FAILURE(Deliver(10));
        }
        EXPECT_TRUE(PlayUntilPageAfter("BigHaul"));
        ASSERT_EQ(Page(), "");
        // The chain done, the shift still saves, and loads again with every page done.
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    }

    /// The pages in their order, each as it asks.
    void PlayThePagesInOrder() {
        ASSERT_EQ(Page(), "Reveille");
        ASSERT_NO_FATAL_FAILURE(ReadDirective());
        ASSERT_TRUE(PlayUntilPageAfter("Reveille"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_EQ(Page(), "SackRun");
        ASSERT_TRUE(steer->WalkPath(OfficeToHall));
        ASSERT_NO_FATAL_FAILURE(RipSack());
        ASSERT_TRUE(PlayUntilPageAfter("SackRun"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_EQ(Page(), "FirstCut");
        ASSERT_NO_FATAL_FAILURE(FeedBench(1));
        ASSERT_NO_FATAL_FAILURE(PeelTheBox());
        ASSERT_TRUE(PlayUntilPageAfter("FirstCut"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_EQ(Page(), "WarmUp");
        ASSERT_NO_FATAL_FAILURE(FeedBench(3));
        ASSERT_NO_FATAL_FAILURE(PeelTheBox());
        ASSERT_TRUE(PlayUntilPageAfter("WarmUp"));
        ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        ASSERT_NO_FATAL_FAILURE(PlayFromDeliveryToTheEnd());
    }

    IInteractable* Focused() { return TheWorld().Find<Interactor>()->Focused(); }

    std::unique_ptr<Steering> steer;
    Ledger ledger;
};

TEST_P(PlayThroughTest, ANewShiftIsPlayedThroughFromTheMainMenu) {
    PlayThePagesInOrder();
    ledger.Print();
}

/// The second run, out of order: before the directive is read, every sack is ripped and the first
/// potatoes are peeled. The pages count from the start of the shift, so reading the directive completes
/// every page already done, and the shift still finishes.
class OutOfOrderPlayThroughTest : public PlayThroughTest {};

TEST_P(OutOfOrderPlayThroughTest, RipsEverySackAndPeelsBeforeReadingTheLetter) {
    ASSERT_EQ(Page(), "Reveille");
    ASSERT_TRUE(steer->WalkPath(OfficeToHall));
    for (int sacks = 0; NearestWholeSack() && sacks < 12; ++sacks) {
        ASSERT_NO_FATAL_FAILURE(RipSack());
        RunFor(std::chrono::seconds(1));
    }
    ASSERT_EQ(NearestWholeSack(), nullptr) << "every sack is ripped";
    ASSERT_NO_FATAL_FAILURE(FeedBench(4));
    ASSERT_NO_FATAL_FAILURE(PeelTheBox());
    ASSERT_EQ(Page(), "Reveille") << "nothing moves the chain on before the directive is read";
    ASSERT_TRUE(steer->WalkPath(HallToOffice));
    ASSERT_NO_FATAL_FAILURE(ReadDirective());
    ASSERT_TRUE(RunUntil([this] { return Page() == "Deliver"; }, std::chrono::seconds(10)))
        << "the pages already done complete one after another; on " << Page();
    ASSERT_TRUE(steer->WalkPath(OfficeToHall));
    ASSERT_NO_FATAL_FAILURE(PlayFromDeliveryToTheEnd());
}

// Keyboard and mouse on both difficulties and once saving and reloading after every page; every other
// device on normal only.
const Run Devices[] = {{By::KeyboardAndMouse, Difficulty::Normal},
                       {By::KeyboardAndMouse, Difficulty::Hard},
                       {By::KeyboardAndMouse, Difficulty::Normal, true},
                       {By::Gamepad, Difficulty::Normal},
                       {By::Fingers, Difficulty::Normal}};
const Run OutOfOrder[] = {{By::KeyboardAndMouse, Difficulty::Normal}};

std::string RunName(const ::testing::TestParamInfo<Run>& run) {
    const char* devices[] = {"KeyboardAndMouse", "Gamepad", "Fingers"};
    return std::string(devices[int(run.param.by)]) + (run.param.difficulty == Difficulty::Hard ? "Hard" : "Normal") +
           (run.param.savesEveryPage ? "SavingEveryPage" : "");
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayThroughTest, ::testing::ValuesIn(Devices), RunName);
INSTANTIATE_TEST_SUITE_P(Devices, OutOfOrderPlayThroughTest, ::testing::ValuesIn(OutOfOrder), RunName);

}  // namespace
