// Hands a material's values, with an object's overrides, to the program that draws it.
#pragma once

#include "engine/render/gpu_resources.h"

class Material;
class PropertyBlock;

namespace MaterialBinder {
/// Texture units from 0 go to the material's textures in property order; `ReservedUnits` and up are
/// the renderer's own (the shadow map, screen sources).
inline constexpr int ReservedUnits = 12;

void Apply(const Material& material, const PropertyBlock* block, const GpuProgram& program, GpuResources& resources,
           RenderDevice& device);
/// sRGB as authored to linear light, alpha unchanged.
Vec4 Linear(const Vec4& srgb);
}  // namespace MaterialBinder
