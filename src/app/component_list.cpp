/*
 * Passes one registry through each area's own registration function, the engine's areas first and
 * the game's after them. Nothing here guards against a second call: Game::RegisterOnce does that,
 * and calls this before it registers the asset loaders.
 */
#include "app/component_list.h"

#include "engine/audio/audio_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_components.h"
#include "frame/frame_components.h"
#include "persistence/persistence_components.h"
#include "potatoes/potatoes_components.h"
#include "presentation/presentation_components.h"
#include "progression/progression_components.h"

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterAudioComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterEngineUiComponents(registry);
    RegisterFrameComponents(registry);
    RegisterPotatoesComponents(registry);
    RegisterPersistenceComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterPresentationComponents(registry);
}
