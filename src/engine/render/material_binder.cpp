/*
 * Walks a shader's properties and sends each value to the program, taking the object's override
 * first, then the material's value, and for textures the shader's default last. The program must
 * be built from the material's shader, since both lists share one index.
 */
#include "engine/render/material_binder.h"

#include "engine/render/material.h"
#include "engine/render/property_block.h"

namespace MaterialBinder {
namespace {
// The standard sRGB curve, straight near black: 0.5 becomes about 0.214.
float LinearChannel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
}  // namespace

Vec4 Linear(const Vec4& srgb) { return {LinearChannel(srgb.x), LinearChannel(srgb.y), LinearChannel(srgb.z), srgb.w}; }

void Apply(const Material& material, const PropertyBlock* block, const GpuProgram& program, GpuResources& resources,
           RenderDevice& device) {
    const auto& properties = material.GetShader()->Properties();
    int unit = 0;
    for (size_t i = 0; i < properties.size(); ++i) {
        const int location = program.locations[i];
        const ShaderProperty& property = properties[i];
        const PropertyBlock::Entry* own = block ? block->Find(property.name) : nullptr;
        if (property.type == PropertyType::Texture) {
            std::shared_ptr<Texture> texture = own && own->texture ? own->texture : material.Textures()[i];
            if (!texture) texture = Texture::Builtin(property.defaultTexture);
            if (location >= 0 && unit < ReservedUnits)
                device.SetTexture(unit, location, resources.TextureHandle(*texture));
            // The unit advances even when the program does not use the texture, so a property's
            // unit depends only on its place among the textures. Those from the thirteenth on are
            // not bound.
            ++unit;
            continue;
        }
        if (location < 0) continue;
        const Vec4 value = own ? own->value : material.Values()[i];
        if (property.type == PropertyType::Float)
            device.SetFloat(location, value.x);
        else
            device.SetVector(location, property.type == PropertyType::Color ? Linear(value) : value);
    }
}
}  // namespace MaterialBinder
