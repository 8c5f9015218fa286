// Reads the text of a shader file into a Shader.
#pragma once

#include "engine/render/shader.h"

#include <sstream>

class ShaderParser {
public:
    /// Fills `shader` from `text`, or throws an AssetError naming the shader, the file and the line.
    static void Parse(Shader& shader, const std::string& text);

private:
    ShaderParser(Shader& shader) : _shader(shader) {}
    void Lines(const std::string& text);
    void Line(const std::string& line, int number);
    void Include(const std::string& line, int number);
    void Directive(const std::string& word, std::istringstream& rest, int number);
    void Property(std::istringstream& rest, int number);
    std::string Stage(const char* define, const std::string& body) const;
    [[noreturn]] void Fail(int number, const std::string& message) const;

    Shader& _shader;
    std::string* _section = nullptr;
    std::string _vertexBody, _fragmentBody;
    std::string _defines;  ///< `#define` lines of the head, given to both stages.
    std::string _file;     ///< The included file being read; empty for the shader's own.
    int _includeDepth = 0;
};
