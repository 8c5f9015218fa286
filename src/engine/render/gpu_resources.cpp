/*
 * Caches one device object per mesh and texture, and one program per shader and lamp count, each
 * made when a draw first asks for it. Meshes and textures are checked by version at each request,
 * so a change costs an upload only at the next use. Build also remembers failures. ReleaseGone
 * turns the ids of destroyed resources into device frees, and the device has to outlive this
 * object because the destructor calls it.
 */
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
    // If the first line has 12 characters, the break is at index 12, so 13 characters stay in
    // front and the defines start on the second line. A source without a break gets one, or the
    // defines would join the version line.
    const size_t line = source.find('\n');
    if (line == std::string::npos) return source + "\n" + defines;
    return source.substr(0, line + 1) + defines + source.substr(line + 1);
}
}  // namespace

DeviceHandle GpuResources::MeshHandle(const Mesh& mesh) {
    Versioned& entry = _meshes[mesh.Id()];
    if (!entry.handle) entry.handle = _device.CreateMesh();
    // A new entry has version 0 and a mesh starts at 1, so the first request uploads.
    if (entry.version != mesh.Version()) {
        // Sub-meshes are joined in order, matching the offsets of Mesh::FirstIndex; indices need
        // no shift because all sub-meshes share the vertices.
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
        // The device holds it now; a mesh that nothing else reads lets its copy go. That changes what the
        // mesh holds, not what it is, so drawing keeps taking meshes as const.
        const_cast<Mesh&>(mesh).Uploaded();
    }
    return entry.handle;
}

DeviceHandle GpuResources::TextureHandle(const Texture& texture) {
    Versioned& entry = _textures[texture.Id()];
    if (entry.handle && entry.version == texture.Version()) return entry.handle;
    // A changed texture gets a new device object, which also covers a new size or format, so
    // callers must not keep a handle across a change.
    if (entry.handle) _device.DestroyTexture(entry.handle);
    const TextureDesc desc{.size = texture.Size(),
                           .format = texture.IsSrgb() ? TextureFormat::Srgba8 : TextureFormat::Rgba8,
                           .mipmaps = texture.Mipmaps(),
                           .repeat = texture.Wrap() == TextureWrap::Repeat};
    entry.handle = _device.CreateTexture(desc, texture.Pixels());
    entry.version = texture.Version();
    return entry.handle;
}

GpuResources::ProgramEntry& GpuResources::Build(const Shader& shader, int lamps) {
    ProgramEntry& entry = _programs[Key(shader.Id(), lamps)];
    // A failed build is not tried again until its entry is erased, which keeps a broken shader
    // from compiling and logging at each draw.
    if (entry.failed || entry.program.program) return entry;
    const std::string defines =
        fmt::format("#define LIGHT_SLOTS {}\n{}", lamps, _matteByCorner ? "#define MATTE_BY_CORNER 1\n" : "");
    std::string log;
    DeviceHandle program = _device.CreateProgram(WithDefines(shader.VertexSource(), defines),
                                                 WithDefines(shader.FragmentSource(), defines), log);
    if (!program) {
        entry.failed = true;
        Log::Error("Shader \"{}\" does not build: {}", shader.Name(), log);
        return entry;
    }
    GpuProgram& built = entry.program;
    built.program = program;
    // A location is stored even for a property the program lacks, because MaterialBinder::Apply
    // indexes this list by property position.
    for (const ShaderProperty& property : shader.Properties())
        built.locations.push_back(_device.UniformLocation(program, property.name));
    built.sourceTexture = _device.UniformLocation(program, "u_Source");
    built.shadowMap = _device.UniformLocation(program, "u_ShadowMap");
    built.lampPosition = _device.UniformLocation(program, "u_LightPosition");
    built.lampColor = _device.UniformLocation(program, "u_LightColor");
    built.lampSpot = _device.UniformLocation(program, "u_LightSpot");
    built.lampSlots = built.lampPosition >= 0 ? lamps : 0;
    return entry;
}

const GpuProgram* GpuResources::Program(const Shader& shader, int lamps) {
    // The limit's program tells whether the shader adds lamps at all; one that does not has no other.
    ProgramEntry& full = Build(shader, _lampLimit);
    if (full.failed) return nullptr;
    if (full.program.lampSlots == 0 || lamps >= _lampLimit) return &full.program;
    // With a limit of 8, asking for 3 builds the 8-lamp program first and then the 3-lamp one; 20
    // returns the first, and -1 counts as 0.
    ProgramEntry& fewer = Build(shader, std::max(lamps, 0));
    return fewer.failed ? nullptr : &fewer.program;
}

void GpuResources::SetLampLimit(int lamps) {
    if (lamps == _lampLimit) return;
    _lampLimit = lamps;
    ForgetPrograms();
}

void GpuResources::SetMatteByCorner(bool byCorner) {
    if (byCorner == _matteByCorner) return;
    _matteByCorner = byCorner;
    ForgetPrograms();
}

// Pointers that Program returned earlier are invalid after this.
void GpuResources::ForgetPrograms() {
    for (auto& [key, entry] : _programs)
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
        } else {
            // An id in neither map is tried as a shader's, so ids must differ between kinds of
            // resource. Shader 3 with 8 lamps has the key 3 << 5 | 8 = 104; the count has five
            // bits, so the limit must not exceed 31. Clearing the programs when the limit changes
            // means no key lies above it.
            for (int lamps = 0; lamps <= _lampLimit; ++lamps) {
                const auto program = _programs.find(Key(id, lamps));
                if (program == _programs.end()) continue;
                if (program->second.program.program) _device.DestroyProgram(program->second.program.program);
                _programs.erase(program);
            }
        }
    }
}
