/*
 * Gives the inherited badge its own title and line, and keeps it hidden when there is no villager
 * crate event.
 */
#include "presentation/hud/villager_indicator_hud.h"

#include "frame/loc.h"
#include "progression/story/data_only/story_events.h"

VillagerIndicatorHUD::VillagerIndicatorHUD() {
    title = Loc::UI("hud.villager_title");
    line = Loc::UI("hud.villager_line");
}

bool VillagerIndicatorHUD::ShouldShow() const {
    const VillagerCrateEvent* chain = VillagerCrateEvent::Instance();
    return chain && chain->HasUnfoundCrate();
}
