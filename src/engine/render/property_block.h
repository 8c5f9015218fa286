// Values that override a material's for one object, without a material of its own.
#pragma once

#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <vector>

class PropertyBlock {
public:
    struct Entry {
        std::string name;
        Vec4 value{0};
        std::shared_ptr<Texture> texture;  ///< Set for a texture override.
        bool isColor = false;              ///< Colours are converted to linear light like a material's.
    };

    void SetFloat(const std::string& name, float value) { Set(name).value = Vec4(value, 0, 0, 0); }
    void SetVector(const std::string& name, const Vec4& value) { Set(name).value = value; }
    void SetColor(const std::string& name, const Color& value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        Set(name).texture = std::move(texture);
    }
    /// The override for `name`, or null.
    const Entry* Find(const std::string& name) const;
    float GetFloat(const std::string& name, float fallback = 0) const;
    void Clear() { _entries.clear(); }
    bool IsEmpty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// A hash of the overrides, names and values in their order: equal for blocks that hold the same.
    uint64_t ContentHash() const;
    /// Whether both hold the same overrides in the same order, so that one can be bound for the other.
    bool SameAs(const PropertyBlock& other) const;

private:
    Entry& Set(const std::string& name);

    std::vector<Entry> _entries;
};
