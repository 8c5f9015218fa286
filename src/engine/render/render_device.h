// The one place where drawing meets the graphics API: a small set of calls that an OpenGL ES 3 back end
// carries out, and a do-nothing back end counts for tests.
#pragma once

#include "engine/core/math.h"
#include "engine/render/camera_view.h"
#include "engine/render/shader.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// A device object; 0 is none.
using DeviceHandle = uint32_t;

/// Vertex data for upload. Empty streams are left out and read as defaults by shaders: normal up,
/// colour white, texture coordinates and tangents zero.
struct MeshUpload {
    std::span<const Vec3> positions, normals;
    std::span<const Vec2> uv0;
    std::span<const Vec4> uv1, colors, tangents;
    std::span<const uint32_t> indices;
    bool dynamic = false;
};

/// One copy of a mesh in an instanced draw: its world matrix and a free vector (a tint, or a scalar
/// in x) that shaders read as i_Data.
struct InstanceData {
    Mat4 world{1};
    Vec4 data{1};
};

enum class TextureFormat { Rgba8, Srgba8, Depth };

struct TextureDesc {
    IVec2 size{1, 1};
    TextureFormat format = TextureFormat::Rgba8;
    bool mipmaps = false;
    bool linearFilter = true;
    bool repeat = true;
    bool depthCompare = false;  ///< A depth texture sampled as a shadow map.
};

/// A surface to draw into: a colour texture and a depth buffer, or a depth texture alone for shadows.
struct TargetDesc {
    IVec2 size{1, 1};
    bool color = true;
    bool depthTexture = false;  ///< Depth as a sampled texture (shadow maps) rather than a buffer.
    int samples = 1;            ///< Above 1: drawn multisampled and resolved into the texture.
};

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;
    float depthBias = 0;  ///< Slope-scaled offset for shadow casters.
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

/// What a frame cost the device.
struct DeviceStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int64_t instances = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    /// The API and renderer, for the log: e.g. "OpenGL ES 3.2 Mesa (llvmpipe)".
    virtual std::string Describe() const = 0;
    /// False for the do-nothing device: nothing is drawn and nothing can be read back.
    virtual bool Draws() const = 0;

    virtual DeviceHandle CreateMesh() = 0;
    virtual void UploadMesh(DeviceHandle mesh, const MeshUpload& upload) = 0;
    virtual void DestroyMesh(DeviceHandle mesh) = 0;

    /// `pixels` holds 8-bit RGBA rows from the bottom, or nothing for a texture drawn into.
    virtual DeviceHandle CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) = 0;
    virtual void DestroyTexture(DeviceHandle texture) = 0;

    /// A linked program, or 0 with the compiler's messages in `log`.
    virtual DeviceHandle CreateProgram(const std::string& vertex, const std::string& fragment, std::string& log) = 0;
    /// The location of a uniform, or -1 when the program does not use it.
    virtual int UniformLocation(DeviceHandle program, const std::string& name) = 0;
    virtual void DestroyProgram(DeviceHandle program) = 0;

    virtual DeviceHandle CreateTarget(const TargetDesc& desc) = 0;
    /// The texture that holds what was drawn into a target: its colour, or its depth for a shadow target.
    virtual DeviceHandle TargetTexture(DeviceHandle target) = 0;
    virtual void DestroyTarget(DeviceHandle target) = 0;

    /// Draws into a target (0: the window) within a rectangle of its pixels.
    virtual void BindTarget(DeviceHandle target, const PixelRect& viewport) = 0;
    virtual void Clear(const Color* color, bool depth) = 0;
    /// Makes a multisampled target's texture hold what was drawn into it.
    virtual void Resolve(DeviceHandle target) = 0;
    /// Copies the depth of one target into another of the same size.
    virtual void CopyDepth(DeviceHandle from, DeviceHandle to) = 0;

    /// The block of uniforms that every program shares for a view (binding 0, "FrameBlock").
    virtual void SetFrameUniforms(std::span<const uint8_t> bytes) = 0;
    virtual void SetState(const RenderState& state) = 0;
    virtual void UseProgram(DeviceHandle program) = 0;
    virtual void SetFloat(int location, float value) = 0;
    virtual void SetVector(int location, const Vec4& value) = 0;
    /// An array of vectors from its first element's location.
    virtual void SetVectors(int location, std::span<const Vec4> values) = 0;
    virtual void SetMatrix(int location, const Mat4& value) = 0;
    virtual void SetTexture(int unit, int location, DeviceHandle texture) = 0;
    /// The instance data of the draws that follow; `DrawMesh` picks a range of it.
    virtual void SetInstances(std::span<const InstanceData> instances) = 0;
    /// Draws `indexCount` indices from `firstIndex` of a mesh for `instanceCount` instances starting at
    /// `firstInstance` of the instance data.
    virtual void DrawMesh(DeviceHandle mesh, uint32_t firstIndex, uint32_t indexCount, uint32_t firstInstance,
                          uint32_t instanceCount) = 0;
    /// One triangle that covers the viewport, for sky and screen passes.
    virtual void DrawFullScreen() = 0;
    /// 8-bit RGBA of the bound target's rectangle, rows from the bottom.
    virtual std::vector<uint8_t> ReadPixels(const PixelRect& rect) = 0;

    /// Counts since the last call.
    virtual DeviceStats TakeStats() = 0;
};
