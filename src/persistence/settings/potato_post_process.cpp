#include "persistence/settings/potato_post_process.h"

#include "engine/render/post_process_volume.h"
#include "engine/scene/world.h"

namespace {
/// Every effect off: the glow, depth of field, motion blur, the lens's fringes, grain, distortion,
/// projection and flares.
PostProcessProfile EffectsOff() {
    PostProcessProfile p;
    for (FloatParameter* zero :
         {&p.bloomIntensity, &p.motionBlurIntensity, &p.chromaticAberrationIntensity, &p.filmGrainIntensity,
          &p.lensDistortionIntensity, &p.paniniDistance, &p.lensFlareIntensity})
        *zero = {true, 0};
    p.depthOfField = {true, DepthOfFieldMode::Off};
    return p;
}
}  // namespace

void PotatoPostProcess::Init(SceneObject* parent) {
    if (s_volume) return;
    SceneObject& object = World::Current().CreateObject(Name, parent);
    if (parent) object.SetLayer(parent->Layer());
    auto& volume = object.AddComponent<PostProcessVolume>();
    volume.isGlobal = true;
    volume.priority = Priority;
    volume.profile = EffectsOff();
    volume.SetEnabled(false);
    s_volume = &volume;
}

void PotatoPostProcess::SetEnabled(bool enabled) {
    PostProcessVolume* volume = s_volume.Get();
    if (volume && volume->IsEnabled() != enabled) volume->SetEnabled(enabled);
}

void PotatoPostProcess::Shutdown() {
    // While the world itself is torn down there is none current, and the volume goes with it.
    PostProcessVolume* volume = s_volume.Get();
    if (volume && World::Exists()) World::Current().Destroy(volume->Owner());
    s_volume.Reset();
}
