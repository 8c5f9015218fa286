/*
 * Sets up the OpenGL objects and state that live as long as the device, and creates, fills and
 * deletes its meshes and textures. Callers hold handles from one counter that every kind of
 * resource shares; it starts at 1, so 0 can mean none. UploadMesh records a mesh's vertex layout
 * in its vertex array, and the constant attribute values set in the constructor stand in for
 * streams the mesh lacks. The instance attributes are only enabled there; their pointers are set
 * at each draw.
 */
#include "engine/render/gl_render_device.h"

#include "engine/core/log.h"
#include "engine/render/gl_objects.h"

#include <GLES3/gl3.h>

namespace {
/// The texture unit that uploads bind to, so that making a texture never disturbs one bound for drawing.
constexpr GLenum UploadUnit = GL_TEXTURE0 + 15;

template <typename T>
size_t Bytes(std::span<const T> data) {
    return data.size() * sizeof(T);
}
}  // namespace

GlRenderDevice::GlRenderDevice() : _objects(std::make_unique<Objects>()) {
    glGenBuffers(1, &_objects->frameBuffer);
    glGenBuffers(1, &_objects->instanceBuffer);
    glGenVertexArrays(1, &_objects->emptyVao);
    // Streams a mesh lacks read these constant values.
    glVertexAttrib4f(Normal, 0, 1, 0, 0);
    glVertexAttrib4f(Uv0, 0, 0, 0, 0);
    glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
    glVertexAttrib4f(Tangent, 1, 0, 0, 1);
    glVertexAttrib4f(Uv1, 0, 0, 0, 0);
    // Clockwise triangles are front faces, the reverse of OpenGL's default; the cull modes in
    // ApplyState depend on this.
    glFrontFace(GL_CW);
    // Forced, because nothing has yet brought the context in line with _state, and an unforced
    // call would skip the fields that look unchanged.
    ApplyState(_state, true);
    // Mesa's software rasteriser sets up every triangle of a pass on this thread and shades pixels on its
    // own threads only when the pass is flushed: flushing every so many triangles lets them shade while
    // this thread sets up the rest. A GPU needs no help, and a tiled one would pay for each flush.
    const GLubyte* renderer = glGetString(GL_RENDERER);
    // glGetString may return null, from which a string_view must not be built.
    if (renderer &&
        std::string_view(reinterpret_cast<const char*>(renderer)).find("llvmpipe") != std::string_view::npos)
        _objects->flushTriangles = FlushTriangles;
}

GlRenderDevice::~GlRenderDevice() {
    for (auto& [handle, mesh] : _objects->meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    // DeleteTarget leaves a target's texture alone, since it also stands in the texture map and
    // goes with the loop over textures below.
    for (auto& [handle, target] : _objects->targets) DeleteTarget(target);
    for (auto& [handle, program] : _objects->programs) glDeleteProgram(program.id);
    for (auto& [handle, texture] : _objects->textures) glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &_objects->frameBuffer);
    glDeleteBuffers(1, &_objects->instanceBuffer);
    glDeleteVertexArrays(1, &_objects->emptyVao);
}

std::string GlRenderDevice::Describe() const {
    const auto text = [](GLenum name) {
        const GLubyte* value = glGetString(name);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    return fmt::format("{} ({})", text(GL_VERSION), text(GL_RENDERER));
}

DeviceHandle GlRenderDevice::CreateMesh() {
    GlMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    const DeviceHandle handle = ++_objects->next;
    _objects->meshes[handle] = mesh;
    return handle;
}

// Replaces all of a mesh's contents and may be called again on the same handle; an unknown handle
// throws. The streams lie one after another in a single buffer, not interleaved. With 4 vertices
// that have only positions and uv0, positions take bytes 0 to 47, uv0 starts at 48, and the buffer
// holds 80.
void GlRenderDevice::UploadMesh(DeviceHandle handle, const MeshUpload& upload) {
    GlMesh& mesh = _objects->meshes.at(handle);
    const GLenum usage = upload.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    struct Stream {
        Attribute attribute;
        const void* data;
        size_t bytes;
        GLint components;
    };
    const Stream streams[] = {
        {Position, upload.positions.data(), Bytes(upload.positions), 3},
        {Normal, upload.normals.data(), Bytes(upload.normals), 3},
        {Uv0, upload.uv0.data(), Bytes(upload.uv0), 2},
        {VertexColor, upload.colors.data(), Bytes(upload.colors), 4},
        {Tangent, upload.tangents.data(), Bytes(upload.tangents), 4},
        {Uv1, upload.uv1.data(), Bytes(upload.uv1), 4},
    };
    size_t total = 0;
    for (const Stream& stream : streams) total += stream.bytes;
    // Bound before the rest, because the vertex array records the attribute pointers and the index
    // buffer set while it is bound.
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    // Null data only reserves the storage; each stream is then copied into its own part.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, usage);
    size_t offset = 0;
    for (const Stream& stream : streams) {
        if (stream.bytes == 0) {
            // An earlier upload may have enabled this stream, and the vertex array remembers that.
            // Disabled, the attribute reads the constant value from the constructor.
            glDisableVertexAttribArray(stream.attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(stream.bytes),
                        stream.data);
        glEnableVertexAttribArray(stream.attribute);
        glVertexAttribPointer(stream.attribute, stream.components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        offset += stream.bytes;
    }
    // Small meshes take 16-bit indices: half the index traffic.
    const bool small = upload.positions.size() <= 65535;
    // DrawMesh needs both values: the type for the draw call, the size to turn a first index into
    // a byte offset.
    mesh.indexType = small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    mesh.indexSize = small ? 2 : 4;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    if (small) {
        const std::vector<uint16_t> narrow(upload.indices.begin(), upload.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2), narrow.data(), usage);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Bytes(upload.indices)), upload.indices.data(),
                     usage);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _objects->instanceBuffer);
    // Locations 6 to 9 take the four columns of the world matrix and 10 the instance vector; a
    // divisor of 1 advances them once per instance, not per vertex.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(InstanceWorld + i);
        glVertexAttribDivisor(InstanceWorld + i, 1);
    }
    // Unbound so that a later index buffer binding does not change this mesh's vertex array.
    glBindVertexArray(0);
}

// An unknown or already destroyed handle is ignored, unlike in UploadMesh.
void GlRenderDevice::DestroyMesh(DeviceHandle handle) {
    const auto found = _objects->meshes.find(handle);
    if (found == _objects->meshes.end()) return;
    glDeleteVertexArrays(1, &found->second.vao);
    glDeleteBuffers(1, &found->second.vertices);
    glDeleteBuffers(1, &found->second.indices);
    _objects->meshes.erase(found);
}

// Empty `pixels` reserve storage with undefined contents, which is how CreateTarget gets a surface
// to draw into. Otherwise a colour texture needs width x height x 4 bytes, because OpenGL reads
// that many without knowing the span's size.
DeviceHandle GlRenderDevice::CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(UploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool depth = desc.format == TextureFormat::Depth;
    // With the sRGB format the sampler converts colours to linear before it filters them; Rgba8
    // values arrive as stored.
    const GLint internal = depth                                  ? GL_DEPTH_COMPONENT24
                           : desc.format == TextureFormat::Srgba8 ? GL_SRGB8_ALPHA8
                                                                  : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, desc.size.x, desc.size.y, 0, depth ? GL_DEPTH_COMPONENT : GL_RGBA,
                 depth ? GL_UNSIGNED_INT : GL_UNSIGNED_BYTE, pixels.empty() ? nullptr : pixels.data());
    const GLint filter = desc.linearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only the minifying filter has mipmap variants, so magnifying takes the plain one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    desc.mipmaps ? (desc.linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : filter);
    const GLint wrap = desc.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A shadow sampler then returns the result of comparing its reference depth with the stored
    // depth, passing when it is less or equal, instead of the depth itself.
    if (desc.depthCompare) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    // The smaller levels are computed from level 0, so this must follow its upload.
    if (desc.mipmaps && !pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    const DeviceHandle handle = ++_objects->next;
    _objects->textures[handle] = texture;
    return handle;
}

void GlRenderDevice::DestroyTexture(DeviceHandle handle) {
    const auto found = _objects->textures.find(handle);
    if (found == _objects->textures.end()) return;
    glDeleteTextures(1, &found->second);
    _objects->textures.erase(found);
}
