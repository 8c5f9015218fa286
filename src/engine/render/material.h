// A shader with values for its properties: what a renderer draws a sub-mesh with.
#pragma once

#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <vector>

/// Values for each property its shader declares, defaults until set. Setting a property the shader does
/// not declare changes nothing; `HasProperty` tells which ones it has.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    /// A material on the shader of that name; an AssetError names a missing shader.
    static std::shared_ptr<Material> Create(const std::string& shaderName, std::string name = {});
    /// A new material with this one's shader, values, queue and switches.
    std::shared_ptr<Material> Copy(std::string name) const;

    uint64_t Id() const { return _id; }
    /// Raised by every change, so that the renderer knows when to apply it again.
    uint32_t Version() const { return _version; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

    bool HasProperty(const std::string& name) const { return _shader->PropertyIndex(name) >= 0; }
    void SetFloat(const std::string& name, float value);
    void SetVector(const std::string& name, const Vec4& value);
    void SetColor(const std::string& name, const Color& value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    float GetFloat(const std::string& name) const;
    Vec4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    /// The texture set for the property, or null when none is (the shader's default is then drawn).
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    /// The values in the order of the shader's properties; texture slots hold textures, the rest vectors.
    const std::vector<Vec4>& Values() const { return _values; }
    const std::vector<std::shared_ptr<Texture>>& Textures() const { return _textures; }

    int RenderQueue() const { return _queue; }
    void SetRenderQueue(int queue) { _queue = queue, ++_version; }
    bool IsTransparent() const { return _queue >= RenderQueue::Transparent; }
    /// Whether many copies of one mesh may share a draw; materials without it are drawn through an
    /// instancing copy by callers that batch.
    bool EnableInstancing() const { return _instancing; }
    void SetEnableInstancing(bool on) { _instancing = on, ++_version; }

private:
    int Slot(const std::string& name, PropertyType type) const;

    uint64_t _id;
    uint32_t _version = 1;
    std::string _name;
    std::shared_ptr<Shader> _shader;
    std::vector<Vec4> _values;
    std::vector<std::shared_ptr<Texture>> _textures;
    int _queue;
    bool _instancing = true;
};
