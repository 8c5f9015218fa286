// The 32 layers of objects, named in content/layers.json, and masks of them.
#pragma once

#include "engine/scene/field_readers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct LayerMask {
    uint32_t bits = 0xFFFFFFFFu;
    static LayerMask Everything() { return {0xFFFFFFFFu}; }
    static LayerMask Nothing() { return {0}; }
    static LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

namespace Layers {
/// The layer of a name, or -1.
int Find(std::string_view name);
const std::string& Name(int layer);
/// Reads the names from content; the layer "Default" is 0 whatever the file says.
bool Load(std::string& error);
void SetNames(const std::array<std::string, 32>& names);
/// A mask of named layers; unknown names are left out.
LayerMask Mask(std::initializer_list<std::string_view> names);
}  // namespace Layers

/// A layer by name: "Default", "Water", ...
bool ReadLayer(const ContentValue& value, int& layer, LoadContext& context);
/// A list of layer names, or "Everything" / "Nothing".
bool ReadValue(const ContentValue& value, LayerMask& out, LoadContext& context);
