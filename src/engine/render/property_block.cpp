/*
 * Keeps the overrides in a flat list with one entry per name, searched from the front. Setting a
 * known name changes its entry in place, so the order is that of first setting, and both the hash
 * and the comparison depend on it.
 */
#include "engine/render/property_block.h"

#include <cstdint>

void PropertyBlock::SetColor(const std::string& name, const Color& value) {
    Entry& entry = Set(name);
    entry.value = Vec4(value.r, value.g, value.b, value.a);
    entry.isColor = true;
}

const PropertyBlock::Entry* PropertyBlock::Find(const std::string& name) const {
    for (const Entry& entry : _entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

float PropertyBlock::GetFloat(const std::string& name, float fallback) const {
    const Entry* entry = Find(name);
    return entry ? entry->value.x : fallback;
}

PropertyBlock::Entry& PropertyBlock::Set(const std::string& name) {
    for (Entry& entry : _entries)
        if (entry.name == name) return entry;
    // The reference holds only until the list next grows, so the setters use it at once.
    return _entries.emplace_back(Entry{name});
}

uint64_t PropertyBlock::ContentHash() const {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    };
    for (const Entry& entry : _entries) {
        // The closing zero is hashed too, marking where the name ends.
        mix(entry.name.data(), entry.name.size() + 1);
        mix(&entry.value, sizeof entry.value);
        // Textures count by identity, not by their pixels, as in `SameAs`.
        const auto texture = reinterpret_cast<uintptr_t>(entry.texture.get());
        mix(&texture, sizeof texture);
        mix(&entry.isColor, sizeof entry.isColor);
    }
    return hash;
}

bool PropertyBlock::SameAs(const PropertyBlock& other) const {
    if (_entries.size() != other._entries.size()) return false;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry &a = _entries[i], &b = other._entries[i];
        if (a.name != b.name || a.value != b.value || a.texture != b.texture || a.isColor != b.isColor) return false;
    }
    return true;
}
