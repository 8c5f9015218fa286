// Places where the look of the picture changes: each volume overrides some parameters of the composite,
// everywhere (a global volume) or inside its box. Volumes of higher priority override those below them.
// Bloom, vignette, saturation, contrast and tint are drawn; the lens and motion parameters are carried
// for looks that name them, and nothing draws them.
#pragma once

#include "engine/render/post_chain.h"
#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

#include <vector>

class World;

ENUM_NAMES(DepthOfFieldMode, Off, Gaussian, Bokeh)

/// One overridable parameter: the volume's value counts only when `overrideState` is set.
struct FloatParameter {
    bool overrideState = false;
    float value = 0;
    RECORD(FloatParameter, overrideState, value)
};

struct ColorParameter {
    bool overrideState = false;
    Color value{1, 1, 1, 1};
    RECORD(ColorParameter, overrideState, value)
};

struct DepthOfFieldParameter {
    bool overrideState = false;
    DepthOfFieldMode value = DepthOfFieldMode::Off;
    RECORD(DepthOfFieldParameter, overrideState, value)
};

struct PostProcessProfile {
    FloatParameter bloomIntensity, bloomThreshold, vignette, saturation, contrast;
    ColorParameter tint;
    DepthOfFieldParameter depthOfField;
    FloatParameter motionBlurIntensity, chromaticAberrationIntensity, filmGrainIntensity, lensDistortionIntensity;
    FloatParameter paniniDistance, lensFlareIntensity;
    RECORD(PostProcessProfile, bloomIntensity, bloomThreshold, vignette, saturation, contrast, tint, depthOfField,
           motionBlurIntensity, chromaticAberrationIntensity, filmGrainIntensity, lensDistortionIntensity,
           paniniDistance, lensFlareIntensity)

    /// `settings` with this profile's overrides written over it.
    void OverrideOnto(PostSettings& settings) const;
};

class PostProcessVolume : public Component {
public:
    bool isGlobal = true;
    Vec3 size{1, 1, 1};  ///< Metres: the box of a volume that is not global, around its object.
    float priority = 0;
    PostProcessProfile profile;
    AUTHORED(PostProcessVolume, isGlobal, size, priority, profile)

    /// Whether the volume's overrides apply to a view from `eye`.
    bool Contains(const Vec3& eye) const;
    /// The composite for a view from `eye`: the defaults, then each enabled volume that contains the eye,
    /// lowest priority first (volumes of equal priority in the order they were found).
    static PostSettings Resolve(World& world, const Vec3& eye);
};
