// The carved potato's materials and the shell-map library they may take a skin from.
#include "carving/potato_materials.h"
#include "carving/potato_shell_map_library.h"
#include "engine/render/material.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

// Checks which skin and flesh materials a potato gets for its model, source material and
// overrides, and how the shell-map library parses, finds and replaces its entries. PotatoMaterials
// keeps what it has made between calls, so the order of the For calls within a test matters, and
// the destructor clears it so that no test sees another's materials.
struct PotatoMaterialsTest : ::testing::Test {
    ~PotatoMaterialsTest() override { PotatoMaterials::Clear(); }
    static std::shared_ptr<Material> Potato(const std::string& name) {
        return Material::Create(std::string(PotatoMaterials::ShaderName), name);
    }
};

TEST_F(PotatoMaterialsTest, LibraryFindsTheMapOfAModelAndItsAtlasOnly) {
    // Must exist before Parse, which is when the map that cannot be loaded is logged. That entry
    // stays in the list, hence a size of 2, but is not found by TryGet.
    LogCapture log;
    PotatoShellMapLibrary library = PotatoShellMapLibrary::Parse(R"({"entries": [
        {"mesh": "models/potatoes/potato_1.glb", "atlas": "skin.png", "map": "textures/potatoes/potato_1_shell.png",
         "center": [0, 0.01, 0], "sourceHash": "a"},
        {"mesh": "models/potatoes/potato_2.glb", "atlas": "skin.png", "map": "no/such/map.png",
         "center": [0, 0, 0]}]})");
    ASSERT_EQ(library.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("no/such/map.png"));
    // The part from '#' on is ignored in the lookup, so a mesh inside the file finds the entry of
    // the file.
    const auto* found = library.TryGet("models/potatoes/potato_1.glb#potato_1", "skin.png");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->center, Vec3(0, 0.01f, 0));
    EXPECT_FALSE(library.TryGet("models/potatoes/potato_1.glb", "other.png"));
    EXPECT_FALSE(library.TryGet("models/potatoes/potato_2.glb", "skin.png")) << "its map could not be loaded";

    // A copy, because `found` points to an entry of the library that Set is about to change. Model
    // and atlas are the same, so Set replaces the entry and the count stays 2.
    PotatoShellMapLibrary::Entry replacement = *found;
    replacement.sourceHash = "b";
    library.Set(replacement);
    EXPECT_EQ(library.Entries().size(), 2u);
    EXPECT_EQ(library.TryGet("models/potatoes/potato_1.glb", "skin.png")->sourceHash, "b");
    library.Clear();
    EXPECT_TRUE(library.Entries().empty());

    // In turn: a list instead of an object, an entry whose mesh is a number, a center with two
    // numbers, and text that ends too early. Malformed data throws, while a map that cannot be
    // loaded is only logged.
    for (const char* broken : {"[]", R"({"entries": [{"mesh": 3}]})", R"({"entries": [{"mesh": "m", "atlas": "a",
                                 "map": "m.png", "center": [0, 0]}]})",
                               "{"})
        EXPECT_THROW(PotatoShellMapLibrary::Parse(broken), std::invalid_argument) << broken;
}

TEST_F(PotatoMaterialsTest, SkinIsSharedByModelAndFleshByMaterial) {
    const auto first = Potato("First"), second = Potato("Second");
    first->SetColor("_SkinTint", {0.5f, 0.4f, 0.3f, 1});
    first->SetFloat("_FleshWetness", 0.9f);
    second->SetFloat("_FleshWetness", 0.2f);
    const auto a = PotatoMaterials::For("models/potatoes/potato_0.glb", first, nullptr, nullptr);
    const auto b = PotatoMaterials::For("models/potatoes/potato_0.glb", second, nullptr, nullptr);
    EXPECT_EQ(a.skin, b.skin) << "the first material seen for a model decides its skin";
    EXPECT_EQ(a.skin->GetColor("_SkinTint"), (Color{0.5f, 0.4f, 0.3f, 1}));
    // Skin and flesh differ in this value: 0 for skin, 1 for flesh.
    EXPECT_EQ(a.skin->GetFloat("_FleshBlend"), 0);
    EXPECT_NE(a.flesh, b.flesh);
    // Exact comparison works because the value is copied from the source, not computed.
    EXPECT_EQ(a.flesh->GetFloat("_FleshWetness"), 0.9f);
    EXPECT_EQ(b.flesh->GetFloat("_FleshWetness"), 0.2f);
    EXPECT_EQ(b.flesh->GetFloat("_FleshBlend"), 1);
}

TEST_F(PotatoMaterialsTest, FleshOverrideOnAnotherShaderOnlySeedsTheFlesh) {
    const auto source = Potato("Source");
    const auto own = Potato("Own flesh");
    own->SetFloat("_FleshBlend", 1);
    auto other = Material::Create("Marvolk/Lit", "Plain");
    // An override already on the potato shader is used as it is. The next call has the same model
    // and source but another override, and must not get this flesh back.
    EXPECT_EQ(PotatoMaterials::For("m.glb", source, own, nullptr).flesh, own);
    const auto derived = PotatoMaterials::For("m.glb", source, other, nullptr).flesh;
    EXPECT_NE(derived, other);
    EXPECT_EQ(derived->GetShader(), own->GetShader());

    const auto bare = PotatoMaterials::For("", nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.skin, PotatoMaterials::Base(nullptr).skin) << "no source material: the two base materials";
    EXPECT_EQ(bare.flesh, PotatoMaterials::Base(nullptr).flesh);
}

}  // namespace
