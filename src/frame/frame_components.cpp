#include "frame/frame_components.h"

#include "engine/scene/component_registry.h"
#include "frame/app_systems.h"
#include "frame/input/input_glyph_set.h"
#include "frame/input/player_input_reader.h"

void RegisterFrameComponents(ComponentRegistry& registry) {
    registry.Add<AppSystems>();
    registry.Add<PlayerInputReader>();
    InputGlyphSet::RegisterLoader();
}
