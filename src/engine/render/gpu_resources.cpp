#include "engine/render/gpu_resources.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/resource_ids.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

GpuResources::~GpuResources() {
    for (auto& [id, mesh] : _meshes) _device.DestroyMesh(mesh.handle);
    for (auto& [id, texture] : _textures) _device.DestroyTexture(texture.handle);
    for (auto& [id, entry] : _programs)
        if (entry.program.program) _device.DestroyProgram(entry.program.program);
}

namespace {
/// A stage's source with `defines` after its first line, the version line, which must stay first.
std::string WithDefines(const std::string& source, const std::string& defines) {
    if (defines.empty()) return source;
    const size_t line = source.find('\n');
    if (line == std::string::npos) return source + "\n" + defines;
    return source.substr(0, line + 1) + defines + source.substr(line + 1);
}
}  // namespace

DeviceHandle GpuResources::MeshHandle(const Mesh& mesh) {
    Versioned& entry = _meshes[mesh.Id()];
    if (!entry.handle) entry.handle = _device.CreateMesh();
    if (entry.version != mesh.Version()) {
        std::vector<uint32_t> indices;
        indices.reserve(mesh.IndexCount());
        for (int i = 0; i < mesh.SubMeshCount(); ++i) {
            const auto& triangles = mesh.Triangles(i);
            indices.insert(indices.end(), triangles.begin(), triangles.end());
        }
        const size_t count = mesh.VertexCount();
        // Streams of the wrong length are left out rather than read past their end.
        const auto fits = [count](const auto& stream) {
            return stream.size() == count ? std::span(stream) : decltype(std::span(stream))();
        };
        _device.UploadMesh(entry.handle, {mesh.Positions(), fits(mesh.Normals()), fits(mesh.Uv0()), fits(mesh.Uv1()),
                                          fits(mesh.Colors()), fits(mesh.Tangents()), indices, mesh.IsDynamic()});
        entry.version = mesh.Version();
        ++_meshUploads;
        // The device holds it now; a mesh that nothing else reads lets its copy go. That changes what the
        // mesh holds, not what it is, so drawing keeps taking meshes as const.
        const_cast<Mesh&>(mesh).Uploaded();
    }
    return entry.handle;
}

DeviceHandle GpuResources::TextureHandle(const Texture& texture) {
    Versioned& entry = _textures[texture.Id()];
    if (entry.handle && entry.version == texture.Version()) return entry.handle;
    if (entry.handle) _device.DestroyTexture(entry.handle);
    const TextureDesc desc{texture.Size(),
                           texture.IsSrgb() ? TextureFormat::Srgba8 : TextureFormat::Rgba8,
                           texture.Mipmaps(),
                           texture.Filter() == TextureFilter::Linear,
                           texture.Wrap() == TextureWrap::Repeat,
                           false};
    entry.handle = _device.CreateTexture(desc, texture.Pixels());
    entry.version = texture.Version();
    return entry.handle;
}

const GpuProgram* GpuResources::Program(const Shader& shader) {
    ProgramEntry& entry = _programs[shader.Id()];
    if (entry.failed) return nullptr;
    if (entry.program.program) return &entry.program;
    std::string log;
    entry.program.program = _device.CreateProgram(WithDefines(shader.VertexSource(), _defines),
                                                  WithDefines(shader.FragmentSource(), _defines), log);
    if (!entry.program.program) {
        entry.failed = true;
        Log::Error("Shader \"{}\" does not build: {}", shader.Name(), log);
        return nullptr;
    }
    for (const ShaderProperty& property : shader.Properties())
        entry.program.locations.push_back(_device.UniformLocation(entry.program.program, property.name));
    entry.program.mainTexture = _device.UniformLocation(entry.program.program, "_MainTex");
    entry.program.shadowMap = _device.UniformLocation(entry.program.program, "u_ShadowMap");
    return &entry.program;
}

void GpuResources::SetDefines(const std::string& defines) {
    if (defines == _defines) return;
    _defines = defines;
    for (auto& [id, entry] : _programs)
        if (entry.program.program) _device.DestroyProgram(entry.program.program);
    _programs.clear();
}

void GpuResources::ReleaseGone() {
    for (const uint64_t id : ResourceIds::TakeReleased()) {
        if (const auto mesh = _meshes.find(id); mesh != _meshes.end()) {
            _device.DestroyMesh(mesh->second.handle);
            _meshes.erase(mesh);
        } else if (const auto texture = _textures.find(id); texture != _textures.end()) {
            _device.DestroyTexture(texture->second.handle);
            _textures.erase(texture);
        } else if (const auto program = _programs.find(id); program != _programs.end()) {
            if (program->second.program.program) _device.DestroyProgram(program->second.program.program);
            _programs.erase(program);
        }
    }
}
