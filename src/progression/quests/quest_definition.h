// The authored quest pages: what each asks for, what it pays, and the chain they are played in.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/assets.h"
#include "frame/data_only/info_popup_content.h"
#include "frame/data_only/subtitle_cue.h"
#include "frame/input/input_action_reference.h"
#include "potatoes/economy/upgrade_id.h"
#include "progression/quests/quest_id.h"

#include <cstdint>
#include <string>
#include <vector>

/// One row of tutorial input hints: a label from the "UI" table and the key or action it names.
struct QuestHint {
    std::string label;  ///< A key of the "UI" table, such as "hint.tut_tear_sack".
    std::string key;    ///< Shown when no action is bound: "E", "LMB".
    InputActionReference action;
    bool hold = false;
    RECORD(QuestHint, label, key, action, hold)
};

struct QuestObjective {
    ObjectiveKind kind = ObjectiveKind::PeelCount;
    int64_t target = 0;                         ///< A count, or hundredths of a ruble for `EarnMoney`.
    UpgradeId upgrade = UpgradeId::AutoRotate;  ///< `UpgradeOwned` only.
    std::string itemId;                         ///< The item, letter, zone or flag id of the kinds that name one.
    /// Cumulative kinds only: count from the start of the run, less `runStartOffset` (what earlier pages
    /// already asked for), instead of from the page's activation.
    bool countFromRunStart = false;
    int64_t runStartOffset = 0;
    std::string labelKey;  ///< "objective." + this; empty: chosen by kind.
    std::vector<std::string> targetIds, carryTargetIds, stagedTargetIds;
    std::vector<QuestHint> hints, carryHints, stagedHints;
    std::vector<SubtitleCue> doneSubtitles;  ///< Loudspeaker lines on completion; nothing plays them.
    AssetRef<AudioClip> doneVoice;
    bool pausePeelOnDone = false;
    RECORD(QuestObjective, kind, target, upgrade, itemId, countFromRunStart, runStartOffset, labelKey, targetIds,
           carryTargetIds, stagedTargetIds, hints, carryHints, stagedHints, doneSubtitles, doneVoice, pausePeelOnDone)

    bool HasTargets() const { return !targetIds.empty() || !carryTargetIds.empty() || !stagedTargetIds.empty(); }
    const std::vector<std::string>& TargetIdsFor(bool carrying, bool staged) const;
    const std::vector<QuestHint>& HintsFor(bool carrying, bool staged) const;
};

struct QuestReward {
    RewardKind kind = RewardKind::Money;
    int64_t amount = 0;  ///< Hundredths for `Money`, levels for `UpgradeLevel`, potatoes for `Peels`.
    UpgradeId upgrade = UpgradeId::AutoRotate;
    RECORD(QuestReward, kind, amount, upgrade)
};

/// One page, from content/quests/NAME.json; its texts are "quest.NAME.title" and "quest.NAME.flavor".
struct QuestDefinition {
    QuestId id = QuestId::FirstPeels;
    std::string title;   ///< Shown when the text tables have no entry.
    std::string flavor;  ///< Likewise.
    std::vector<QuestObjective> objectives;
    std::vector<QuestReward> rewards;
    AssetRef<InfoPopupContent> introPopup;  ///< Shown when the page becomes active; nothing shows it yet.
    std::vector<SubtitleCue> introSubtitles;
    AssetRef<AudioClip> introVoice;
    std::vector<QuestHint> hints;
    bool plantRot = false;
    int32_t plantRotOnPotato = 0;  ///< Counted over the shift: 8 is the potato taken after 7 were peeled.
    RECORD(QuestDefinition, id, title, flavor, objectives, rewards, introPopup, introSubtitles, introVoice, hints,
           plantRot, plantRotOnPotato)

    std::string assetName;  ///< The file's name without folder and extension.

    std::string Title() const;
    std::string Flavor() const;
    int32_t ObjectiveCount() const { return static_cast<int32_t>(objectives.size()); }
};

/// The pages in the order they are played (content/quests/MainChain.json).
struct QuestChain {
    std::vector<AssetRef<QuestDefinition>> pages;
    RECORD(QuestChain, pages)

    int32_t PageCount() const { return static_cast<int32_t>(pages.size()); }
    /// Null outside the chain and for an empty entry.
    const QuestDefinition* GetPage(int32_t index) const;
};
