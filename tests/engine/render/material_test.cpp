/*
 * Checks materials against the properties their shader declares, and the reading of shader text
 * itself. Material::Create finds a shader by name, and copies of a material keep their own values
 * while sharing the one shader object. Shader::FromSource takes the text directly, so malformed
 * and unusual shaders need no files on disk. Both report failure by throwing an AssetError that
 * carries the shader's name.
 */
#include "engine/render/material.h"
#include "engine/render/asset_path.h"
#include "engine/render/property_block.h"

#include <gtest/gtest.h>

TEST(MaterialTest, APotatoMaterialFoundByShaderNameHasTheNamedPropertiesAndCopiesThem) {
    auto skin = Material::Create("Korvane/PotatoTriplanar", "M_PotatoVoxel_Skin");
    for (const char* name : {"_SkinAlbedo", "_FleshBlend", "_ShellCenter", "_RotEdgeColor", "_UseShellMap"})
        EXPECT_TRUE(skin->HasProperty(name)) << name;
    EXPECT_FALSE(skin->HasProperty("_Smoothness"));
    auto flesh = skin->Copy("M_PotatoVoxel_Flesh");
    flesh->SetFloat("_FleshBlend", 1);
    flesh->SetFloat("_Smoothness", 5);  // not a property of this shader: no effect
    EXPECT_EQ(flesh->GetFloat("_FleshBlend"), 1);
    // The value set on the copy must not reach the material it was copied from.
    EXPECT_EQ(skin->GetFloat("_FleshBlend"), 0);
    // Reading an undeclared property gives 0 and does not throw; the 5 set above was dropped.
    EXPECT_EQ(flesh->GetFloat("_Smoothness"), 0);
    EXPECT_EQ(flesh->GetShader(), skin->GetShader()) << "one shader, loaded once";
    skin->SetColor("_SkinTint", {0.5f, 0.4f, 0.3f, 1});
    EXPECT_EQ(skin->GetColor("_SkinTint"), (Color{0.5f, 0.4f, 0.3f, 1}));
}

TEST(MaterialTest, AMissingShaderIsAnErrorNamingIt) {
    try {
        Material::Create("Korvane/NoSuchShader");
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Korvane/NoSuchShader\""), std::string::npos) << error.what();
    }
}

TEST(MaterialTest, MalformedShaderFilesAreRefusedWithTheirNameAndLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c : {Case{"#property float\n#vertex\nx\n#fragment\ny\n", "line 1"},
                          Case{"#blend sideways\n#vertex\nx\n#fragment\ny\n", "line 1"},
                          Case{"#vertex\nvoid main() {}\n", "#fragment"}}) {
        try {
            Shader::FromSource("Test/Broken", c.text);
            ADD_FAILURE() << c.text;
        } catch (const AssetError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("Test/Broken"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(MaterialTest, ShaderDirectivesSetQueueBlendAndDeclaredUniforms) {
    auto shader = Shader::FromSource("Test/Glass",
                                     "#property color _Tint 1 0.5 0.25 1\n#queue 3000\n#blend alpha\n#zwrite off\n"
                                     "#vertex\nvoid main() {}\n#fragment\nvoid main() {}\n");
    EXPECT_EQ(shader->State().queue, RenderQueue::Transparent);
    EXPECT_EQ(shader->State().blend, BlendMode::Alpha);
    EXPECT_FALSE(shader->State().depthWrite);
    EXPECT_EQ(shader->Properties().at(0).defaultValue, Vec4(1, 0.5f, 0.25f, 1));
    // The source above declares no uniform, so this line can only come from the #property
    // directive.
    EXPECT_NE(shader->FragmentSource().find("uniform vec4 _Tint;"), std::string::npos);
    EXPECT_TRUE(Material(shader).IsTransparent());
}
