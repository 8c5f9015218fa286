// The OpenGL ES 3.0 back end. It needs the context current on the calling thread.
#pragma once

#include "engine/render/render_device.h"

#include <memory>

// Resources live in the maps of `Objects` and callers see only handles. Most calls look a handle
// up with `at`, which throws on an unknown one, while the Destroy methods ignore it. `_state`
// mirrors the context's blend, cull and depth settings, so code that changes these without
// ApplyState makes a later SetState skip work that is needed.
class GlRenderDevice final : public RenderDevice {
public:
    GlRenderDevice();
    ~GlRenderDevice() override;

    std::string Describe() const override;
    bool Draws() const override { return true; }
    DeviceHandle CreateMesh() override;
    void UploadMesh(DeviceHandle handle, const MeshUpload& upload) override;
    void DestroyMesh(DeviceHandle handle) override;
    DeviceHandle CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) override;
    void DestroyTexture(DeviceHandle handle) override;
    // Returns 0 on failure with the reason in `log`; on success `log` is left as it was.
    DeviceHandle CreateProgram(const std::string& vertex, const std::string& fragment, std::string& log) override;
    int UniformLocation(DeviceHandle handle, const std::string& name) override;
    void DestroyProgram(DeviceHandle handle) override;
    DeviceHandle CreateTarget(const TargetDesc& desc) override;
    // The texture belongs to the target and is destroyed with it.
    DeviceHandle TargetTexture(DeviceHandle target) override;
    void DestroyTarget(DeviceHandle handle) override;
    void BindTarget(DeviceHandle handle, const PixelRect& viewport) override;
    void Clear(const Color* color, bool depth) override;
    void Resolve(DeviceHandle handle) override;
    void CopyDepth(DeviceHandle from, DeviceHandle to) override;
    void SetFrameUniforms(std::span<const uint8_t> bytes) override;
    void SetState(const RenderState& state) override;
    void UseProgram(DeviceHandle program) override;
    void SetFloat(int location, float value) override;
    void SetVector(int location, const Vec4& value) override;
    void SetVectors(int location, std::span<const Vec4> values) override;
    void SetMatrix(int location, const Mat4& value) override;
    void SetTexture(int unit, int location, DeviceHandle texture) override;
    // Replaces the instances of the previous call; the `firstInstance` of DrawMesh counts into
    // them.
    void SetInstances(std::span<const InstanceData> instances) override;
    void DrawMesh(DeviceHandle handle, uint32_t firstIndex, uint32_t indexCount, uint32_t firstInstance,
                  uint32_t instanceCount) override;
    void DrawFullScreen() override;
    std::vector<uint8_t> ReadPixels(const PixelRect& rect) override;
    // Returns the counts gathered since the previous call and starts again from zero.
    DeviceStats TakeStats() override { return std::exchange(_stats, {}); }

    /// Triangles between flushes on a software rasteriser: enough to keep its threads busy while this one
    /// sets up more, few enough that they start early.
    static constexpr int64_t FlushTriangles = 20000;

private:
    // Defined in gl_objects.h, so the destructor must be defined in a source file that includes
    // it.
    struct Objects;
    void DrawInstances(uint32_t indexCount, uint32_t indexType, size_t indexOffset, uint32_t firstInstance,
                       uint32_t instanceCount);
    // `force` sets every field, even those that equal `_state`.
    void ApplyState(const RenderState& state, bool force);

    std::unique_ptr<Objects> _objects;
    // The state last applied; Clear puts it back after opening the write masks.
    RenderState _state;
    DeviceStats _stats;
};
