// Programs, targets, state and draws of the OpenGL ES back end.
#include "engine/core/log.h"
#include "engine/render/gl_objects.h"
#include "engine/render/gl_render_device.h"

#include <GLES3/gl3.h>

namespace {
// The reported length includes the closing null, and the string is at least one character so that
// there is room to write. A log of "bad" and a newline reports 5 and is trimmed to "bad".
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// On success the caller owns the shader and `log` is untouched. On failure the shader is deleted,
// `log` is replaced and 0 is returned.
GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    log = fmt::format("{} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

// Zero samples give ordinary single-sampled storage. The caller owns the buffer.
GLuint Renderbuffer(GLenum format, IVec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return buffer;
}
}  // namespace

// OpenGL ignores the name 0 in these calls, so the parts a target was made without need no check.
void DeleteTarget(const GlTarget& target) {
    const GLuint framebuffers[] = {target.framebuffer, target.multisampled};
    glDeleteFramebuffers(2, framebuffers);
    const GLuint renderbuffers[] = {target.depth, target.multisampledColor, target.multisampledDepth};
    glDeleteRenderbuffers(3, renderbuffers);
}

DeviceHandle GlRenderDevice::CreateProgram(const std::string& vertex, const std::string& fragment, std::string& log) {
    const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertex, log);
    // Skipped when the vertex stage failed, so `log` keeps that stage's message.
    const GLuint fragmentShader = vertexShader ? Compile(GL_FRAGMENT_SHADER, fragment, log) : 0;
    if (!fragmentShader) {
        // Does nothing for 0, so this also covers a vertex stage that failed.
        glDeleteShader(vertexShader);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does, so no shader
    // has to be tracked after linking.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    // Binding point 0 is where SetFrameUniforms puts the shared buffer. A program that does not
    // use the block has no index for it and is left alone.
    if (const GLuint block = glGetUniformBlockIndex(program, "FrameBlock"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, 0);
    const DeviceHandle handle = ++_objects->next;
    _objects->programs[handle] = {program, {}};
    return handle;
}

// Asks the driver once per name and keeps the answer, including the -1 of a uniform the program
// lacks. The setters may be given that -1, since OpenGL ignores it.
int GlRenderDevice::UniformLocation(DeviceHandle handle, const std::string& name) {
    GlProgram& program = _objects->programs.at(handle);
    const auto found = program.locations.find(name);
    if (found != program.locations.end()) return found->second;
    return program.locations[name] = glGetUniformLocation(program.id, name.c_str());
}

void GlRenderDevice::DestroyProgram(DeviceHandle handle) {
    const auto found = _objects->programs.find(handle);
    if (found == _objects->programs.end()) return;
    glDeleteProgram(found->second.id);
    _objects->programs.erase(found);
}

// A colour target gets a texture and a depth-stencil buffer; a depth target has only its texture.
// With more than one sample a colour target also gets a second framebuffer: drawing goes there,
// and Resolve brings the result into the texture. Whatever target was bound before, the default
// framebuffer is bound afterwards.
DeviceHandle GlRenderDevice::CreateTarget(const TargetDesc& desc) {
    GlTarget target;
    target.size = desc.size;
    TextureDesc texture{desc.size,  desc.color ? TextureFormat::Rgba8 : TextureFormat::Depth, false, true, false,
                        !desc.color};
    // The texture takes a handle of its own before the target does: on a new device the first
    // target's texture is 1 and the target 2.
    target.texture = CreateTexture(texture, {});
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const GLuint glTexture = _objects->textures.at(target.texture);
    if (desc.color) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glTexture, 0);
        target.depth = Renderbuffer(GL_DEPTH24_STENCIL8, desc.size, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, glTexture, 0);
        const GLenum none = GL_NONE;
        // There is no colour attachment to write to. The setting is stored in the framebuffer, so
        // making it once is enough.
        glDrawBuffers(1, &none);
    }
    if (desc.samples > 1 && desc.color) {
        glGenFramebuffers(1, &target.multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, target.multisampled);
        target.multisampledColor = Renderbuffer(GL_RGBA8, desc.size, desc.samples);
        target.multisampledDepth = Renderbuffer(GL_DEPTH24_STENCIL8, desc.size, desc.samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.multisampledColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target.multisampledDepth);
    }
    // An incomplete target is logged, but its handle is still returned.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("A drawing target of {} x {} pixels is incomplete", desc.size.x, desc.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _objects->boundTarget = 0;
    const DeviceHandle handle = ++_objects->next;
    _objects->targets[handle] = target;
    return handle;
}

// The texture is single-sampled: for a multisampled target it holds the drawing only after
// Resolve.
DeviceHandle GlRenderDevice::TargetTexture(DeviceHandle target) { return _objects->targets.at(target).texture; }

void GlRenderDevice::DestroyTarget(DeviceHandle handle) {
    const auto found = _objects->targets.find(handle);
    if (found == _objects->targets.end()) return;
    // The entry is erased last, because its texture handle is still needed.
    DeleteTarget(found->second);
    DestroyTexture(found->second.texture);
    _objects->targets.erase(found);
}

// Handle 0 is the default framebuffer. A multisampled target is bound through its multisampled
// framebuffer, so what is drawn needs a Resolve before its texture is read.
void GlRenderDevice::BindTarget(DeviceHandle handle, const PixelRect& viewport) {
    GLuint framebuffer = 0;
    if (handle) {
        const GlTarget& target = _objects->targets.at(handle);
        framebuffer = target.multisampled ? target.multisampled : target.framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _objects->unflushed = 0;  // Changing targets sends the work so far.
    _objects->boundTarget = handle;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Clear uses this rectangle to stay within the viewport, which by itself does not limit
    // glClear.
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

// A null colour keeps the colour buffer; `depth` clears stencil as well.
void GlRenderDevice::Clear(const Color* color, bool depth) {
    GLbitfield mask = 0;
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
        // The write masks limit glClear too: after a state with colour or depth writes off, the
        // clear would otherwise leave that buffer unchanged.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glEnable(GL_SCISSOR_TEST);
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
    // Restores the masks opened above, which `_state` does not know about.
    ApplyState(_state, true);
}

// Averages the samples of the colour buffer into the target's texture; depth is not copied. A
// target without multisampling is already in its texture and returns early, keeping the current
// binding. Otherwise the default framebuffer is left bound, so further drawing into a target needs
// BindTarget first.
void GlRenderDevice::Resolve(DeviceHandle handle) {
    const GlTarget& target = _objects->targets.at(handle);
    if (!target.multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, target.size.x, target.size.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _objects->boundTarget = 0;
}

// Copies between the single-sampled framebuffers, so depth drawn into a multisampled target is not
// what it reads. OpenGL demands equal depth formats and nearest filtering for this, so both
// targets must be of the same kind. The scissor test would crop the copy, but Clear leaves it off.
// Rebind a target before drawing again.
void GlRenderDevice::CopyDepth(DeviceHandle from, DeviceHandle to) {
    const GlTarget& source = _objects->targets.at(from);
    const GlTarget& destination = _objects->targets.at(to);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer);
    glBlitFramebuffer(0, 0, source.size.x, source.size.y, 0, 0, destination.size.x, destination.size.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _objects->boundTarget = 0;
}

void GlRenderDevice::SetFrameUniforms(std::span<const uint8_t> bytes) {
    glBindBuffer(GL_UNIFORM_BUFFER, _objects->frameBuffer);
    // Giving the buffer new storage each time lets draws already issued keep reading the old
    // contents, so several views can be set up in one frame.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _objects->frameBuffer);
}

void GlRenderDevice::SetState(const RenderState& state) {
    if (state == _state) return;
    ApplyState(state, false);
}

// Skips unchanged blend, cull and depth-test settings unless forced; the remaining ones are set on
// every call. It records the state last, because the comparisons need the previous one.
void GlRenderDevice::ApplyState(const RenderState& state, bool force) {
    if (force || state.blend != _state.blend) {
        if (state.blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Colour is weighted by source alpha, and additive blending keeps the whole
            // destination. Alpha has its own factors so that it builds up as coverage: 0.5 over
            // 0.5 gives 0.5 + 0.5 x 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                                GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    if (force || state.cull != _state.cull) {
        state.cull == CullMode::Off ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    // With the test off OpenGL writes no depth either, whatever `depthWrite` says.
    if (force || state.depthTest != _state.depthTest)
        state.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Equality passes, so the same surface can be drawn again at the same depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    const GLboolean color = state.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    if (state.depthBias != 0) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // One value serves as both the slope factor and the constant offset; positive values push
        // surfaces away from the eye.
        glPolygonOffset(state.depthBias, state.depthBias);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    _state = state;
}

// The uniform setters below act on the program in use, so this comes before them, and locations
// must come from the same program.
void GlRenderDevice::UseProgram(DeviceHandle program) { glUseProgram(_objects->programs.at(program).id); }
void GlRenderDevice::SetFloat(int location, float value) { glUniform1f(location, value); }
void GlRenderDevice::SetVector(int location, const Vec4& value) { glUniform4fv(location, 1, &value.x); }
void GlRenderDevice::SetVectors(int location, std::span<const Vec4> values) {
    // An empty span has no first element to take the address of.
    if (!values.empty()) glUniform4fv(location, static_cast<GLsizei>(values.size()), &values[0].x);
}
void GlRenderDevice::SetMatrix(int location, const Mat4& value) {
    // GLM and OpenGL both store columns first, so nothing is transposed.
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0][0]);
}

// Unit 15 is the one CreateTexture binds to, so a texture bound there is lost at the next
// creation. An unknown handle, 0 included, throws.
void GlRenderDevice::SetTexture(int unit, int location, DeviceHandle texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _objects->textures.at(texture));
    glUniform1i(location, unit);
}

void GlRenderDevice::SetInstances(std::span<const InstanceData> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, _objects->instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

// Draws from the instances of the last SetInstances, so that call must come first. A draw without
// indices or instances does nothing and is not counted.
void GlRenderDevice::DrawMesh(DeviceHandle handle, uint32_t firstIndex, uint32_t indexCount, uint32_t firstInstance,
                              uint32_t instanceCount) {
    if (indexCount == 0 || instanceCount == 0) return;
    const GlMesh& mesh = _objects->meshes.at(handle);
    glBindVertexArray(mesh.vao);
    // DrawInstances sets attribute pointers, and each pointer takes the array buffer bound at that
    // moment.
    glBindBuffer(GL_ARRAY_BUFFER, _objects->instanceBuffer);
    const size_t offset = static_cast<size_t>(firstIndex) * mesh.indexSize;
    // At least 1, so that fewer than three indices cannot cause a division by zero below.
    const int64_t triangles = std::max<int64_t>(indexCount / 3, 1);
    const int64_t budget = _objects->flushTriangles;
    // On a software rasteriser a large instanced draw goes in pieces, with a flush after each full one.
    const auto piece = static_cast<uint32_t>(budget > 0 ? (budget + triangles - 1) / triangles : instanceCount);
    // With a budget of 20000 and 300 triangles per instance, a piece is 20299 / 300 = 67
    // instances, or 20100 triangles. Starting from nothing unflushed, 150 instances go as 67, 67
    // and 16: the first two are flushed, and the last 4800 triangles count towards the next draw.
    // Without a budget the loop runs once.
    for (uint32_t done = 0; done < instanceCount; done += piece) {
        const uint32_t count = std::min(piece, instanceCount - done);
        DrawInstances(indexCount, mesh.indexType, offset, firstInstance + done, count);
        _objects->unflushed += triangles * count;
        if (budget > 0 && _objects->unflushed >= budget) glFlush(), _objects->unflushed = 0;
    }
    // Counted once per call, however many pieces the draw was split into.
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int64_t>(indexCount / 3) * instanceCount;
    _stats.instances += instanceCount;
}

void GlRenderDevice::DrawInstances(uint32_t indexCount, uint32_t indexType, size_t indexOffset, uint32_t firstInstance,
                                   uint32_t instanceCount) {
    // OpenGL ES 3.0 has no base instance: the instance streams are pointed at the draw's first one.
    const size_t base = firstInstance * sizeof(InstanceData);
    // An instance holds its matrix first and its vector after it. At 80 bytes each, instance 10
    // starts at 800, its third column lies at 832 and its vector at 864.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(InstanceWorld + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
    glVertexAttribPointer(InstanceVector, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + sizeof(Mat4)));
    // The offset is in bytes, into the index buffer that the mesh's vertex array remembers.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType,
                            reinterpret_cast<const void*>(indexOffset), static_cast<GLsizei>(instanceCount));
}

// Supplies no vertex data: the program in use must place the three corners itself, from
// gl_VertexID. The empty vertex array keeps the last mesh's streams out of it. The call adds to
// the draw count but not to the triangles.
void GlRenderDevice::DrawFullScreen() {
    glBindVertexArray(_objects->emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
}

// Reads the framebuffer now bound, which must be single-sampled, as RGBA bytes with the bottom row
// first. A 10 x 5 rectangle gives 200 bytes.
std::vector<uint8_t> GlRenderDevice::ReadPixels(const PixelRect& rect) {
    std::vector<uint8_t> pixels(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
