/*
 * Resolves the look for one eye position by starting from the default settings and letting each
 * enabled volume around the eye write its overrides on top. A later write replaces an earlier one
 * outright; nothing is blended, so the look switches at a box's faces.
 */
#include "engine/render/post_process_volume.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace {
template <typename Parameter, typename Value>
void Take(const Parameter& parameter, Value& into) {
    if (parameter.overrideState) into = parameter.value;
}
}  // namespace

// `dither` has no parameter in the profile, so it keeps whatever `s` came with.
void PostProcessProfile::OverrideOnto(PostSettings& s) const {
    Take(bloomIntensity, s.bloomIntensity);
    Take(bloomThreshold, s.bloomThreshold);
    Take(vignette, s.vignette);
    Take(saturation, s.saturation);
    Take(contrast, s.contrast);
    Take(tint, s.tint);
    Take(depthOfField, s.depthOfField);
    Take(motionBlurIntensity, s.motionBlurIntensity);
    Take(chromaticAberrationIntensity, s.chromaticAberrationIntensity);
    Take(filmGrainIntensity, s.filmGrainIntensity);
    Take(lensDistortionIntensity, s.lensDistortionIntensity);
    Take(paniniDistance, s.paniniDistance);
    Take(lensFlareIntensity, s.lensFlareIntensity);
}

bool PostProcessVolume::Contains(const Vec3& eye) const {
    if (isGlobal) return true;
    const Vec3 local = Owner().InverseTransformPoint(eye);
    // Works in the object's own space, faces included: a size of 4 on x reaches from -2 to 2.
    return glm::all(glm::lessThanEqual(glm::abs(local), size * 0.5f));
}

PostSettings PostProcessVolume::Resolve(World& world, const Vec3& eye) {
    std::vector<const PostProcessVolume*> applying;
    for (const PostProcessVolume* volume : world.FindAll<PostProcessVolume>())
        if (volume->IsActiveAndEnabled() && volume->Contains(eye)) applying.push_back(volume);
    // Ascending, because the last write wins.
    std::ranges::stable_sort(applying, {}, &PostProcessVolume::priority);
    PostSettings settings;
    for (const PostProcessVolume* volume : applying) volume->profile.OverrideOnto(settings);
    return settings;
}
