/*
 * Stores a material's values in two lists that run parallel to its shader's properties, one for
 * vectors and one for textures. The setters and getters turn a name into an index through Slot,
 * which also checks the type. Each setter that finds its slot raises the version, even when the
 * value is the same.
 */
#include "engine/render/material.h"

#include "engine/render/resource_ids.h"

namespace {
bool Compatible(PropertyType declared, PropertyType asked) {
    if (declared == asked) return true;
    // A colour and a vector are both four numbers; either may be set through the other.
    return (declared == PropertyType::Color || declared == PropertyType::Vector) &&
           (asked == PropertyType::Color || asked == PropertyType::Vector);
}
}  // namespace

// The shader must not be null: its state and properties are read here. _shader is declared before
// _queue, so it is already set when the queue is taken from it.
Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : _id(ResourceIds::Next()), _name(std::move(name)), _shader(std::move(shader)), _queue(_shader->State().queue) {
    for (const ShaderProperty& property : _shader->Properties()) _values.push_back(property.defaultValue);
    // Texture slots start null, which makes MaterialBinder::Apply use the property's default
    // texture.
    _textures.resize(_values.size());
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, std::string name) {
    return std::make_shared<Material>(Shader::Find(shaderName), std::move(name));
}

std::shared_ptr<Material> Material::Copy(std::string name) const {
    // The copy has its own id and version, so later changes to either material leave the other
    // alone; the textures themselves are shared.
    auto copy = std::make_shared<Material>(_shader, std::move(name));
    copy->_values = _values;
    copy->_textures = _textures;
    copy->_queue = _queue;
    copy->_instancing = _instancing;
    return copy;
}

// Gives -1 both for an unknown name and for a type that does not fit, so a float set on a texture
// property is ignored.
int Material::Slot(const std::string& name, PropertyType type) const {
    const int index = _shader->PropertyIndex(name);
    if (index < 0 || !Compatible(_shader->Properties()[static_cast<size_t>(index)].type, type)) return -1;
    return index;
}

void Material::SetFloat(const std::string& name, float value) {
    // A float lives in x of its four-number slot.
    if (const int slot = Slot(name, PropertyType::Float); slot >= 0)
        _values[static_cast<size_t>(slot)].x = value, ++_version;
}

void Material::SetVector(const std::string& name, const Vec4& value) {
    if (const int slot = Slot(name, PropertyType::Vector); slot >= 0)
        _values[static_cast<size_t>(slot)] = value, ++_version;
}

void Material::SetColor(const std::string& name, const Color& value) {
    SetVector(name, Vec4(value.r, value.g, value.b, value.a));
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (const int slot = Slot(name, PropertyType::Texture); slot >= 0)
        _textures[static_cast<size_t>(slot)] = std::move(texture), ++_version;
}

float Material::GetFloat(const std::string& name) const {
    const int slot = Slot(name, PropertyType::Float);
    return slot >= 0 ? _values[static_cast<size_t>(slot)].x : 0.0f;
}

Vec4 Material::GetVector(const std::string& name) const {
    const int slot = Slot(name, PropertyType::Vector);
    return slot >= 0 ? _values[static_cast<size_t>(slot)] : Vec4(0);
}

Color Material::GetColor(const std::string& name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    const int slot = Slot(name, PropertyType::Texture);
    return slot >= 0 ? _textures[static_cast<size_t>(slot)] : nullptr;
}
