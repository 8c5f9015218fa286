// The records panel's authored layout that nothing reads yet, kept apart from its working fields.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/field_readers.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/text.h"

#include <vector>

/// The records panel's layout beyond its back button: board tabs, scopes, rows and their colours and words.
struct LeaderboardLayout {
    // Tabs and their labels are two separate lists, and nothing here keeps them the same length.
    // Code that pairs them by index has to check both sizes.
    std::vector<Ref<Button>> boardTabs;
    std::vector<Ref<Text>> boardTabLabels;
    Ref<Button> globalButton;
    Ref<Text> globalLabel;
    Ref<Button> friendsButton;
    Ref<Text> friendsLabel;
    Ref<SceneObject> youCard;
    Ref<ScrollPane> scrollRect;
    // Two templates, because a gap in the list is a different object from a row.
    Ref<SceneObject> rowTemplate, gapTemplate;
    Ref<Text> statusText;
    Ref<Text> gamepadLegend;
    // Starts at 0, so a usable waiting time has to come from the authored data.
    float requestTimeout = 0;  ///< Seconds.
    Color tabActiveColor, tabInactiveColor, tabActiveTextColor, tabInactiveTextColor, rowColor, rowAltColor;
    Color rowTextColor, userRowColor, userTextColor, medalTextColor, goldColor, silverColor, bronzeColor;
    Color badgeColor;
    // These are localized strings and not text widgets; the widgets that can display them are the
    // Text references above.
    LocalizedString shiftTimeLabel, manualLabel, globalText, friendsText, loadingText, emptyText;
    LocalizedString friendsEmptyText, offlineText, unrankedText, topPercentText, youText, tabsText;
    LocalizedString backText, continueText;
    // The list names every field of the struct. A field that is added, renamed or removed above
    // has to change here as well.
    RECORD(LeaderboardLayout, boardTabs, boardTabLabels, globalButton, globalLabel, friendsButton, friendsLabel,
           youCard, scrollRect, rowTemplate, gapTemplate, statusText, gamepadLegend, requestTimeout, tabActiveColor,
           tabInactiveColor, tabActiveTextColor, tabInactiveTextColor, rowColor, rowAltColor, rowTextColor,
           userRowColor, userTextColor, medalTextColor, goldColor, silverColor, bronzeColor, badgeColor, shiftTimeLabel,
           manualLabel, globalText, friendsText, loadingText, emptyText, friendsEmptyText, offlineText, unrankedText,
           topPercentText, youText, tabsText, backText, continueText)
};
