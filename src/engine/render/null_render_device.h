// The device of headless runs: accepts everything, draws nothing, and counts what it was asked.
#pragma once

#include "engine/render/render_device.h"

class NullRenderDevice final : public RenderDevice {
public:
    /// One draw as it was asked for, so that tests can see how a frame was batched.
    struct DrawRecord {
        DeviceHandle program, mesh;
        uint32_t firstIndex, indexCount, firstInstance, instanceCount;
    };

    std::string Describe() const override { return "no drawing"; }
    bool Draws() const override { return false; }
    DeviceHandle CreateMesh() override { return ++_next; }
    void UploadMesh(DeviceHandle, const MeshUpload&) override {}
    void DestroyMesh(DeviceHandle) override {}
    DeviceHandle CreateTexture(const TextureDesc&, std::span<const uint8_t>) override { return ++_next; }
    void DestroyTexture(DeviceHandle) override {}
    DeviceHandle CreateProgram(const std::string&, const std::string&, std::string&) override { return ++_next; }
    int UniformLocation(DeviceHandle, const std::string&) override { return 0; }
    void DestroyProgram(DeviceHandle) override {}
    DeviceHandle CreateTarget(const TargetDesc&) override { return ++_next; }
    DeviceHandle TargetTexture(DeviceHandle target) override { return target; }
    void DestroyTarget(DeviceHandle) override {}
    void BindTarget(DeviceHandle, const PixelRect&) override {}
    void Clear(const Color*, bool) override {}
    void Resolve(DeviceHandle) override {}
    void CopyDepth(DeviceHandle, DeviceHandle) override {}
    void SetFrameUniforms(std::span<const uint8_t>) override {}
    void SetState(const RenderState&) override {}
    void UseProgram(DeviceHandle program) override { _program = program; }
    void SetFloat(int, float) override {}
    void SetVector(int, const Vec4&) override {}
    void SetVectors(int, std::span<const Vec4>) override {}
    void SetMatrix(int, const Mat4&) override {}
    void SetTexture(int, int, DeviceHandle) override {}
    void SetInstances(std::span<const InstanceData>) override {}
    void DrawMesh(DeviceHandle mesh, uint32_t firstIndex, uint32_t indexCount, uint32_t firstInstance,
                  uint32_t instanceCount) override;
    void DrawFullScreen() override { ++_stats.drawCalls; }
    std::vector<uint8_t> ReadPixels(const PixelRect& rect) override;
    /// Also ends the frame's records: they become `Records`, and the draws that follow start anew.
    DeviceStats TakeStats() override;

    /// The mesh draws of the last frame whose counts were taken. A headless run draws every frame for as
    /// long as it runs, so only one frame's draws are kept.
    const std::vector<DrawRecord>& Records() const { return _records; }

private:
    DeviceHandle _next = 0, _program = 0;
    DeviceStats _stats;
    std::vector<DrawRecord> _records, _drawing;
};
