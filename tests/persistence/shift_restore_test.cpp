// What a restore admits and how it rebuilds: a save this game wrote is admitted, anything the shift
// could not rebuild is refused before the scene is touched, and the values that may be odd in an
// admitted file are made sane.
#include "persistence/saves/shift_restore.h"
#include "frame/player/player_look.h"
#include "persistence/saves/save_problem.h"
#include "persistence/saves/shift_capture.h"
#include "shift_save_fixture.h"

namespace {

// Each test starts from a snapshot the game wrote itself and then alters a copy. A refusal can
// therefore be traced to the alteration and not to a badly made record.
class ShiftRestoreTest : public ShiftSaveTest {
protected:
    void SetUp() override {
        StartFresh();
        // The shift must already be running, because PlayAShift reaches its managers and player
        // through the live scene.
        PlayAShift();
        ASSERT_TRUE(Manager().TrySave());
        saved = ReadSlot(0).Value();
    }
    ShiftParts Parts() {
        // The members are filled by position, so this order must match the declaration of
        // ShiftParts. The pointers are looked up anew on each call and belong to the current
        // scene.
        return {&Find<PotatoPileRenderer>("/Great pile"),
                EconomyManager::Instance(),
                UpgradeManager::FindForScene(),
                PotatoTracker::Instance(),
                QuestManager::Instance(),
                TheWorld().Find<Player>(),
                TheWorld().Find<PotatoPileActivator>(),
                PeelToolLoadout::Instance(),
                &TheWorld().ActiveScene(),
                Manager().sackPrefab.Get()};
    }
    PotatoPileStore& Pile() { return Find<PotatoPileRenderer>("/Great pile").Store(); }

    SaveSnapshot saved;
};

}  // namespace

TEST_F(ShiftRestoreTest, OnlyWhatTheShiftCanRebuildIsAdmitted) {
    struct Case {
        const char* change;
        std::function<void(SaveSnapshot&)> apply;
        bool admitted;
    };
    const std::vector<Case> cases = {
        {"nothing", [](SaveSnapshot&) {}, true},
        {"more baked records than the pile has",
         [](SaveSnapshot& s) {
             // The two totals are raised together so that they still agree. What is left to refuse
             // is a baked count larger than the pile really has.
             s.bakedTotal += 1;
             s.expectedTotal += 1;
         },
         false},
        {"fewer baked records, the rest counted as gone",
         [](SaveSnapshot& s) {
             s.bakedTotal -= 100;
             s.expectedTotal -= 100;
         },
         true},
        {"a loose potato",
         [](SaveSnapshot& s) {
             // The added potato gets an identity rotation and a scale of 1, and is counted in the
             // total, so nothing about it is odd except being loose.
             s.potatoes.emplace_back();
             s.potatoes.back().rotation = Quat(1, 0, 0, 0);
             s.potatoes.back().scale = 1;
             s.expectedTotal += 1;
         },
         true},
        {"a sack in the wheelbarrow",
         [](SaveSnapshot& s) {
             // The total grows by the sack's five potatoes, so the refusal can't come from the
             // count. The last field is 0 here, where the empty sack below has -1.
             s.sacks.push_back({Vec3(1), Quat(1, 0, 0, 0), 5, 0});
             s.expectedTotal += 5;
         },
         false},
        {"an empty sack",
         [](SaveSnapshot& s) {
             // An empty sack adds nothing to the total, so the figures still agree and the
             // emptiness itself is what is refused.
             s.sacks.push_back({Vec3(1), Quat(1, 0, 0, 0), 0, -1});
         },
         false},
        {"a knife other than the first", [](SaveSnapshot& s) { s.selectedKnife = 1; }, false},
        {"an upgrade level past its ladder", [](SaveSnapshot& s) { s.upgradeLevels.back().level = 99; }, false},
        {"one potato too many", [](SaveSnapshot& s) { s.expectedTotal += 1; }, false},
        {"a pile entry without a place", [](SaveSnapshot& s) { s.pile.front().position.x = NAN; }, false},
        {"a player pose whose angles are not numbers", [](SaveSnapshot& s) { s.playerYaw = NAN; }, true},
    };
    for (const Case& c : cases) {
        SaveSnapshot s = saved;
        c.apply(s);
        EXPECT_EQ(ShiftRestore::Admit(s, Parts()).Ok(), c.admitted)
            << c.change << ": " << ShiftRestore::Admit(s, Parts()).Error();
    }
    ShiftParts without = Parts();
    without.quests = nullptr;
    EXPECT_FALSE(ShiftRestore::Admit(saved, without).Ok()) << "quests the shift has nowhere to put";
    // Taking the parts afresh puts the quests back, so the sack template is the only part missing
    // in the second check.
    without = Parts();
    without.sackTemplate = nullptr;
    EXPECT_FALSE(ShiftRestore::Admit(saved, without).Ok()) << "sacks the shift cannot make";
}

TEST_F(ShiftRestoreTest, ARestoreMakesOddValuesSane) {
    SaveSnapshot s = saved;
    s.summary.difficulty = uint8_t(Difficulty::Easy);
    s.summary.playSeconds = -5;
    s.playerYaw = NAN;
    // A save that carries no baked records at all holds only the potatoes put back.
    s.bakedTotal = 0;
    s.removedBaked.clear();
    s.sacks.clear();
    s.expectedTotal = int32_t(s.pile.size());
    ASSERT_TRUE(ShiftRestore::Admit(s, Parts()).Ok());
    Player& player = *TheWorld().Find<Player>();
    const Vec3 before = player.GetTransform().Position();
    const float yaw = player.Look().Yaw();
    // Hard is neither the saved Easy nor the expected Normal, so finding Normal afterwards shows
    // that the restore set it and turned Easy into Normal.
    GameDifficulty::SetCurrent(Difficulty::Hard);
    ShiftSession session;
    ASSERT_TRUE(ShiftRestore::Restore(s, Parts(), session).Ok());
    EXPECT_EQ(GameDifficulty::Current(), Difficulty::Normal);
    EXPECT_EQ(session.playSeconds, 0);
    EXPECT_EQ(Pile().Count(), int32_t(s.pile.size()));
    EXPECT_EQ(player.GetTransform().Position(), before) << "a pose that is not a number leaves the player be";
    EXPECT_EQ(player.Look().Yaw(), yaw);
}

TEST(SaveProblemTest, EachReasonHasItsMessageInTheSelectedLanguage) {
    struct Case {
        std::optional<std::string> code;
        const char* locale;
        const char* message;
    };
    // Chinese is chosen by the language part of the code, whatever its case or region, so "ZH" and
    // "zh-TW" both get it. An empty or other language reads English. A missing or unknown reason
    // gets the general message.
    const std::vector<Case> cases = {
        {"peeling", "en", "Leave the peeling station before saving."},
        {"busy", "zh-Hans", "请放下手中物品，等倒入或出货结束后重试。"},
        {"unsupported", "ZH", "当前进度包含暂不支持保存的状态。"},
        {"full", "zh-TW", "没有可用的空存档槽。"},
        {"write", "", "Could not write the save. Try again."},
        {std::nullopt, "en", "This slot cannot be saved right now."},
        {"something else", "en", "This slot cannot be saved right now."},
        {"unavailable", "fr", "This slot cannot be saved right now."},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveProblem::Text(c.code, c.locale), c.message) << c.code.value_or("none");
}

TEST(SavePileFiguresTest, TheSummaryShowsTheShareOfTheShiftSold) {
    struct Case {
        int32_t expected, sold, remaining, total;
        float progress;
    };
    // The total is what remains plus what was sold: 30 and 10 make 40, of which 10 sold is 0.25.
    // With nothing on either side the progress is 0 rather than a division by zero. INT32_MAX plus
    // 5 would overflow, so the total stops at INT32_MAX and the progress stays 0.
    for (const Case& c : {Case{60000, 0, 60000, 60000, 0}, Case{30, 10, 30, 40, 0.25f}, Case{0, 12, 0, 12, 1},
                          Case{0, 0, 0, 0, 0}, Case{INT32_MAX, 5, INT32_MAX, INT32_MAX, 0}}) {
        SaveSummary summary;
        ShiftCapture::FillPileFigures(summary, c.expected, c.sold);
        EXPECT_EQ(summary.pileRemaining, c.remaining);
        EXPECT_EQ(summary.pileTotal, c.total);
        EXPECT_FLOAT_EQ(summary.progress, c.progress) << c.expected << " left, " << c.sold << " sold";
    }
}

TEST(SavePageShareTest, TheShareOfAShiftNamesThePageItWasTakenOn) {
    struct Case {
        int32_t done;
        float open;
        int32_t pages;
        float share;
        int32_t page;
    };
    // The share is finished pages plus the open part, divided by the page count. The open part is
    // held between 0 and 0.95, so a full page 4 gives 4.95 / 9 and still names page 4, not 5.
    // Finishing the last page gives 1, which names the last index, 8. With no pages there is no
    // page to name, hence -1.
    const Case cases[] = {
        {0, 0, 9, 0, 0},
        {2, 0.25f, 9, 2.25f / 9, 2},
        {4, 1, 9, 4.95f / 9, 4},
        {8, 0.5f, 9, 8.5f / 9, 8},
        {9, 0, 9, 1, 8},
        {12, 0, 9, 1, 8},
        {-3, 0.5f, 9, 0.5f / 9, 0},
        {0, 0.5f, 0, 0, -1},
        {1, -2, 4, 0.25f, 1},
    };
    for (const Case& c : cases) {
        const float share = ShiftCapture::PageShare(c.done, c.open, c.pages);
        EXPECT_FLOAT_EQ(share, c.share) << c.done << " done, " << c.open << " of the open page";
        EXPECT_EQ(ShiftCapture::PageOfShare(share, c.pages), c.page) << c.done << " done of " << c.pages;
    }
    // Dividing by 40 and multiplying back in floats can land just below a whole number. The page
    // must survive that, above all with nothing of the open page done, where the slightest loss
    // would name the page before.
    for (int32_t done = 0; done < 40; ++done) {
        for (float open : {0.0f, 0.3f, 0.99f})
            EXPECT_EQ(ShiftCapture::PageOfShare(ShiftCapture::PageShare(done, open, 40), 40), done) << done;
    }
    EXPECT_EQ(ShiftCapture::PageOfShare(-1, 9), -1) << "a summary without a figure names no page";
}
