// What the device holds for the meshes, textures and shaders drawn: made on first use, uploaded again
// when their version changes, freed when they are gone.
#pragma once

#include "engine/render/render_device.h"

#include <limits>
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
    int sourceTexture = -1;  ///< "u_Source", the source of a screen pass.
    int shadowMap = -1;      ///< "u_ShadowMap", the sun's shadow map.
    /// "u_LightPosition", "u_LightColor" and "u_LightSpot", the arrays of lamps set for each draw; -1 in a
    /// program that lights nothing with lamps.
    int lampPosition = -1, lampColor = -1, lampSpot = -1;
    int lampSlots = 0;  ///< The number of lamps it adds, when it adds any.
};

class GpuResources {
public:
    explicit GpuResources(RenderDevice& device) : _device(device) {}
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    DeviceHandle MeshHandle(const Mesh& mesh);
    DeviceHandle TextureHandle(const Texture& texture);
    /// The shader's program, or null when it does not build; the failure is logged once, naming it. A
    /// shader that adds lamps has a program for each number of them up to the limit: `lamps` picks one (any
    /// larger number, the limit's).
    const GpuProgram* Program(const Shader& shader, int lamps = std::numeric_limits<int>::max());
    /// The most lamps a program adds. A change lets the programs go, to be built again on first use.
    void SetLampLimit(int lamps);
    int LampLimit() const { return _lampLimit; }
    /// Whether shaders of matte surfaces are built to light them once a corner (MATTE_BY_CORNER defined).
    /// A change lets the programs go, as the lamp limit's does.
    void SetMatteByCorner(bool byCorner);
    /// Frees what the device holds for resources destroyed since the last call.
    void ReleaseGone();

private:
    struct Versioned {
        DeviceHandle handle = 0;
        uint32_t version = 0;
    };
    struct ProgramEntry {
        GpuProgram program;
        bool failed = false;
    };
    /// The program of one shader built for `lamps` lamps; `lamps` is the limit for the one tried first.
    ProgramEntry& Build(const Shader& shader, int lamps);
    /// Programs are kept by their shader's id and their number of lamps, which takes the low bits.
    static uint64_t Key(uint64_t shader, int lamps) { return shader << 5 | static_cast<uint64_t>(lamps); }
    void ForgetPrograms();

    RenderDevice& _device;
    std::unordered_map<uint64_t, Versioned> _meshes, _textures;
    std::unordered_map<uint64_t, ProgramEntry> _programs;
    int _lampLimit = 8;
    bool _matteByCorner = false;
};
