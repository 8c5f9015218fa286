// The override that switches the costly screen effects off on the lowest quality level: one global
// volume of the highest priority, made once under the settings service, off until a level asks for it.
#pragma once

#include "engine/render/post_process_volume.h"
#include "engine/scene/object.h"

class SceneObject;

class PotatoPostProcess {
public:
    static constexpr float Priority = 1000;
    static constexpr const char* Name = "PotatoPostProcess";

    /// Makes the volume once, switched off, under `parent` (a root when null).
    static void Init(SceneObject* parent);
    /// Switches the volume on or off; nothing before `Init` or after `Shutdown`.
    static void SetEnabled(bool enabled);
    static void Shutdown();
    /// The volume, or null.
    static PostProcessVolume* Volume() { return s_volume.Get(); }

private:
    static inline Ref<PostProcessVolume> s_volume;
};
