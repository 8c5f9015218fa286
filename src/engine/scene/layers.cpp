/*
 * Keeps the table of 32 layer names and turns authored names into layer indices and bit masks.
 * Load replaces the table from layers.json, and the readers at the end look names up in it, so it
 * must be loaded before content that uses those names.
 */
#include "engine/scene/layers.h"

#include "engine/scene/content_files.h"

namespace Layers {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}
}  // namespace

int Find(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // Unused slots hold empty names and are skipped, so "" finds nothing. Of duplicate names,
        // the lowest index wins.
        if (!names[i].empty() && names[i] == name) return i;
    }
    return -1;
}

const std::string& Name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Names()[layer] : none;
}

void SetNames(const std::array<std::string, 32>& names) {
    Names() = names;
    // Layer 0 is named "Default" whatever the given list calls it.
    Names()[0] = "Default";
}

bool Load(std::string& error) {
    ContentValue document;
    if (!ContentFiles::ReadValue("layers.json", document, error)) return false;
    const ContentValue list = document.Get("layers");
    if (!list.IsArray() || list.Size() > 32) {
        error = "layers.json: \"layers\" must be an array of at most 32 names";
        return false;
    }
    // The new names are gathered apart and installed at the end, so a failed load keeps the old
    // table. Slots beyond a short list become empty.
    std::array<std::string, 32> names;
    for (size_t i = 0; i < list.Size(); ++i) names[i] = list.At(i).String();
    SetNames(names);
    return true;
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = LayerMask::Nothing();
    for (std::string_view name : names) mask.bits |= LayerMask::Of(Find(name)).bits;
    return mask;
}
}  // namespace Layers

bool ReadLayer(const ContentValue& value, int& layer, LoadContext& context) {
    const int found = value.IsString() ? Layers::Find(value.String()) : -1;
    if (found < 0) {
        context.Error(fmt::format("{} is not a layer of layers.json", value.Dump()));
        return false;
    }
    layer = found;
    return true;
}

bool ReadValue(const ContentValue& value, LayerMask& out, LoadContext& context) {
    if (value.IsString() && (value.String() == "Everything" || value.String() == "Nothing")) {
        out = value.String() == "Everything" ? LayerMask::Everything() : LayerMask::Nothing();
        return true;
    }
    if (!value.IsArray()) {
        context.Error(fmt::format("expected a list of layer names, not {}", value.Dump()));
        return false;
    }
    LayerMask mask = LayerMask::Nothing();
    bool ok = true;
    for (size_t i = 0; i < value.Size(); ++i) {
        int layer = 0;
        FieldScope scope(context, fmt::format("[{}]", i));
        if (ReadLayer(value.At(i), layer, context)) {
            // Each name sets the bit of its index: layers 1 and 3 give 2 | 8 = 10. The shift is
            // unsigned because layer 31 uses the top bit.
            mask.bits |= 1u << layer;
        } else {
            ok = false;
        }
    }
    // A bad name doesn't stop the loop. The mask of the names that were found is stored even when
    // the result is false, and an empty list gives Nothing.
    out = mask;
    return ok;
}
