/*
 * Tests how shader text is split into stages, how includes are merged and how errors are worded.
 * Each test writes pieces of shader into a temporary folder that stands in for the asset roots,
 * then parses a main source given as a string. Good sources are checked by searching the finished
 * stage texts, bad ones by the message of the AssetError they throw. The asset roots are shared
 * state, so the fixture puts the old ones back when a test ends.
 */
#include "engine/render/asset_path.h"
#include "engine/render/shader.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
/// Shader files in a folder of their own, read instead of the game's while the test runs.
class ShaderParserTest : public testing::Test {
protected:
    // The old roots are copied in the initializer list, before the body replaces them.
    ShaderParserTest() : _previous(AssetPath::Roots()) {
        std::filesystem::create_directories(_folder / "shaders/Parts");
        AssetPath::SetRoots({_folder.Path()});
    }
    ~ShaderParserTest() override { AssetPath::SetRoots(_previous); }

    // Names are relative to the shaders folder, just as in an include line: "Parts/Pass.glsl" is
    // found under that same name.
    void Put(const std::string& name, const std::string& text) const { _folder.Put("shaders/" + name, text); }

    /// How often `part` occurs in `text`.
    static size_t Count(const std::string& text, const std::string& part) {
        size_t count = 0;
        // Moves on by one character after a match, so overlapping ones count too: "aa" occurs
        // twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

private:
    TempFolder _folder;
    std::vector<std::filesystem::path> _previous;
};

TEST_F(ShaderParserTest, AnIncludedHeadGivesStateAndPropertiesAndOpensSectionsThatTheShaderGoesOnWith) {
    // The head ends inside its fragment section, with an output but no main. The shader that
    // includes it opens the fragment section again and supplies the main.
    Put("Parts/Pass.glsl",
        "// A pass over the screen.\n#property float _Strength 0.5\n#ztest off\n#cull off\n"
        "#vertex\n#include \"Parts/Corner.glsl\"\nvoid main() { gl_Position = Corner(); }\n"
        "#fragment\nout vec4 o_Color;\n");
    Put("Parts/Corner.glsl", "vec4 Corner() { return vec4(0.0); }\n");
    auto shader = Shader::FromSource("Test/Glow",
                                     "#define GLOW\n#property color _Tint 1 1 1 1\n#include \"Parts/Pass.glsl\"\n"
                                     "#fragment\n#include \"Parts/Corner.glsl\"\nvoid main() { o_Color = _Tint; }\n");
    EXPECT_FALSE(shader->State().depthTest);
    EXPECT_EQ(shader->State().cull, CullMode::Off);
    ASSERT_EQ(shader->Properties().size(), 2u);
    // The include stands after the line for _Tint, so the head's property comes second.
    EXPECT_EQ(shader->Properties()[1].name, "_Strength");
    const std::string& vertex = shader->VertexSource();
    const std::string& fragment = shader->FragmentSource();
    // What precedes the first section must reach both stages. Corner comes into the vertex stage
    // through the head and into the fragment stage through the shader itself, so each stage must
    // hold it once.
    for (const std::string* stage : {&vertex, &fragment}) {
        EXPECT_EQ(Count(*stage, "#define GLOW\n"), 1u) << *stage;
        EXPECT_EQ(Count(*stage, "uniform float _Strength;"), 1u) << *stage;
        EXPECT_EQ(Count(*stage, "vec4 Corner()"), 1u) << *stage;
        EXPECT_EQ(Count(*stage, "#include"), 0u) << *stage;
    }
    // The fragment stage holds the head's part first, then the shader's own, once each.
    EXPECT_LT(fragment.find("out vec4 o_Color;"), fragment.find("vec4 Corner()"));
    EXPECT_LT(fragment.find("vec4 Corner()"), fragment.find("o_Color = _Tint;"));
    EXPECT_EQ(Count(vertex, "void main()"), 1u);
    EXPECT_EQ(Count(fragment, "void main()"), 1u);
}

TEST_F(ShaderParserTest, BadIncludesAndDirectivesAreRefusedNamingTheShaderTheFileAndTheLine) {
    // Includes itself, so parsing can end only by a limit on depth.
    Put("Parts/Loop.glsl", "#include \"Parts/Loop.glsl\"\n");
    Put("Parts/BadHead.glsl", "\n#queue soon\n");
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c :
         {Case{"#include \"Parts/Missing.glsl\"\n", "line 1: shader include \"shaders/Parts/Missing"},
          Case{"#vertex\n#include \"../secrets.glsl\"\n", "line 2: include \"../secrets.glsl\""},
          Case{"#vertex\n#include \"Parts/Loop.glsl\n", "line 2: malformed include"},
          Case{"#vertex\n#include \"Parts/Loop.glsl\"\n", "Parts/Loop.glsl line 1: includes too deeply"},
          Case{"#include \"Parts/BadHead.glsl\"\n", "Parts/BadHead.glsl line 2: a queue"}}) {
        try {
            // The valid ending is added after the case's text, so it does not shift the line
            // numbers that the messages are checked for.
            Shader::FromSource("Test/Broken", std::string(c.text) + "#vertex\nx\n#fragment\ny\n");
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const AssetError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("shader \"Test/Broken\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}
}  // namespace
