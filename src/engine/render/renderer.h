// Draws views of a scene through a device: shadows, sky, opaque and transparent batches (with what the
// view passes add among them), then the screen passes into the window.
#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/light_data.h"
#include "engine/render/post_chain.h"
#include "engine/render/quality_level.h"
#include "engine/render/render_environment.h"

#include <memory>
#include <span>
#include <vector>

class Material;
class ShadowMap;
struct FrameUniforms;

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int64_t instances = 0;
    int batches = 0;
    bool staticShadowsDrawn = false;
    bool movingShadowsDrawn = false;  ///< What moves was drawn over the kept map again.
};

/// 8-bit RGBA pixels, rows from the bottom.
struct RenderImage {
    IVec2 size{};
    std::vector<uint8_t> rgba;
};

/// Things drawn inside each view instead of over the finished picture, such as the world's canvases: into
/// the view's own target at the render scale, after its opaque things and among its transparent ones by
/// distance, tested against the view's depth, so that what stands in front hides them and the composite
/// grades them with the rest of the picture.
class ViewPass {
public:
    virtual ~ViewPass() = default;
    /// Appends the metres from the eye of each thing it will draw in this view; `surface` is the size in
    /// pixels of the view's target.
    virtual void CollectInView(const CameraView& camera, IVec2 surface, std::vector<float>& distances) = 0;
    /// Draws the `index`th thing of the last collection into the bound target, setting its own state and
    /// writing no depth.
    virtual void DrawInView(size_t index) = 0;
};

/// A frame is BeginFrame, one DrawView per camera (in camera order), EndFrame, then any DrawOverlay
/// (canvases, drawn at the window's full size after the screen passes), then the window's swap.
class Renderer {
public:
    /// The most point and spot lights a pixel can add, whatever the quality level asks.
    static constexpr int MaxLamps = 8;
    /// The most point and spot lights one view may hold: each draw adds those of them that reach it, up to
    /// the quality level's limit, so that a room seen through an opening keeps its own lamps.
    static constexpr int MaxViewLamps = 32;

    /// An AssetError names a built-in shader that is missing.
    explicit Renderer(std::unique_ptr<RenderDevice> device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderDevice& Device() { return *_device; }
    GpuResources& Resources() { return _resources; }
    const QualityLevel& Quality() const { return _quality; }
    /// Programs are built for a level's lamp limit, so a change of level builds them again when next drawn.
    void SetQuality(const QualityLevel& level);
    RenderEnvironment& Environment() { return _environment; }
    PostSettings& Post() { return _post; }
    /// Passes after the composite, in order; the last one draws into the window.
    std::vector<FullScreenPass>& Passes() { return _passes; }
    /// Seconds that shaders see, for things that move by themselves.
    void SetTime(float seconds) { _time = seconds; }
    /// View passes join every view drawn from then on, in the order added; they must outlive their place.
    void AddViewPass(ViewPass& pass) { _viewPasses.push_back(&pass); }
    void RemoveViewPass(ViewPass& pass) { std::erase(_viewPasses, &pass); }

    void BeginFrame(IVec2 drawableSize);
    /// `lights`: the first live directional one is the sun; the others fill the quality level's lamp
    /// slots in the order given, so the caller puts first those that light most of what is in view.
    void DrawView(const CameraView& camera, const DrawList& list, std::span<const LightData> lights);
    void EndFrame();
    /// Draws a list into the window without shadows, sky or fog, e.g. a canvas.
    void DrawOverlay(const CameraView& camera, const DrawList& list);

    /// The window's pixels as last drawn; empty with the do-nothing device.
    RenderImage ReadFrame();
    const FrameStats& LastFrame() const { return _last; }
    IVec2 SceneSize() const { return _postChain.SceneSize(); }

private:
    void Shadows(const CameraView& camera, const DrawList& list, const LightData* sun);
    void DrawBatches(const ViewDraws& draws, size_t from, size_t to, const GpuProgram* caster);
    /// What the view passes will draw in this view, farthest first.
    void CollectInView(const CameraView& camera, IVec2 surface);
    /// The view's transparent batches back to front, with the view passes' things in their places.
    void DrawTransparent();
    void Sky();
    FrameUniforms Uniforms(const CameraView& camera, IVec2 surface, const LightData* sun) const;
    /// The view's lamps: the first point and spot lights of `lights` that fit the level's slots.
    void ChooseLamps(std::span<const LightData> lights);
    /// Gives a program the lamps of a batch (bit i: the view's lamp i).
    void SetLamps(const GpuProgram& program, uint32_t lamps);
    void Upload(const FrameUniforms& uniforms);

    std::unique_ptr<RenderDevice> _device;
    GpuResources _resources;
    PostChain _postChain;
    std::unique_ptr<ShadowMap> _shadows;
    QualityLevel _quality;
    RenderEnvironment _environment;
    PostSettings _post;
    std::vector<FullScreenPass> _passes;
    std::shared_ptr<Material> _sky, _caster;
    ViewDraws _draws;
    std::vector<ViewPass*> _viewPasses;
    struct InView {
        float distance;
        ViewPass* pass;
        size_t index;
    };
    std::vector<InView> _inView;    ///< The view passes' things, farthest first.
    std::vector<float> _distances;  ///< Of the view passes' things, in the order collected.
    struct LampValues {
        Vec4 position, color, spot;  ///< As the shaders read them.
    };
    std::vector<LightData> _lamps;
    std::vector<LampValues> _lampValues;  ///< Of `_lamps`, in the same order.
    DeviceHandle _shadowTexture = 0;
    DeviceHandle _keptShadow = 0;  ///< The finished shadow map of the last view that drew one.
    uint64_t _movingHash = 0;      ///< The moving casters it was drawn with.
    IVec2 _drawable{};
    float _time = 0;
    bool _firstView = true;
    FrameStats _frame, _last;
};
