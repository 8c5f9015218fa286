/*
 * Draws a frame in steps that must keep their order: `BeginFrame` sizes the targets, `DrawView`
 * draws each camera's view into the shared scene target, and `EndFrame` composites that into the
 * window. Within a view come the shadow map, the frame uniforms, the lamps, the opaque batches,
 * the sky and the transparent things. The steps hand results on through members: `_draws` is one
 * scratch list refilled for each pass, and `_shadowTexture` tells later steps whether there is a
 * shadow map.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame_uniforms.h"
#include "engine/render/material.h"
#include "engine/render/material_binder.h"
#include "engine/render/mesh.h"
#include "engine/render/shadow_map.h"

#include <array>
#include <bit>

namespace {
// The scale multiplies only the colour and may take it above 1; alpha is left as it was.
Vec4 LinearColor(const Color& color, float scale = 1) {
    const Vec4 linear = MaterialBinder::Linear(Vec4(color.r, color.g, color.b, color.a));
    return {Vec3(linear) * scale, linear.w};
}

// The first directional light of positive intensity, or null. The pointer leads into the caller's
// lights and is good only as long as they are.
const LightData* FindSun(std::span<const LightData> lights) {
    for (const LightData& light : lights)
        if (light.type == LightType::Directional && light.intensity > 0) return &light;
    return nullptr;
}

// A transparent material on a shader that declares no blending gets alpha blending. Whatever
// blends writes no depth, even if its shader asks for it, so it cannot hide what is drawn after
// it.
RenderState StateOf(const Material& material) {
    const ShaderState& shader = material.GetShader()->State();
    const BlendMode blend =
        material.IsTransparent() && shader.blend == BlendMode::Opaque ? BlendMode::Alpha : shader.blend;
    return {blend, shader.cull, shader.depthTest, shader.depthWrite && blend == BlendMode::Opaque};
}
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderDevice> device)
    : _device(std::move(device)),
      _resources(*_device),
      _postChain(*_device, _resources),
      _shadows(std::make_unique<ShadowMap>(*_device)),
      _sky(Material::Create("Hidden/Marvolk/Sky", "Sky")),
      _caster(Material::Create("Hidden/Marvolk/ShadowCaster", "Shadow caster")) {
    // Gives the renderer a quality level before the first frame asks for one.
    SetQuality(QualityLevel::Levels().front());
}

Renderer::~Renderer() = default;

void Renderer::SetQuality(const QualityLevel& level) {
    _quality = level;
    // A loop over a fixed number of lamp slots unrolls; one as long as the largest block walks its
    // lamps by index at every pixel, which on a software rasteriser costs more than the lamps.
    _resources.SetLampLimit(std::clamp(level.maxLights, 0, MaxLamps));
    _resources.SetMatteByCorner(level.matteByCorner);
}

void Renderer::BeginFrame(IVec2 drawableSize) {
    _resources.ReleaseGone();
    // At least one pixel a side, so that a window of no size still gives valid targets and aspect
    // ratios.
    _drawable = glm::max(drawableSize, IVec2(1));
    _postChain.Prepare(_drawable, Math::Clamp(_quality.renderScale, 0.25f, 1.0f), std::max(_quality.msaaSamples, 1));
    _frame = {};
    // Lets the first view of the frame clear the colour that the last frame left in the target.
    _firstView = true;
}

void Renderer::DrawView(const CameraView& camera, const DrawList& list, std::span<const LightData> lights) {
    const LightData* sun = FindSun(lights);
    // Must come first: it refills `_draws`, uploads the light's own matrices as frame uniforms and
    // sets `_shadowTexture`, which `Uniforms` reads. The upload below then puts the camera's
    // values back.
    Shadows(camera, list, sun);
    const IVec2 surface = _postChain.SceneSize();
    Upload(Uniforms(camera, surface, sun));
    // The lamps and the distances of the view passes' things must be ready before `Build`, which
    // takes both.
    ChooseLamps(lights);
    CollectInView(camera, surface);
    list.Build(DrawPass::View, camera.position, camera.FrustumPlanes(surface), _draws, _lamps, _distances);
    _device->BindTarget(_postChain.SceneTarget(), camera.Pixels(surface));
    const bool sky = camera.clear == ViewClear::Sky && _environment.drawSky;
    const Color clear = camera.clear == ViewClear::Color ? camera.background : _environment.clearColor;
    // A view with its own colour always clears to it. A sky view clears if it is the frame's first
    // or draws no sky; a later one can skip it, as its sky covers the pixels left open. Other
    // views draw over the colour already there. Depth is cleared for every view.
    const bool clearColor =
        camera.clear == ViewClear::Color || (camera.clear == ViewClear::Sky && (_firstView || !sky));
    _device->Clear(clearColor ? &clear : nullptr, true);
    _firstView = false;
    _device->SetInstances(_draws.instances);
    DrawBatches(_draws, 0, _draws.firstTransparent, nullptr);
    // After the opaque things, the sky fills only the pixels they left.
    if (sky) Sky();
    // Comes after the sky because these batches leave no depth behind: a sky drawn later would
    // paint over them.
    DrawTransparent();
    _frame.batches += static_cast<int>(_draws.batches.size());
}

// Draws casters that stand still into one map, kept between frames, and moving ones into a copy of
// it. Leaves `_shadowTexture` at 0 when there is no sun, it casts no shadows, the quality has them
// off or the caster program is not available.
void Renderer::Shadows(const CameraView& camera, const DrawList& list, const LightData* sun) {
    _shadowTexture = 0;
    if (!sun || !sun->castsShadows || _quality.shadowResolution <= 0) return;
    const GpuProgram* caster = _resources.Program(*_caster->GetShader());
    if (!caster) return;
    // The map is centred half its reach ahead of the eye, 20 metres for a distance of 40, so that
    // less of it is spent behind the camera.
    const Vec3 focus = camera.position + camera.Forward() * (_quality.shadowDistance * 0.5f);
    const bool redraw = _shadows->Update(focus, -sun->direction, _quality.shadowDistance, _quality.shadowResolution,
                                         list.CasterHash(DrawPass::StaticShadows));
    // Nothing that moves has moved, and the kept map stands: the last frame's shadows still hold.
    const uint64_t moving = list.CasterHash(DrawPass::DynamicShadows);
    if (!redraw && _keptShadow && moving == _movingHash) {
        _shadowTexture = _keptShadow;
        return;
    }
    // Remembered only when the map is about to be brought up to date, so that it always describes
    // the casters in the kept one.
    _movingHash = moving;
    const int size = _shadows->Resolution();
    FrameUniforms uniforms;
    uniforms.viewProjection = _shadows->LightViewProjection();
    Upload(uniforms);
    const auto draw = [&](DrawPass pass, DeviceHandle target) {
        list.Build(pass, _shadows->Eye(), _shadows->Volume(), _draws);
        _device->BindTarget(target, {0, 0, size, size});
        _device->SetInstances(_draws.instances);
        DrawBatches(_draws, 0, _draws.batches.size(), caster);
    };
    if (redraw) {
        _device->BindTarget(_shadows->StaticTarget(), {0, 0, size, size});
        _device->Clear(nullptr, true);
        draw(DrawPass::StaticShadows, _shadows->StaticTarget());
        _frame.staticShadowsDrawn = true;
    }
    list.Build(DrawPass::DynamicShadows, _shadows->Eye(), _shadows->Volume(), _draws);
    // With no moving casters in the light's volume the still map serves as it is, which saves the
    // copy and a pass.
    if (_draws.batches.empty()) {
        _shadowTexture = _keptShadow = _device->TargetTexture(_shadows->StaticTarget());
        return;
    }
    // Starts from the still casters' depth, which also wipes the moving casters of the last time.
    _device->CopyDepth(_shadows->StaticTarget(), _shadows->DynamicTarget());
    draw(DrawPass::DynamicShadows, _shadows->DynamicTarget());
    _frame.movingShadowsDrawn = true;
    _shadowTexture = _keptShadow = _device->TargetTexture(_shadows->DynamicTarget());
}

// Draws the batches from `from` up to but not including `to`, setting only what differs from the
// batch before. What is bound is remembered just within one call, so other code may change the
// device's state between calls. With `caster`, every batch uses that program and no material is
// applied.
void Renderer::DrawBatches(const ViewDraws& draws, size_t from, size_t to, const GpuProgram* caster) {
    const GpuProgram* bound = nullptr;
    const Material* applied = nullptr;
    const PropertyBlock* appliedBlock = nullptr;
    uint32_t boundLamps = 0;
    // Depth only, from both sides of each surface, with a bias against surfaces shadowing
    // themselves.
    if (caster) _device->SetState({BlendMode::Opaque, CullMode::Off, true, true, false, 1.5f});
    for (size_t i = from; i < to; ++i) {
        const DrawBatch& batch = draws.batches[i];
        // Each set bit of `batch.lamps` is a lamp that reaches the batch, so the mask 1011 asks
        // for a program for three lamps.
        const GpuProgram* program =
            caster ? caster : _resources.Program(*batch.material->GetShader(), std::popcount(batch.lamps));
        if (!program) continue;
        const bool rebound = program != bound;
        if (rebound) {
            _device->UseProgram(program->program);
            if (program->shadowMap >= 0 && _shadowTexture)
                _device->SetTexture(MaterialBinder::ReservedUnits, program->shadowMap, _shadowTexture);
            bound = program;
            // Uniforms belong to a program, so a new one needs the material applied again even if
            // the material is the same.
            applied = nullptr;
        }
        // `rebound` is needed as well as the mask: a program may still hold the lamps of an
        // earlier batch, and a mask of 0 would otherwise match the starting value.
        if (program->lampSlots > 0 && (rebound || batch.lamps != boundLamps)) {
            SetLamps(*program, batch.lamps);
            boundLamps = batch.lamps;
        }
        if (!caster && (batch.material != applied || batch.block != appliedBlock)) {
            _device->SetState(StateOf(*batch.material));
            MaterialBinder::Apply(*batch.material, batch.block, *program, _resources, *_device);
            applied = batch.material, appliedBlock = batch.block;
        }
        const Mesh& mesh = *batch.mesh;
        _device->DrawMesh(_resources.MeshHandle(mesh), static_cast<uint32_t>(mesh.FirstIndex(batch.subMesh)),
                          static_cast<uint32_t>(mesh.IndexCount(batch.subMesh)), batch.firstInstance,
                          batch.instanceCount);
    }
}

// Gathers what the view passes want drawn among the transparent batches, farthest first.
// `_distances` keeps the order of collection; only `_inView` is sorted.
void Renderer::CollectInView(const CameraView& camera, IVec2 surface) {
    _inView.clear();
    _distances.clear();
    for (ViewPass* pass : _viewPasses) {
        const size_t from = _distances.size();
        pass->CollectInView(camera, surface, _distances);
        // The index is counted within its pass: if the first pass adds two distances, the second's
        // start at 2 in the list but at 0 for `DrawInView`.
        for (size_t i = from; i < _distances.size(); ++i) _inView.push_back({_distances[i], pass, i - from});
    }
    std::stable_sort(_inView.begin(), _inView.end(),
                     [](const InView& a, const InView& b) { return a.distance > b.distance; });
}

void Renderer::DrawTransparent() {
    // Each thing goes after the transparent batches farther than it, so that glass in front of a canvas
    // tints it and snow behind it stays behind. A pass sets its own instances, so the view's are set
    // again before the batches that follow one.
    size_t from = _draws.firstTransparent;
    bool instancesKept = true;
    for (const InView& thing : _inView) {
        // Both lists run from far to near, so `to` only moves forward. With batches at 9, 6 and 2
        // metres and a thing at 5, the first two are drawn, then the thing, then the last. At
        // equal distance the thing goes first.
        size_t to = from;
        while (to < _draws.batches.size() && _draws.batches[to].distance > thing.distance) ++to;
        // The exchange marks the instances as set again, and only when there are batches to draw,
        // so passes that follow one another cost no upload.
        if (to > from && !std::exchange(instancesKept, true)) _device->SetInstances(_draws.instances);
        DrawBatches(_draws, from, to, nullptr);
        thing.pass->DrawInView(thing.index);
        from = to, instancesKept = false;
    }
    if (from < _draws.batches.size() && !instancesKept) _device->SetInstances(_draws.instances);
    DrawBatches(_draws, from, _draws.batches.size(), nullptr);
}

void Renderer::Sky() {
    const GpuProgram* program = _resources.Program(*_sky->GetShader());
    if (!program) return;
    // Tested against depth but not written to it, so the sky stays behind everything.
    _device->SetState({BlendMode::Opaque, CullMode::Off, true, false});
    _device->UseProgram(program->program);
    MaterialBinder::Apply(*_sky, nullptr, *program, _resources, *_device);
    _device->DrawFullScreen();
}

void Renderer::ChooseLamps(std::span<const LightData> lights) {
    // The lamps keep the order given: the caller ranks them by what they light (the eye's own room first),
    // and a draw reached by more than the level's limit takes the first of them (see `SetLamps`), so that a
    // far floodlight of wide reach never crowds out the lamps of the room in view.
    const auto slots = static_cast<size_t>(MaxViewLamps);
    _lamps.clear();
    for (const LightData& light : lights) {
        // A lamp's place in `_lamps` is its bit in a batch's mask, so `_lampValues` below must
        // keep the same order.
        if (_lamps.size() == slots) break;
        if (light.type == LightType::Directional || light.intensity <= 0) continue;
        _lamps.push_back(light);
    }
    _lampValues.clear();
    for (const LightData& light : _lamps) {
        // The cosine of half the cone's angle: 60 degrees gives cos 30, about 0.87. Point lights
        // get -2, which is below any cosine, so no direction counts as outside the cone.
        const float cosOuter =
            light.type == LightType::Spot ? std::cos(light.spotAngle * 0.5f * Math::DegToRad) : -2.0f;
        // Stores one over the range squared, 0.01 for 10 metres. The floor keeps a range of 0 from
        // dividing by zero.
        _lampValues.push_back({Vec4(light.position, 1.0f / std::max(light.range * light.range, 1e-4f)),
                               LinearColor(light.color, light.intensity),
                               Vec4(glm::normalize(light.direction), cosOuter)});
    }
}

void Renderer::SetLamps(const GpuProgram& program, uint32_t lamps) {
    // The lamps that reach the batch, in the order of their slots, so that the sum over them is the one
    // that all the slots would give, less the lamps whose light is nothing here.
    std::array<Vec4, MaxLamps> position{}, color{}, spot{};
    size_t count = 0;
    // Packs the chosen lamps to the front: the mask 1010 puts lamps 1 and 3 into slots 0 and 1.
    // Stops when the program's slots are full, so the earliest lamps win.
    for (size_t i = 0; i < _lampValues.size() && count < static_cast<size_t>(program.lampSlots); ++i) {
        if (!(lamps >> i & 1u)) continue;
        position[count] = _lampValues[i].position, color[count] = _lampValues[i].color;
        spot[count++] = _lampValues[i].spot;
    }
    const auto slots = static_cast<size_t>(program.lampSlots);
    // All the slots are sent, the unused ones as zeros, so that none keeps a lamp from an earlier
    // batch.
    _device->SetVectors(program.lampPosition, std::span(position).first(slots));
    if (program.lampColor >= 0) _device->SetVectors(program.lampColor, std::span(color).first(slots));
    if (program.lampSpot >= 0) _device->SetVectors(program.lampSpot, std::span(spot).first(slots));
}

FrameUniforms Renderer::Uniforms(const CameraView& camera, IVec2 surface, const LightData* sun) const {
    const RenderEnvironment& e = _environment;
    FrameUniforms u;
    u.viewProjection = camera.ViewProjection(surface);
    u.inverseViewProjection = glm::inverse(u.viewProjection);
    u.cameraPosition = Vec4(camera.position, _time);
    if (sun) {
        // Turned round to point from the surface to the sun.
        u.sunDirection = Vec4(-glm::normalize(sun->direction), e.shadowStrength);
        u.sunColor = LinearColor(sun->color, sun->intensity);
    }
    // Without a map these keep their defaults. Otherwise they hold an on switch, the size of a
    // texel as a fraction of the map, an offset of one and a half texels and the choice of soft
    // edges.
    if (_shadowTexture) {
        u.shadowMatrix = _shadows->TextureMatrix();
        u.shadowParams = Vec4(1, 1.0f / static_cast<float>(_shadows->Resolution()), _shadows->TexelSize() * 1.5f,
                              _quality.softShadows ? 1.0f : 0.0f);
    }
    u.ambientSky = LinearColor(e.ambientSky, e.ambientIntensity);
    u.ambientEquator = LinearColor(e.ambientEquator, e.ambientIntensity);
    u.ambientGround = LinearColor(e.ambientGround, e.ambientIntensity);
    u.fogColor = Vec4(Vec3(LinearColor(e.fogColor)), e.fogDensity);
    u.fogParams = Vec4(e.fogHeightFalloff, e.fogHeight, e.fogStart, 0);
    u.skyZenith = LinearColor(e.skyZenith), u.skyHorizon = LinearColor(e.skyHorizon);
    u.skyGround = LinearColor(e.skyGround);
    // The glow's size is passed as a cosine, about 0.99 for 8 degrees, to compare with a dot
    // product.
    u.sunGlow = Vec4(Vec3(LinearColor(e.sunGlow)), std::cos(e.sunGlowSize * Math::DegToRad));
    u.exposure = Vec4(e.exposure, 0, 0, 0);
    return u;
}

void Renderer::Upload(const FrameUniforms& uniforms) {
    // Sent as raw bytes, so the struct's layout must match the block that the shaders declare.
    _device->SetFrameUniforms({reinterpret_cast<const uint8_t*>(&uniforms), sizeof uniforms});
}

void Renderer::EndFrame() {
    _postChain.Present(_post, _quality.bloom, _passes);
    // Taken after `Present`, so the composite's draws are counted; whatever is drawn after this
    // goes into the next frame's figures.
    const DeviceStats stats = _device->TakeStats();
    _frame.drawCalls = stats.drawCalls, _frame.triangles = stats.triangles, _frame.instances = stats.instances;
    _last = _frame;
}

// Draws straight into the window at its full size, so it belongs after `EndFrame`, whose picture
// would otherwise cover it. Only depth is cleared, which keeps that picture and puts the overlay
// in front. `Build` gets no lamps here, and the uniforms leave sun and fog at their defaults.
void Renderer::DrawOverlay(const CameraView& camera, const DrawList& list) {
    FrameUniforms uniforms;
    uniforms.viewProjection = camera.ViewProjection(_drawable);
    uniforms.inverseViewProjection = glm::inverse(uniforms.viewProjection);
    Upload(uniforms);
    list.Build(DrawPass::View, camera.position, camera.FrustumPlanes(_drawable), _draws);
    _device->BindTarget(0, camera.Pixels(_drawable));
    _device->Clear(nullptr, true);
    _device->SetInstances(_draws.instances);
    // Set aside so that `DrawBatches` binds no shadow map, then put back.
    const DeviceHandle shadows = std::exchange(_shadowTexture, 0);
    DrawBatches(_draws, 0, _draws.batches.size(), nullptr);
    _shadowTexture = shadows;
}

// Reads the window, not the scene target, so the size is the window's. A device that draws nothing
// gives an empty image.
RenderImage Renderer::ReadFrame() {
    if (!_device->Draws()) return {};
    _device->BindTarget(0, {0, 0, _drawable.x, _drawable.y});
    return {_drawable, _device->ReadPixels({0, 0, _drawable.x, _drawable.y})};
}
