// An authored upgrade shop with category tabs, rows and a details pane, beside the live terminal.
// Authored data only.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/panels/ui_panel.h"

/// Would show the upgrades by category with their details and a buy button.
class UpgradePanel : public Component {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> panelRoot;  ///< Shown and hidden; empty: this object.
    Ref<Button> exitButton;
    Ref<Text> balanceText;
    AssetRef<AudioClipContainer> paperHoverSound, paperClickSound;
    float paperSoundVolume = 0;
    AssetRef<Template> rowPrefab;
    Ref<UiBox> rowContainer;       ///< A vertical layout.
    Ref<SceneObject> tabTemplate;  ///< An inactive tab, cloned for each category.
    Ref<UiBox> tabContainer;       ///< Empty: the template's parent.
    Color tabActiveColor, tabInactiveColor;
    AssetRef<Sprite> tabActiveSprite, tabInactiveSprite;
    Color tabActiveTextColor, tabInactiveTextColor;
    Ref<Image> detailIcon;
    Ref<Text> detailTitle, detailCategory, detailDescription, detailLevel, detailCost;
    Ref<Button> buyButton;
    Ref<Text> buyButtonLabel;
    Color lockedHintColor;            ///< The LOCKED block above a locked row's description.
    float lockedHintSizePercent = 0;  ///< Of the description's size.
    AUTHORED(UpgradePanel, player, panelRoot, exitButton, balanceText, paperHoverSound, paperClickSound,
             paperSoundVolume, rowPrefab, rowContainer, tabTemplate, tabContainer, tabActiveColor, tabInactiveColor,
             tabActiveSprite, tabInactiveSprite, tabActiveTextColor, tabInactiveTextColor, detailIcon, detailTitle,
             detailCategory, detailDescription, detailLevel, detailCost, buyButton, buyButtonLabel, lockedHintColor,
             lockedHintSizePercent)
};

/// One row of the upgrade panel.
class UpgradeRow : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> iconImage;  ///< Hidden when the upgrade has no icon.
    Ref<Text> levelText, costText;
    Ref<Text> summaryText;     ///< An optional one-line summary.
    Ref<Button> selectButton;  ///< Empty: the button on the row's root.
    Ref<Image> background;     ///< Takes the selection highlight; empty: the image on the root.
    Color selectedColor;
    Ref<Button> requisitionButton;  ///< Empty: a child named REQUISITION.
    Ref<Text> requisitionLabel;
    Color affordableHoverColor, insufficientNormalColor, insufficientHoverColor;
    AssetRef<Sprite> selectedSprite;
    Ref<SceneObject> lockTag;
    float perkGatedAlpha = 0;
    Color lockedOverlayColor;
    AUTHORED(UpgradeRow, nameText, iconImage, levelText, costText, summaryText, selectButton, background, selectedColor,
             requisitionButton, requisitionLabel, affordableHoverColor, insufficientNormalColor, insufficientHoverColor,
             selectedSprite, lockTag, perkGatedAlpha, lockedOverlayColor)
};

/// A panel shell around the upgrade panel.
class UpgradeUI : public UIPanel {
public:
    Ref<Button> closeButton;
    AUTHORED_EXTENDS(UpgradeUI, UIPanel, closeButton)
};
