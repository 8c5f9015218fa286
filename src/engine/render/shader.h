// GLSL ES 3.00 programs with the properties that materials fill in, found by name.
#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <vector>

enum class PropertyType { Float, Vector, Color, Texture };

/// A value a material gives its shader. Colours are authored in sRGB and reach the shader linear.
struct ShaderProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    Vec4 defaultValue{0};
    std::string defaultTexture = "white";  ///< A builtin texture name: white, black, grey or normal.
};

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Front, Off };

/// Render queue numbers: lower draws first; from `Transparent` on, things are blended and drawn back
/// to front.
namespace RenderQueue {
inline constexpr int Background = 1000, Geometry = 2000, AlphaTest = 2450, Transparent = 3000, Overlay = 4000;
}

/// How a shader's draws set up the device, from the directives of its file.
struct ShaderState {
    int queue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    bool castsShadows = true;
};

/// A shader file `shaders/<name>.glsl` holds directives (`#property float _Gloss 0.5`, `#queue 3000`,
/// `#blend alpha`, `#cull off`, `#zwrite off`, `#ztest off`, `#shadows off`, and `#define NAME`, which
/// both stages get) and then a `#vertex` and a `#fragment` section. `#include "Marvolk/Lighting.glsl"`
/// reads a file of the same folder tree in its place: in a section, as its text; before them, as more of
/// the head, which may open sections too. A section named again goes on where it stopped. Each stage
/// begins with the version line, default precisions, VERTEX or FRAGMENT defined, the head's defines, and
/// one uniform a property, named as the property.
class Shader {
public:
    /// The shader of that name, loaded once; an AssetError names a missing or malformed file.
    static std::shared_ptr<Shader> Find(const std::string& name);
    /// A shader from the text of a file, for shaders made by the program itself.
    static std::shared_ptr<Shader> FromSource(const std::string& name, const std::string& text);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::vector<ShaderProperty>& Properties() const { return _properties; }
    /// The index of a property in `Properties`, or -1.
    int PropertyIndex(const std::string& name) const;
    const ShaderState& State() const { return _state; }
    const std::string& VertexSource() const { return _vertex; }
    const std::string& FragmentSource() const { return _fragment; }

private:
    Shader();
    friend class ShaderParser;

    uint64_t _id;
    std::string _name;
    std::vector<ShaderProperty> _properties;
    ShaderState _state;
    std::string _vertex, _fragment;
};
