/*
 * Takes the rendered scene through glow, grading and extra full-screen passes to the final image.
 * Prepare must run before Present, because it makes the scene and glow targets and records the
 * sizes. Present then chains the passes through Blit, each reading one target and writing another.
 */
#include "engine/render/post_chain.h"

#include "engine/render/material.h"
#include "engine/render/material_binder.h"

PostChain::PostChain(RenderDevice& device, GpuResources& resources)
    : _device(device),
      _resources(resources),
      _composite(Material::Create("Hidden/Marvolk/Composite", "Composite")),
      _compositeNoGlow(Material::Create("Hidden/Marvolk/CompositeNoGlow", "Composite without glow")),
      _extract(Material::Create("Hidden/Marvolk/BloomExtract", "Bloom extract")),
      _blur(Material::Create("Hidden/Marvolk/Blur", "Bloom blur")) {}

PostChain::~PostChain() {
    if (_scene) _device.DestroyTarget(_scene);
    for (Target* target : {&_bloomA, &_bloomB, &_pingPong[0], &_pingPong[1]}) Free(*target);
}

PostChain::Target PostChain::Make(IVec2 size, int samples) {
    return {_device.CreateTarget({size, true, false, samples}), size};
}

void PostChain::Free(Target& target) {
    if (target.handle) _device.DestroyTarget(target.handle);
    // Clearing the handle makes a second Free harmless and tells Present that the target has to be
    // made again.
    target = {};
}

void PostChain::Prepare(IVec2 drawable, float renderScale, int samples) {
    // A 1920 × 1080 drawable at scale 0.5 gives a 960 × 540 scene; the lower limit of 1 keeps a
    // tiny or minimised window from asking for an empty target.
    const IVec2 scene = glm::max(IVec2(glm::round(Vec2(drawable) * renderScale)), IVec2(1));
    if (scene != _sceneSize || samples != _samples) {
        if (_scene) _device.DestroyTarget(_scene);
        _scene = _device.CreateTarget({scene, true, false, samples});
        _sceneSize = scene;
        _samples = samples;
        Free(_bloomA), Free(_bloomB);
        const IVec2 glow = glm::max(scene / GlowDivisor, IVec2(1));
        _bloomA = Make(glow), _bloomB = Make(glow);
    }
    if (drawable != _drawable) {
        _drawable = drawable;
        // These follow the drawable, not the scene's scale, and are only freed here. Present makes
        // them again once an extra pass needs them.
        Free(_pingPong[0]), Free(_pingPong[1]);
    }
}

void PostChain::Blit(const Material& material, DeviceHandle source, DeviceHandle destination, IVec2 size,
                     DeviceHandle glow) {
    const GpuProgram* program = _resources.Program(*material.GetShader());
    if (!program) return;
    _device.BindTarget(destination, {0, 0, size.x, size.y});
    _device.SetState({BlendMode::Opaque, CullMode::Off, false, false});
    _device.UseProgram(program->program);
    MaterialBinder::Apply(material, nullptr, *program, _resources, _device);
    // The source takes the unit ReservedUnits and the glow the one after it, so the two never
    // displace each other.
    if (program->sourceTexture >= 0)
        _device.SetTexture(MaterialBinder::ReservedUnits, program->sourceTexture, _device.TargetTexture(source));
    if (glow) {
        const int location = _device.UniformLocation(program->program, "_BloomTex");
        if (location >= 0) _device.SetTexture(MaterialBinder::ReservedUnits + 1, location, _device.TargetTexture(glow));
    }
    _device.DrawFullScreen();
}

void PostChain::Bloom(const PostSettings& settings) {
    _extract->SetFloat("_Threshold", settings.bloomThreshold);
    Blit(*_extract, _scene, _bloomA.handle, _bloomA.size);
    // Steps of half a texel here reach as far on screen as whole texels of a quarter-size glow did.
    const Vec2 texel = (4.0f / GlowDivisor) / Vec2(_bloomA.size);
    _blur->SetVector("_Direction", Vec4(texel.x, 0, 0, 0));
    // The blur is split into a horizontal pass from A to B and a vertical one back, so the result
    // ends in A, where Present picks it up. The shared material can change direction in between
    // because Blit applies its values before drawing.
    Blit(*_blur, _bloomA.handle, _bloomB.handle, _bloomB.size);
    _blur->SetVector("_Direction", Vec4(0, texel.y, 0, 0));
    Blit(*_blur, _bloomB.handle, _bloomA.handle, _bloomA.size);
}

void PostChain::Present(const PostSettings& settings, bool bloom, const std::vector<FullScreenPass>& passes) {
    // Has to come before the first Blit that samples the scene, so that a multisampled target has
    // its readable texture filled.
    _device.Resolve(_scene);
    const bool glow = bloom && settings.bloomIntensity > 0;
    if (glow) Bloom(settings);
    // With an intensity of 0 the glow passes are skipped, and the composite without glow is used,
    // so no stale glow target is read.
    Material& composite = glow ? *_composite : *_compositeNoGlow;
    composite.SetVector("_Grade", Vec4(settings.vignette, settings.saturation, settings.contrast,
                                       glow ? settings.bloomIntensity : 0.0f));
    composite.SetColor("_Tint", settings.tint);
    composite.SetFloat("_Dither", settings.dither ? 1.0f : 0.0f);
    std::vector<const Material*> extra;
    for (const FullScreenPass& pass : passes)
        if (pass.enabled && pass.material) extra.push_back(pass.material.get());
    if (!extra.empty() && !_pingPong[0].handle) _pingPong[0] = Make(_drawable), _pingPong[1] = Make(_drawable);
    Blit(composite, _scene, extra.empty() ? 0 : _pingPong[0].handle, _drawable, glow ? _bloomA.handle : 0);
    // The two targets swap roles at each pass. With three passes the composite fills target 0, the
    // first pass goes from 0 to 1, the second from 1 to 0, and the third from 0 to handle 0, the
    // final output. Without passes the composite goes there directly.
    for (size_t i = 0; i < extra.size(); ++i) {
        const DeviceHandle source = _pingPong[i % 2].handle;
        const DeviceHandle destination = i + 1 == extra.size() ? 0 : _pingPong[(i + 1) % 2].handle;
        Blit(*extra[i], source, destination, _drawable);
    }
}
