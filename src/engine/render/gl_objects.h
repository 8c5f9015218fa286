// The OpenGL objects behind the handles of the OpenGL ES back end, shared by its two source files.
#pragma once

#include "engine/render/gl_render_device.h"

#include <GLES3/gl3.h>

#include <map>
#include <string>

/// Attribute locations that every shader's vertex stage declares (shaders/Marvolk/Common.glsl).
enum Attribute : GLuint { Position, Normal, Uv0, VertexColor, Tangent, Uv1, InstanceWorld = 6, InstanceVector = 10 };

/// The texture unit that uploads bind to, so that making a texture never disturbs one bound for drawing.
inline constexpr GLenum UploadUnit = GL_TEXTURE0 + 15;

struct GlMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    uint32_t indexSize = 4;
};

struct GlTarget {
    GLuint framebuffer = 0, depth = 0;
    GLuint multisampled = 0, multisampledColor = 0, multisampledDepth = 0;
    DeviceHandle texture = 0;  ///< In the texture map: colour, or depth for a shadow target.
    IVec2 size{};
};

struct GlProgram {
    GLuint id = 0;
    std::map<std::string, int> locations;
};

struct GlRenderDevice::Objects {
    DeviceHandle next = 0;
    std::map<DeviceHandle, GlMesh> meshes;
    std::map<DeviceHandle, GLuint> textures;
    std::map<DeviceHandle, GlProgram> programs;
    std::map<DeviceHandle, GlTarget> targets;
    GLuint frameBuffer = 0, instanceBuffer = 0, emptyVao = 0;
    DeviceHandle boundTarget = 0;
};

/// Deletes the framebuffers and render buffers of a target; its texture is deleted with the others.
void DeleteTarget(const GlTarget& target);
