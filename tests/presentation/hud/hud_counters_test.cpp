// The display's counters in the shift: the quota and villager badges, the sack counter, the packing bar
// and the raw stock label at the bench. The camp sets none of their sources in motion, so each test puts
// in the state a counter waits for and looks at what it shows.
#include "../../progression/shift_fixture.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "potatoes/handling/data_only/sack_machines.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "presentation/hud/packaging_hud.h"
#include "presentation/hud/pile_progress_hud.h"
#include "presentation/hud/raw_stock_preview.h"
#include "presentation/hud/sack_count_hud.h"
#include "presentation/hud/villager_indicator_hud.h"
#include "progression/story/data_only/ending.h"
#include "progression/story/data_only/story_events.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Finds the counters that the shift's scene already has, creates or changes the game objects they
// watch, runs some frames and reads the text, alpha, colour and fill that result. Some displays
// are handed their source by the test, while others pick it up once it exists in the world.
// Polling and easing take time, so the length of each run is part of what is checked. The chosen
// language is shared through Localization::Main, so a test that switches it goes back to English
// afterwards. Two plain tests check the text functions without a scene.
class HudCountersTest : public ShiftTest {
protected:
    std::string Shown(std::string_view path) { return Find<Text>(path).GetText(); }
    float Alpha(std::string_view path) { return Find<UiGroup>(path).Alpha(); }

    /// An end-game director whose quota of `target` has `done` potatoes counted, at `stage`.
    EndGameDirector& Director(int32_t target, int32_t done, EndGameDirector::Stage stage) {
        // Each call makes a new director on an object of its own. The badge does not get it from
        // here; the test has to assign it.
        EndGameDirector& director = TheWorld().CreateObject("End game").AddComponent<EndGameDirector>();
        SetQuota(director, target, done);
        director.SetStage(stage);
        return director;
    }
    static void SetQuota(EndGameDirector& director, int32_t target, int32_t done) {
        // No potato is peeled in a fresh shift, so the potatoes counted as lost make up the done count.
        director.RestoreQuota({.started = true, .target = target, .lost = done});
    }

    PotatoPackager& Packager() { return TheWorld().CreateObject("Packager").AddComponent<PotatoPackager>(); }
};

TEST(QuotaPercentTest, RoundsHalvesToEvenAndNeverReadsAWholeQuotaBeforeItIsDone) {
    struct Case {
        int32_t done, target;
        const char* shown;
    };
    // 125 of 200 is 62.5 and goes down to the even 62, while 127 of 200 is 63.5 and goes up to 64.
    // Close to the end a decimal appears: 199 of 200 reads 99.5, and 9996 of 10000 is 99.96 and
    // reads 100.0, which still differs from the finished 100.
    const Case cases[] = {{199, 200, "99.5"}, {200, 200, "100"},      {125, 200, "62"},
                          {127, 200, "64"},   {9996, 10000, "100.0"}, {0, 7, "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(PileProgressHUD::Percent(c.done, c.target, "en"), c.shown) << c.done << " of " << c.target;
    EXPECT_EQ(PileProgressHUD::Percent(199, 200, "de"), "99,5") << "the culture's decimal mark";
}

TEST_F(HudCountersTest, TheQuotaBadgeWaitsForAQuotaAndShowsItsShareAtOnceThenEases) {
    PileProgressHUD& badge = Find<PileProgressHUD>("HUD/Quota badge");
    RunFor(500ms);
    EXPECT_FALSE(badge.IsShown()) << "no end-game director in the camp";
    EXPECT_EQ(Shown("HUD/Quota badge/Title"), "Quota");
    // -1 stands for no count shown so far, which keeps it apart from a real count of 0.
    EXPECT_EQ(badge.ShownDone(), -1);

    EndGameDirector& director = Director(2500, 1234, EndGameDirector::Stage::FindPotato);
    badge.director = &director;
    RunFrames(1);
    ASSERT_TRUE(badge.IsShown());
    // 1234 of 2500 is 49.36 percent, shown without a decimal this far from the end.
    EXPECT_EQ(Shown("HUD/Quota badge/Title"), "Quota  <b>49%</b>");
    EXPECT_EQ(Shown("HUD/Quota badge/Line"), "1,234 / 2,500");
    Image& bar = Find<Image>("HUD/Quota badge/Track/Fill");
    EXPECT_FLOAT_EQ(bar.fillAmount, 1234.0f / 2500) << "a badge that comes up shows the share at once";

    SetQuota(director, 2500, 2000);
    // Long enough for the next poll to see the new count, but too short for the bar to arrive: it
    // must be between 0.4936 and 0.8.
    RunFor(300ms);
    EXPECT_EQ(Shown("HUD/Quota badge/Line"), "2,000 / 2,500") << "the next poll rewrites the numbers";
    EXPECT_GT(bar.fillAmount, 1234.0f / 2500);
    EXPECT_LT(bar.fillAmount, 0.8f) << "later changes ease the bar";
    RunFor(2s);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.8f) << "and it lands on the share";

    Localization::Main().SelectLocale("zh-Hans");
    // No frame runs between the switch and this check, so the title has to be rewritten by the
    // language change itself and not by the next poll.
    EXPECT_EQ(Shown("HUD/Quota badge/Title"), "定额  <b>80%</b>");
    Localization::Main().SelectLocale("en");

    // The quota is still open at 2000 of 2500, so it is the stage alone that hides the badge.
    director.SetStage(EndGameDirector::Stage::Inside);
    RunFrames(1);
    EXPECT_FALSE(badge.IsShown()) << "inside the bunker the quota badge goes";
}

TEST_F(HudCountersTest, TheVillagerBadgeShowsWhileACrateIsOutAndNotFound) {
    VillagerIndicatorHUD& badge = Find<VillagerIndicatorHUD>("HUD/Villager badge");
    RunFor(300ms);
    EXPECT_FALSE(badge.IsShown()) << "no villagers' event in the camp";
    SceneObject& place = TheWorld().CreateObject("Villagers");
    VillagerCrateEvent& chain = place.AddComponent<VillagerCrateEvent>();
    VillagerCrate& crate = place.AddComponent<VillagerCrate>();
    RunFrames(1);
    EXPECT_FALSE(badge.IsShown()) << "no crate is out";
    // A crate that merely exists in the scene does not count; the badge waits until the event
    // holds it as its crate.
    chain.SetCrate(&crate);
    RunFrames(1);
    ASSERT_TRUE(badge.IsShown());
    EXPECT_EQ(Shown("HUD/Villager badge/Title"), "Villagers' crate  <size=75%><alpha=#99>Left somewhere in the camp");
    crate.SetFound(true);
    // Hiding is given 300 ms where showing had a single frame, and the alpha must then be exactly
    // zero.
    RunFor(300ms);
    EXPECT_FALSE(badge.IsShown());
    EXPECT_EQ(Alpha("HUD/Villager badge"), 0.0f);
}

TEST_F(HudCountersTest, TheSackCounterShowsOnlyAnUnlockedLimitAndColoursAFullOne) {
    const SackCountHUD& counter = Find<SackCountHUD>("HUD/Sack counter");
    RunFrames(2);
    EXPECT_EQ(Alpha("HUD/Sack counter"), 0.0f) << "no packager in the camp";
    PotatoPackager& packager = Packager();
    // Taken from the running scene, so the limits and texts below follow the number of sacks the
    // hall has.
    const int32_t live = PatatoSackInteractable::LiveCount();
    ASSERT_GT(live, 0) << "the hall has its sacks";
    struct Case {
        int32_t maxSacks;
        bool unlocked;
        float alpha;
        const char* colour;  ///< Empty: the text is not looked at.
    };
    // A locked packager and a limit of 0 both hide the counter. A limit equal to the live count is
    // full, and one more is idle. The idle case must stay last, because the Chinese text checked
    // after the loop uses its limit of live + 1.
    const Case cases[] = {{live, false, 0, ""}, {0, true, 0, ""}, {live, true, 1, "full"}, {live + 1, true, 1, "idle"}};
    for (const Case& c : cases) {
        packager.maxSacks = c.maxSacks;
        packager.SetPackagingUnlocked(c.unlocked);
        RunFrames(1);
        EXPECT_EQ(Alpha("HUD/Sack counter"), c.alpha) << c.maxSacks << " unlocked " << c.unlocked;
        // A hidden counter's text and colour are left unchecked, since nobody sees them.
        if (*c.colour == 0) continue;
        EXPECT_EQ(Shown("HUD/Sack counter/Count"), fmt::format("Sacks {}/{}", live, c.maxSacks));
        const Color expected = std::string_view(c.colour) == "full" ? counter.fullColor : counter.idleColor;
        EXPECT_EQ(Find<Text>("HUD/Sack counter/Count").color, expected) << c.maxSacks;
    }
    Localization::Main().SelectLocale("zh-Hans");
    RunFrames(1);
    EXPECT_EQ(Shown("HUD/Sack counter/Count"), fmt::format("麻袋 {}/{}", live, live + 1));
    Localization::Main().SelectLocale("en");
}

TEST_F(HudCountersTest, TheSackCounterSitsOnTopOfItsStrip) {
    SackCountHUD& counter = Find<SackCountHUD>("HUD/Sack counter");
    SceneObject& strip = TheWorld().CreateObject("Tool strip", FindObject("HUD"));
    UiBox& rect = strip.AddComponent<UiBox>();
    // With the pivot a quarter of the way up, three quarters of the strip's height lie above its
    // anchored position.
    rect.SetPivot({0, 0.25f});
    rect.SetAnchoredPosition({28, 24});
    rect.SetSizeDelta({300, 64});
    strip.AddComponent<LayoutHint>().preferredHeight = 40;
    counter.stackAbove = &rect;
    counter.stackGap = 6;
    RunFrames(1);
    const UiBox& placed = Find<UiBox>("HUD/Sack counter");
    // Gives 24 + 30 + 6 = 60. The strip's own height of 64 would give 78, so the check tells the
    // two heights apart.
    EXPECT_FLOAT_EQ(placed.anchoredPosition.y, 24 + 40 * 0.75f + 6) << "its preferred height, above the pivot";
    EXPECT_FLOAT_EQ(placed.anchoredPosition.x, 28) << "x is kept";
}

TEST_F(HudCountersTest, ThePackingBarShowsTheHoldWhilePacking) {
    PotatoPackager& packager = Packager();
    PackagingHUD& bar = Find<PackagingHUD>("HUD/Packaging bar");
    bar.packager = &packager;
    EXPECT_EQ(Shown("HUD/Packaging bar/Label"), "Packing sack");
    packager.packagingDuration = 4;
    // One second of a four second hold fills a quarter of the bar. The hold alone does not bring
    // the bar up; that takes the packing state set below.
    packager.SetHoldSeconds(1);
    RunFrames(1);
    EXPECT_EQ(Alpha("HUD/Packaging bar"), 0.0f) << "not packing";
    packager.SetPackaging(true);
    RunFrames(1);
    EXPECT_EQ(Alpha("HUD/Packaging bar"), 1.0f);
    EXPECT_FLOAT_EQ(Find<Image>("HUD/Packaging bar/Track/Fill").fillAmount, 0.25f);
    // With no duration there is nothing to divide by, and the bar has to read full.
    packager.packagingDuration = 0;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Find<Image>("HUD/Packaging bar/Track/Fill").fillAmount, 1) << "a hold of no duration is done";
    Localization::Main().SelectLocale("zh-Hans");
    EXPECT_EQ(Shown("HUD/Packaging bar/Label"), "正在装袋");
    Localization::Main().SelectLocale("en");
}

TEST(RawStockLineTest, FallsBackToABuiltInLineAndAnEmptyText) {
    struct Case {
        int count;
        const char *formatted, *emptyText;
        bool chinese;
        const char* shown;
    };
    // A formatted line is used as it is, and an empty one falls back to the built-in text of the
    // language. At a count of 0 the empty text goes before the formatted line, but without an
    // empty text the count is shown, as in "0 raw". The last case shows that Chinese uses its own
    // words for an empty box, even when an English text is given.
    const Case cases[] = {{7, "", "", false, "7 raw"},
                          {7, "", "", true, "生土豆 7"},
                          {0, "", "", false, "0 raw"},
                          {3, "3 waiting", "Box empty", false, "3 waiting"},
                          {0, "0 waiting", "Box empty", false, "Box empty"},
                          {0, "", "Box empty", true, "无生土豆"}};
    for (const Case& c : cases)
        EXPECT_EQ(RawStockPreview::Line(c.count, c.formatted, c.emptyText, c.chinese), c.shown) << c.count;
}

TEST_F(HudCountersTest, TheRawStockLabelCountsTheBoxAndFollowsTheLanguage) {
    RawStockPreview& label = Find<RawStockPreview>("Raw stock label");
    RunFor(300ms);
    EXPECT_EQ(Shown("Raw stock label/Line"), "Box empty");
    EXPECT_EQ(Find<Text>("Raw stock label/Line").color, label.emptyColor);
    Localization::Main().SelectLocale("zh-Hans");
    // The label is rewritten at its next recount, so the language change needs some time to show.
    RunFor(300ms);
    EXPECT_EQ(Shown("Raw stock label/Line"), "无生土豆") << "a change of language rewrites the line";
    Localization::Main().SelectLocale("en");

    std::string error;
    const AssetRef<Template> potato = Templates::Load("potatoes/potato", error);
    ASSERT_TRUE(potato) << error;
    const Workstation& bench = Find<Workstation>("/Hall/Raw box");
    // Puts the two potatoes at -0.05 and +0.05 in x, side by side and slightly above the pour
    // anchor, so they don't start inside each other.
    for (int i = 0; i < 2; ++i)
        Templates::Instantiate(*potato, bench.PourAnchor() + Vec3(0.1f * float(i) - 0.05f, 0.05f, 0), Quat(1, 0, 0, 0));
    RunFor(2s);
    // Checks the bench's own count first, so a wrong label below can't be blamed on a potato that
    // missed the box.
    ASSERT_EQ(bench.CountRaw(0.97f), 2);
    EXPECT_EQ(Shown("Raw stock label/Line"), "2 raw");
    EXPECT_EQ(Find<Text>("Raw stock label/Line").color, label.countColor);
}

TEST_F(HudCountersTest, ARawStockLabelWithNoIntervalStillRecountsAtMostTenTimesASecond) {
    // Zero would mean a recount in every frame if it were taken literally; the label keeps to a
    // shortest interval of 0.1 s.
    Find<RawStockPreview>("Raw stock label").refreshInterval = 0;
    const auto shown = [&] { return Shown("Raw stock label/Line"); };
    ASSERT_TRUE(RunUntil([&] { return shown() == "Box empty"; }, 1s)) << "the shift started in Chinese";
    Localization::Main().SelectLocale("zh-Hans");
    // The wait ends in the frame of a recount, which fixes the starting point for the frame counts
    // below.
    ASSERT_TRUE(RunUntil([&] { return shown() == "无生土豆"; }, 1s));
    Localization::Main().SelectLocale("en");
    // Five frames stay under 0.1 s and the two after them pass it. A change of frame length could
    // upset both checks.
    RunFor(std::chrono::duration<double>(5 * FrameSeconds));
    EXPECT_EQ(shown(), "无生土豆") << "less than 0.1 s since the last count";
    RunFor(std::chrono::duration<double>(2 * FrameSeconds));
    EXPECT_EQ(shown(), "Box empty");
}

}  // namespace
