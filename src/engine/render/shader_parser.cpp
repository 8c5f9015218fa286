#include "engine/render/shader_parser.h"

#include "engine/render/asset_path.h"

#include <map>
#include <sstream>

namespace {
const std::map<std::string, PropertyType> PropertyTypes{{"float", PropertyType::Float},
                                                        {"vector", PropertyType::Vector},
                                                        {"color", PropertyType::Color},
                                                        {"texture", PropertyType::Texture}};
constexpr int MaxIncludeDepth = 8;

bool Switch(const std::string& value) { return value == "on"; }
}  // namespace

void ShaderParser::Parse(Shader& shader, const std::string& text) {
    ShaderParser parser(shader);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) parser.Line(line, number);
    if (parser._vertexBody.empty() || parser._fragmentBody.empty())
        throw AssetError(fmt::format("shader \"{}\" needs a #vertex and a #fragment section", shader._name));
    shader._vertex = parser.Stage("VERTEX", parser.Expand(parser._vertexBody, 0));
    shader._fragment = parser.Stage("FRAGMENT", parser.Expand(parser._fragmentBody, 0));
}

void ShaderParser::Line(const std::string& line, int number) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "#vertex" || word == "#fragment") {
        _section = word == "#vertex" ? &_vertexBody : &_fragmentBody;
        // Keeps the compiler's line numbers in step with the file.
        *_section += fmt::format("#line {}\n", number + 1);
    } else if (_section) {
        *_section += line + "\n";
    } else if (!word.empty() && !word.starts_with("//")) {
        Directive(word, words, number);
    }
}

void ShaderParser::Directive(const std::string& word, std::istringstream& rest, int number) {
    std::string value;
    ShaderState& state = _shader._state;
    if (word == "#property") return Property(rest, number);
    rest >> value;
    if (word == "#queue") {
        state.queue = std::stoi(value);
    } else if (word == "#blend") {
        if (value != "opaque" && value != "alpha" && value != "additive") Fail(number, "unknown blend " + value);
        state.blend = value == "alpha"      ? BlendMode::Alpha
                      : value == "additive" ? BlendMode::Additive
                                            : BlendMode::Opaque;
    } else if (word == "#cull") {
        state.cull = value == "front" ? CullMode::Front : value == "off" ? CullMode::Off : CullMode::Back;
    } else if (word == "#zwrite") {
        state.depthWrite = Switch(value);
    } else if (word == "#ztest") {
        state.depthTest = Switch(value);
    } else if (word == "#shadows") {
        state.castsShadows = Switch(value);
    } else {
        Fail(number, "unknown directive " + word);
    }
}

void ShaderParser::Property(std::istringstream& rest, int number) {
    std::string type;
    ShaderProperty property;
    rest >> type >> property.name;
    const auto found = PropertyTypes.find(type);
    if (found == PropertyTypes.end() || property.name.empty()) Fail(number, "a property needs a type and a name");
    property.type = found->second;
    if (property.type == PropertyType::Texture) {
        rest >> property.defaultTexture;
        if (property.defaultTexture.empty()) property.defaultTexture = "white";
    } else {
        const int count = property.type == PropertyType::Float ? 1 : 4;
        for (int i = 0; i < count && rest >> property.defaultValue[i]; ++i) {
        }
    }
    _shader._properties.push_back(std::move(property));
}

std::string ShaderParser::Expand(const std::string& source, int depth) const {
    if (depth > MaxIncludeDepth) throw AssetError(fmt::format("shader \"{}\" includes too deeply", _shader._name));
    std::istringstream lines(source);
    std::string line, out;
    while (std::getline(lines, line)) {
        const size_t at = line.find("#include");
        if (at == std::string::npos || line.find_first_not_of(" \t") != at) {
            out += line + "\n";
            continue;
        }
        const size_t open = line.find('"'), close = line.rfind('"');
        if (open == std::string::npos || close <= open)
            throw AssetError(fmt::format("shader \"{}\": malformed include: {}", _shader._name, line));
        const std::string name = line.substr(open + 1, close - open - 1);
        const auto path = AssetPath::Resolve("shaders/" + name, "shader include");
        out += Expand(AssetPath::ReadText(path, "shader include"), depth + 1);
    }
    return out;
}

std::string ShaderParser::Stage(const char* define, const std::string& body) const {
    std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
        "precision highp sampler2DShadow;\n#define {} 1\n",
        define);
    for (const ShaderProperty& property : _shader._properties) {
        const char* type = property.type == PropertyType::Float     ? "float"
                           : property.type == PropertyType::Texture ? "sampler2D"
                                                                    : "vec4";
        text += fmt::format("uniform {} {};\n", type, property.name);
    }
    return text + body;
}

void ShaderParser::Fail(int number, const std::string& message) const {
    throw AssetError(fmt::format("shader \"{}\": line {}: {}", _shader._name, number, message));
}
