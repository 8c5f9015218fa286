#include "app/component_list.h"

#include "carving/carving_components.h"
#include "engine/audio/audio_components.h"
#include "engine/scene/component_registry.h"
#include "frame/frame_components.h"

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterAudioComponents(registry);
    RegisterFrameComponents(registry);
    RegisterCarvingComponents(registry);
}
