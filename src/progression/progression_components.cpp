/*
 * Tells the engine which progression types exist, in two parts: component types go to the registry
 * passed in, and record loaders go to the shared asset system. Types with behaviour are added,
 * some with named operations bound to their methods, while the types from the data-only headers
 * are declared.
 */
#include "progression/progression_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "progression/letters/data_only/declared_letters.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_clipboard_page.h"
#include "progression/letters/letter_mailbox.h"
#include "progression/letters/progression_timeline.h"
#include "progression/letters/story_beats.h"
#include "progression/market/data_only/declared_market.h"
#include "progression/market/upgrade_terminal.h"
#include "progression/quests/data_only/clean_stock_target_gate.h"
#include "progression/quests/data_only/declared_guidance.h"
#include "progression/quests/data_only/hidden_item_pickup.h"
#include "progression/quests/data_only/hidden_item_visual.h"
#include "progression/quests/data_only/hidden_paper_stash.h"
#include "progression/quests/data_only/potato_hidden_item.h"
#include "progression/quests/hidden_item_inventory.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_unlock_gate.h"
#include "progression/quests/tutorial_target.h"
#include "progression/story/data_only/declared_ending.h"
#include "progression/story/data_only/declared_story.h"

#include <filesystem>

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<QuestManager>().Operation("Recompute", &QuestManager::Recompute);
    registry.Add<QuestUnlockGate>().Operation("Reapply", &QuestUnlockGate::Reapply);
    registry.Add<TutorialTarget>();
    registry.Declare<CleanStockTargetGate>();
    registry.Declare<PotatoHiddenItem>();
    registry.Declare<HiddenItemPickup>();
    registry.Declare<HiddenItemVisual>();
    registry.Declare<HiddenPaperStash>();
    registry.Add<UpgradeTerminal>().Operation("Close", &UpgradeTerminal::Close);
    registry.Add<LetterMailbox>();
    registry.Add<StoryBeats>();
    registry.Add<LetterClipboardPage>();
    registry.Add<DeskDocument>().Operation("RequestPutDown", &DeskDocument::RequestPutDown);
    // Also registers the loaders of the skill records, so RegisterProgressionAssets alone does not
    // cover the area's assets.
    RegisterDeclaredGuidance(registry);
    RegisterDeclaredMarket(registry);
    RegisterDeclaredLetters(registry);
    RegisterDeclaredStory(registry);
    RegisterDeclaredEnding(registry);
}

void RegisterProgressionAssets() {
    // The page's name is not among its RECORD fields, so it is taken from the path here:
    // "content/quests/FirstCut.json" gives "FirstCut", and the title is then looked up as
    // "quest.FirstCut.title". Without this step, pages would share the key "quest..title" and lose
    // their own translations.
    Assets::RegisterRecordLoader<QuestDefinition>([](QuestDefinition& page, const std::string& path) {
        page.assetName = std::filesystem::path(path).stem().string();
    });
    Assets::RegisterRecordLoader<QuestChain>();
    Assets::RegisterRecordLoader<LetterDefinition>();
    Assets::RegisterRecordLoader<HiddenItemDefinition>();
    Assets::RegisterRecordLoader<ProgressionTimeline>();
}
