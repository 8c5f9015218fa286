/*
 * Turns a shader's text into two complete GLSL ES stage texts plus render state and a property
 * list. Text runs through Lines and Line, which either copy a line into the open section's body or
 * hand it to Include or Directive. Render state and properties go into the shader as they are
 * read; the stage texts are assembled by Stage only after the last line. Include calls back into
 * Lines, so an included file shares the open section, the defines and the shader with the file
 * around it. Errors leave through Fail, which adds the place to the message.
 */
#include "engine/render/shader_parser.h"

#include "engine/render/asset_path.h"
#include "engine/scene/content_files.h"

#include <charconv>
#include <map>
#include <sstream>
#include <utility>

namespace {
const std::map<std::string, PropertyType> PropertyTypes{{"float", PropertyType::Float},
                                                        {"vector", PropertyType::Vector},
                                                        {"color", PropertyType::Color},
                                                        {"texture", PropertyType::Texture}};
// The shader's own text is at depth 0, so eight nested includes are read and a ninth fails. This
// also ends a file that includes itself.
constexpr int MaxIncludeDepth = 8;

// Any word but "on" means off, and so does a missing one.
bool Switch(const std::string& value) { return value == "on"; }
}  // namespace

void ShaderParser::Parse(Shader& shader, const std::string& text) {
    ShaderParser parser(shader);
    parser.Lines(text);
    // A section header adds a #line to its body at once, so an empty body means that the header
    // never came, not that no code followed it.
    if (parser._vertexBody.empty() || parser._fragmentBody.empty())
        throw AssetError(fmt::format("shader \"{}\" needs a #vertex and a #fragment section", shader._name));
    shader._vertex = parser.Stage("VERTEX", parser._vertexBody);
    shader._fragment = parser.Stage("FRAGMENT", parser._fragmentBody);
}

void ShaderParser::Lines(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) Line(line, number);
}

// Only the first word decides, with leading blanks skipped. Once a section is open, lines are
// copied whole, blank lines and comments included, so that line numbers hold; directives such as
// #blend or #define are then plain shader text.
void ShaderParser::Line(const std::string& line, int number) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "#vertex" || word == "#fragment") {
        // A section named again goes on where it stopped, so that an included head may open one.
        _section = word == "#vertex" ? &_vertexBody : &_fragmentBody;
        // Keeps the compiler's line numbers in step with the file.
        *_section += fmt::format("#line {}\n", number + 1);
    } else if (word == "#include") {
        // Tested before the copying branch, so that includes work inside a section as well as
        // before one.
        Include(line, number);
    } else if (_section) {
        *_section += line + "\n";
    } else if (!word.empty() && !word.starts_with("//")) {
        // The stream stands just past the first word, so Directive reads on from the arguments.
        Directive(word, words, number);
    }
}

// The included file's lines are read as if they stood in place of the include: before the sections
// they give directives, properties and whole sections; inside one, its text.
void ShaderParser::Include(const std::string& line, int number) {
    // Takes what lies between the first and the last quote. A lone quote is found by both
    // searches, so close equals open and the line is refused.
    const size_t open = line.find('"'), close = line.rfind('"');
    if (open == std::string::npos || close <= open) Fail(number, "malformed include: " + line);
    const std::string name = line.substr(open + 1, close - open - 1);
    if (!ContentFiles::IsSafe(name)) Fail(number, "include \"" + name + "\" is not a path in the shader folder");
    if (_includeDepth == MaxIncludeDepth) Fail(number, "includes too deeply");
    std::string text;
    // Only the reading is inside the try. Errors in the included lines come from Lines below and
    // already name their own file, so they must not be wrapped again.
    try {
        text = AssetPath::ReadText(AssetPath::Resolve("shaders/" + name, "shader include"), "shader include");
    } catch (const AssetError& error) {
        Fail(number, error.what());
    }
    // While the included lines are read, Fail names their file. The open section is not put back
    // afterwards: one that the included file opened stays open for the lines after the include.
    const std::string outer = std::exchange(_file, name);
    ++_includeDepth;
    Lines(text);
    --_includeDepth;
    _file = outer;
    if (_section) *_section += fmt::format("#line {}\n", number + 1);
}

void ShaderParser::Directive(const std::string& word, std::istringstream& rest, int number) {
    std::string value;
    ShaderState& state = _shader._state;
    if (word == "#property") return Property(rest, number);
    if (word == "#define") {
        // The rest of the line keeps its leading blank, so " COUNT 4" joins the word again as
        // "#define COUNT 4".
        std::getline(rest, value);
        _defines += word + value + "\n";
        return;
    }
    rest >> value;
    if (word == "#queue") {
        // The number must use up the whole word: "20x" stops early and fails, as do an empty value
        // and one too large for the field.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), state.queue);
        if (error != std::errc() || end != value.data() + value.size()) Fail(number, "a queue is a whole number");
    } else if (word == "#blend") {
        // Unknown words are refused here, so the last case of the choice below can only be
        // "opaque".
        if (value != "opaque" && value != "alpha" && value != "additive") Fail(number, "unknown blend " + value);
        state.blend = value == "alpha"      ? BlendMode::Alpha
                      : value == "additive" ? BlendMode::Additive
                                            : BlendMode::Opaque;
    } else if (word == "#cull") {
        // Any word but "front" and "off" selects back-face culling.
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

// Expects a type, a name and then an optional default. The order of the calls is the order of the
// uniforms that Stage declares.
void ShaderParser::Property(std::istringstream& rest, int number) {
    std::string type;
    ShaderProperty property;
    rest >> type >> property.name;
    const auto found = PropertyTypes.find(type);
    if (found == PropertyTypes.end() || property.name.empty()) Fail(number, "a property needs a type and a name");
    property.type = found->second;
    if (property.type == PropertyType::Texture) {
        rest >> property.defaultTexture;
        // "white" is one of the names that Texture::Builtin knows.
        if (property.defaultTexture.empty()) property.defaultTexture = "white";
    } else {
        const int count = property.type == PropertyType::Float ? 1 : 4;
        // Reading stops at the first missing number, so "vector Offset 1 2" sets two components
        // and leaves the others as ShaderProperty made them.
        for (int i = 0; i < count && rest >> property.defaultValue[i]; ++i) {
        }
    }
    _shader._properties.push_back(std::move(property));
}

std::string ShaderParser::Stage(const char* define, const std::string& body) const {
    // GLSL ES wants #version before anything else. The stage's define and the file's defines
    // precede the body, so that its #if lines can test them.
    std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
        "precision highp sampler2DShadow;\n#define {} 1\n{}",
        define, _defines);
    for (const ShaderProperty& property : _shader._properties) {
        const char* type = property.type == PropertyType::Float     ? "float"
                           : property.type == PropertyType::Texture ? "sampler2D"
                                                                    : "vec4";
        // Properties are declared here, so the body uses them without declaring them. Vectors and
        // colours both become vec4.
        text += fmt::format("uniform {} {};\n", type, property.name);
    }
    return text + body;
}

void ShaderParser::Fail(int number, const std::string& message) const {
    const std::string where = _file.empty() ? "" : _file + " ";
    throw AssetError(fmt::format("shader \"{}\": {}line {}: {}", _shader._name, where, number, message));
}
