// What the device holds for the meshes, textures and shaders drawn: made on first use, uploaded again
// when their version changes, freed when they are gone.
#pragma once

#include "engine/render/render_device.h"

#include <string>
#include <unordered_map>
#include <vector>

class Mesh;
class Shader;
class Texture;

/// A shader's program and the locations of its properties, in the shader's order.
struct GpuProgram {
    DeviceHandle program = 0;
    std::vector<int> locations;
    int mainTexture = -1;  ///< "_MainTex", the source of a screen pass.
    int shadowMap = -1;    ///< "u_ShadowMap", the sun's shadow map.
};

class GpuResources {
public:
    explicit GpuResources(RenderDevice& device) : _device(device) {}
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    DeviceHandle MeshHandle(const Mesh& mesh);
    DeviceHandle TextureHandle(const Texture& texture);
    /// The shader's program, or null when it does not build; the failure is logged once, naming it.
    const GpuProgram* Program(const Shader& shader);
    /// `#define` lines that every program is built with, after its version line. Other lines than the
    /// programs were built with let them go, to be built again on first use.
    void SetDefines(const std::string& defines);
    /// Frees what the device holds for resources destroyed since the last call.
    void ReleaseGone();
    int MeshUploads() const { return _meshUploads; }

private:
    struct Versioned {
        DeviceHandle handle = 0;
        uint32_t version = 0;
    };
    struct ProgramEntry {
        GpuProgram program;
        bool failed = false;
    };

    RenderDevice& _device;
    std::unordered_map<uint64_t, Versioned> _meshes, _textures;
    std::unordered_map<uint64_t, ProgramEntry> _programs;
    std::string _defines;
    int _meshUploads = 0;
};
