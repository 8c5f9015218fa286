/*
 * Builds shaders by handing source text to ShaderParser, and caches by name those loaded from
 * files; each shader takes an id when constructed and reports it released when destroyed, even if
 * parsing throws.
 */
#include "engine/render/shader.h"

#include "engine/render/asset_path.h"
#include "engine/render/resource_ids.h"
#include "engine/render/shader_parser.h"

#include <map>

Shader::Shader() : _id(ResourceIds::Next()) {}
Shader::~Shader() { ResourceIds::NoteReleased(_id); }

std::shared_ptr<Shader> Shader::FromSource(const std::string& name, const std::string& text) {
    // `make_shared` could not reach the private constructor.
    std::shared_ptr<Shader> shader(new Shader());
    shader->_name = name;
    ShaderParser::Parse(*shader, text);
    return shader;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    // Shaders live as long as the program: a material made later finds the same one.
    static std::map<std::string, std::shared_ptr<Shader>> loaded;
    // Indexing adds a null entry for a new name; both failure paths erase it before throwing, so a
    // later call tries the file again.
    auto& shader = loaded[name];
    if (!shader) {
        std::filesystem::path path;
        try {
            path = AssetPath::Resolve("shaders/" + name + ".glsl", "shader");
        } catch (const AssetError&) {
            loaded.erase(name);
            throw AssetError(fmt::format("shader \"{}\" is missing (shaders/{}.glsl)", name, name));
        }
        try {
            shader = FromSource(name, AssetPath::ReadText(path, "shader"));
        } catch (...) {
            loaded.erase(name);
            throw;
        }
    }
    return shader;
}

int Shader::PropertyIndex(const std::string& name) const {
    // With duplicate names the first one wins.
    for (size_t i = 0; i < _properties.size(); ++i)
        if (_properties[i].name == name) return static_cast<int>(i);
    return -1;
}
