#include "engine/render/property_block.h"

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
    ++_version;
    for (Entry& entry : _entries)
        if (entry.name == name) return entry;
    return _entries.emplace_back(Entry{name});
}
