/*
 * Declares the menu component types to the registry it is given, one call per type, and then
 * registers the loader for the popup content. A component type added to the menus' declared pieces
 * needs its own line here. Nested records such as the credits' works and sections have none, since
 * they are reached through the component that holds them.
 */
#include "presentation/menus/data_only/declared_menus.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "presentation/menus/data_only/menu_extras.h"

void RegisterDeclaredMenus(ComponentRegistry& registry) {
    registry.Declare<CreditsPanelController>();
    registry.Declare<ThirdPartyCreditsPage>();
    registry.Declare<LeaderboardRow>();
    registry.Declare<JournalPanel>();
    registry.Declare<JournalRow>();
    registry.Declare<JournalToggle>();
    registry.Declare<InfoPopupPanel>();
    registry.Declare<TroubleshootPanel>();
    registry.Declare<TroubleshootActions>();
    registry.Declare<PrivacyPolicyLink>();
    registry.Declare<OnScreenKeyboard>();
    registry.Declare<RankUpOverlay>();
    registry.Declare<MainMenuSelectionFX>();
    registry.Declare<UIButtonFx>();
    registry.Declare<UIFocusFrame>();
    registry.Declare<ScrollRectFocusFollow>();
    registry.Declare<ScrollRectPadScroll>();
    registry.Declare<VerticalNavigationChain>();
    registry.Declare<NavigationChainSidekick>();
    registry.Declare<UIGuideOverlay>();
    registry.Declare<ScreenFade>();
    registry.Declare<NonLocalizedText>();
    registry.Declare<GameVersionLabel>();
    // The popup content is a record asset and not a component, so it goes to the asset loaders
    // instead of the registry.
    Assets::RegisterRecordLoader<InfoPopupContent>();
}
