// Skill points earned by peeling, their milestone table and grid, and the HUD's rank insignia. Authored
// data only: no point is ever earned in this build.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "potatoes/economy/upgrade_id.h"

#include <vector>

/// The milestones of peeled potatoes, hand and machine together, that each grant a skill point.
struct SkillPointConfig {
    std::vector<int32_t> milestones;  ///< Ascending.
    int32_t repeatEvery = 0;          ///< After the last milestone, one more point every so many; 0: none.
    RECORD(SkillPointConfig, milestones, repeatEvery)
};

/// The layout of the journal's skill grid.
struct SkillGridLayout {
    int32_t columns = 0;
    std::vector<UpgradeId> cells;  ///< Left to right, top to bottom; repeats are ignored.
    RECORD(SkillGridLayout, columns, cells)
};

/// Would earn skill points from peeled potatoes and story choices and track their spending.
class SkillPointBank : public Component {
public:
    AssetRef<SkillPointConfig> config;  ///< Missing: no points are ever earned.
    int32_t DebugBonus = 0, DebugExperience = 0;
    AUTHORED(SkillPointBank, config)
};

/// The rank insignia and the unspent-point badge.
class SkillPointHUD : public Component {
public:
    Ref<Text> pointsText;
    Ref<Text> progressText;  ///< Empty: folded into `pointsText`.
    Ref<UiBox> rankRow;      ///< Holds the chevrons; empty: text only.
    AssetRef<Sprite> rankSprite;
    int32_t maxChevrons = 0;
    float chevronSize = 0;  ///< Canvas units.
    float chevronStep = 0;  ///< Smaller than the width: the chevrons overlap.
    bool ghostWhenEmpty = false;
    float ghostAlpha = 0;
    Ref<Image> unspentBadge;
    Ref<Text> unspentBadgeCount;
    float badgePulse = 0;
    float badgePulseSpeed = 0;  ///< Cycles a second.
    Color unspentColor, idleColor;
    AUTHORED(SkillPointHUD, pointsText, progressText, rankRow, rankSprite, maxChevrons, chevronSize, chevronStep,
             ghostWhenEmpty, ghostAlpha, unspentBadge, unspentBadgeCount, badgePulse, badgePulseSpeed, unspentColor,
             idleColor)
};

/// A rank gained.
struct RankUpEvent {
    int32_t Rank = 0, Available = 0;
};
