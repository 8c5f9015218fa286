// The shift's chain as it ships: the camp's pages in their order, none that cannot advance, and every
// word of them in both languages.
#include "engine/locale/localization.h"
#include "frame/loc.h"
#include "presentation/hud/objective_hud.h"
#include "shift_fixture.h"

namespace {

// Reads the chain from the running game's quest manager as plain data, without playing it. One
// test fixes the order of the pages and the kinds of objective they may hold, the other asks for
// the texts of the pages and of the fixed notices in English and Simplified Chinese. The language
// is a shared setting, which the text test switches and then sets back.
class ShiftChainTest : public ShiftTest {};

TEST_F(ShiftChainTest, ThePagesAreTheCampsAndEachCanAdvance) {
    std::vector<std::string> order;
    for (int32_t i = 0; i < Quests().PageCount(); ++i) {
        const QuestDefinition& page = *Quests().Chain()->GetPage(i);
        // Added before the objectives are checked, so that order.back() names the page at fault in
        // their messages.
        order.emplace_back(EnumName(page.id));
        for (const QuestObjective& objective : page.objectives) {
            // No page may hold one of these kinds; a page that did would stop the chain there.
            for (ObjectiveKind never : {ObjectiveKind::SackCount, ObjectiveKind::HiddenItemFound,
                                        ObjectiveKind::MachinePeeled, ObjectiveKind::BossPeeled}) {
                EXPECT_NE(objective.kind, never) << order.back();
            }
            // Reads as "if cumulative, then counted from the start of the run"; other kinds pass
            // whatever their setting.
            EXPECT_TRUE(!IsCumulative(objective.kind) || objective.countFromRunStart) << order.back();
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Reveille", "SackRun", "FirstCut", "WarmUp", "Deliver", "FirstUpgrade",
                                               "BiggerHands", "BucketRun", "BigHaul"}));
}

TEST_F(ShiftChainTest, EveryTextExistsInBothLanguages) {
    for (const char* locale : {"en", "zh-Hans"}) {
        ASSERT_TRUE(Localization::Main().SelectLocale(locale));
        for (int32_t i = 0; i < Quests().PageCount(); ++i) {
            const QuestDefinition& page = *Quests().Chain()->GetPage(i);
            for (const char* part : {".title", ".flavor"}) {
                // The key is built from the asset's name, so renaming a page's asset without
                // renaming its texts fails here.
                const std::string key = "quest." + page.assetName + part;
                EXPECT_FALSE(Loc::Named(key, "").empty()) << locale << " " << key;
            }
            for (const QuestObjective& objective : page.objectives)
                EXPECT_FALSE(ObjectiveHUD::Label(objective, 0).empty()) << locale << " " << page.assetName;
        }
        // These keys belong to no page and are not found by the loop above, so a new fixed text
        // has to be added by hand.
        for (const char* key : {"letter.directive.title",
                                "letter.directive.body",
                                "letter.directive.sender",
                                "letter.put_down",
                                "object.directive",
                                "interact.read_directive",
                                "interact.booth",
                                "interact.booth_closed",
                                "interact.booth_letter",
                                "mail.desk_title",
                                "mail.desk_line",
                                "mail.booth_title",
                                "mail.booth_line",
                                "notice.yard_open",
                                "notice.booth_open",
                                "notice.quota_met",
                                "upgrade.requires_hint",
                                "upgrade.locked",
                                "quest.page",
                                "hud.objective_reward"}) {
            EXPECT_FALSE(Loc::Named(key, "").empty()) << locale << " " << key;
        }
    }
    // The selection is made on the shared Main() and outlasts this test, so English is put back
    // for what runs next.
    Localization::Main().SelectLocale("en");
}

}  // namespace
