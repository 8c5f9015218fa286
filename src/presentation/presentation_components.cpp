#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/hud/center_prompt_hud.h"
#include "presentation/hud/crosshair.h"
#include "presentation/hud/input_hint_row.h"
#include "presentation/hud/standing_input_hint.h"
#include "presentation/hud/system_notice_hud.h"
#include "presentation/sound/ambient_scatterer.h"
#include "presentation/sound/ambient_sound_player.h"
#include "presentation/sound/data_only/declared_sound.h"
#include "presentation/sound/zone_ambience.h"

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<Crosshair>();
    registry.Add<InputHintRow>();
    registry.Add<CenterPromptHUD>();
    registry.Add<SystemNoticeHUD>();
    registry.Add<StandingInputHint>();
    registry.Add<AmbientSoundPlayer>();
    registry.Add<AmbientScatterer>();
    registry.Add<ZoneAmbience>();
    RegisterDeclaredSound(registry);
}
