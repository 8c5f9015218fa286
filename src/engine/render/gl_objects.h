// The OpenGL objects behind the handles of the OpenGL ES back end, shared by its two source files. Their
// names are OpenGL names (GLuint); the OpenGL header stays in the source files.
#pragma once

#include "engine/render/gl_render_device.h"

#include <map>
#include <string>

/// Attribute locations that every shader's vertex stage declares (shaders/Marvolk/Common.glsl).
enum Attribute : uint32_t { Position, Normal, Uv0, VertexColor, Tangent, Uv1, InstanceWorld = 6, InstanceVector = 10 };

struct GlMesh {
    uint32_t vao = 0, vertices = 0, indices = 0;
    uint32_t indexType = 0;  ///< GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
    uint32_t indexSize = 4;
};

struct GlTarget {
    uint32_t framebuffer = 0, depth = 0;
    uint32_t multisampled = 0, multisampledColor = 0, multisampledDepth = 0;
    DeviceHandle texture = 0;  ///< In the texture map: colour, or depth for a shadow target.
    IVec2 size{};
};

struct GlProgram {
    uint32_t id = 0;
    std::map<std::string, int> locations;
};

struct GlRenderDevice::Objects {
    DeviceHandle next = 0;
    std::map<DeviceHandle, GlMesh> meshes;
    std::map<DeviceHandle, uint32_t> textures;
    std::map<DeviceHandle, GlProgram> programs;
    std::map<DeviceHandle, GlTarget> targets;
    uint32_t frameBuffer = 0, instanceBuffer = 0, emptyVao = 0;
    DeviceHandle boundTarget = 0;
    /// Triangles a software rasteriser is given before its work so far is sent to its threads; 0 on a GPU.
    int64_t flushTriangles = 0;
    int64_t unflushed = 0;
};

/// Deletes the framebuffers and render buffers of a target; its texture is deleted with the others.
void DeleteTarget(const GlTarget& target);
