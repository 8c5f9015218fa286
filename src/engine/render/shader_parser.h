// Reads the text of a shader file into a Shader.
#pragma once

#include "engine/render/shader.h"

#include <sstream>

class ShaderParser {
public:
    /// Fills `shader` from `text`, or throws an AssetError naming the shader and the line.
    static void Parse(Shader& shader, const std::string& text);

private:
    ShaderParser(Shader& shader) : _shader(shader) {}
    void Line(const std::string& line, int number);
    void Directive(const std::string& word, std::istringstream& rest, int number);
    void Property(std::istringstream& rest, int number);
    std::string Expand(const std::string& source, int depth) const;
    std::string Stage(const char* define, const std::string& body) const;
    [[noreturn]] void Fail(int number, const std::string& message) const;

    Shader& _shader;
    std::string* _section = nullptr;
    std::string _vertexBody, _fragmentBody;
};
