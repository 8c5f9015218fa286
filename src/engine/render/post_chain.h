// From the 3D view to the window: the view's own target at the render scale, a glow of the bright parts,
// the composite that scales it up and grades it, then any further full-screen passes.
#pragma once

#include "engine/render/gpu_resources.h"

#include <cstdint>
#include <memory>
#include <vector>

class Material;

enum class DepthOfFieldMode : uint8_t { Off, Gaussian, Bokeh };

/// The look of the composite. Intensities of 0 switch an effect off. The composite draws the glow, the
/// vignette, the grade and the dither; the lens and motion values below them are carried for looks that
/// name them, and nothing draws them.
struct PostSettings {
    float bloomIntensity = 0.35f;
    float bloomThreshold = 0.72f;  ///< Brightness, 0 to 1, above which things glow.
    float vignette = 0.28f;        ///< How much the corners darken.
    float saturation = 1.0f;
    float contrast = 1.0f;
    Color tint{1, 1, 1, 1};
    bool dither = true;  ///< Noise below one step of 8-bit colour, against banding in fog and sky.
    DepthOfFieldMode depthOfField = DepthOfFieldMode::Off;
    float motionBlurIntensity = 0, chromaticAberrationIntensity = 0, filmGrainIntensity = 0;
    float lensDistortionIntensity = 0, paniniDistance = 0, lensFlareIntensity = 0;
};

/// A pass drawn over the whole screen after the composite: its material's shader reads the picture so
/// far as `u_Source` (e.g. the brightness gamma, "Hidden/Korvane/ScreenGamma" with "_InvGamma").
struct FullScreenPass {
    std::shared_ptr<Material> material;
    bool enabled = true;
};

class PostChain {
public:
    PostChain(RenderDevice& device, GpuResources& resources);
    ~PostChain();
    PostChain(const PostChain&) = delete;
    PostChain& operator=(const PostChain&) = delete;

    /// Sizes the targets for a window of `drawable` pixels; the view's is `renderScale` of it.
    void Prepare(IVec2 drawable, float renderScale, int samples);
    DeviceHandle SceneTarget() const { return _scene; }
    IVec2 SceneSize() const { return _sceneSize; }
    /// Draws the finished picture into the window.
    void Present(const PostSettings& settings, bool bloom, const std::vector<FullScreenPass>& passes);

private:
    struct Target {
        DeviceHandle handle = 0;
        IVec2 size{};
    };
    /// The glow is drawn this many times smaller than the view a side; it is soft, so little is lost.
    static constexpr int GlowDivisor = 8;

    Target Make(IVec2 size, int samples = 1);
    void Free(Target& target);
    void Bloom(const PostSettings& settings);
    /// Draws a shader over `destination` (0: the window) reading `source` as `u_Source` and, when given,
    /// the glow target as `_BloomTex`.
    void Blit(const Material& material, DeviceHandle source, DeviceHandle destination, IVec2 size,
              DeviceHandle glow = 0);

    RenderDevice& _device;
    GpuResources& _resources;
    DeviceHandle _scene = 0;
    IVec2 _sceneSize{}, _drawable{};
    int _samples = 1;
    Target _bloomA, _bloomB, _pingPong[2];
    std::shared_ptr<Material> _composite, _compositeNoGlow, _extract, _blur;
};
