// glTF files written in glTF's right-handed space, read into ours: handedness, winding, colour spaces,
// texture rows, sub-meshes, blend shapes and node poses.
#include "engine/render/gltf_model_reader.h"
#include "engine/render/asset_path.h"
#include "engine/render/gltf_mesh_builder.h"
#include "engine/render/test_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
constexpr float Tolerance = 1e-5f;

struct GltfModelReaderTest : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's folder. Within
    // one process every test uses the same path, which is why the destructor has to clear it for
    // the next.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marvolk-gltf-" + std::to_string(::getpid()));
    GltfModelReaderTest() { std::filesystem::create_directories(folder); }
    ~GltfModelReaderTest() override { std::filesystem::remove_all(folder); }

    /// A panel of two triangles facing glTF's +z (towards a glTF viewer), under a root node turned a
    /// quarter about y and moved 2 m along glTF's +z.
    static TestModel Panel() {
        TestModel model;
        TestModel::Primitive front;
        front.positions = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
        front.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        front.uvs = {{0, 0}, {1, 0}, {0, 1}};
        front.colors = {Vec4(0.5f, 0.5f, 0.5f, 1), Vec4(1), Vec4(1)};
        front.indices = {0, 1, 2};
        front.material = 0;
        // One morph target that moves each of the three corners 1 along glTF's +z. It is set
        // before the copy below, because glTF wants the same number of targets in every primitive
        // of a mesh.
        front.morphs = {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}};
        // The copy keeps normals, uvs, colours, indices and the morph. Only the corners and the
        // material differ, and with three corners again the indices 0 to 2 stay valid.
        TestModel::Primitive back = front;
        back.positions = {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        back.material = 1;
        model.meshes.push_back({"Panel", {front, back}, {"Tear"}});
        model.materials = {{"Enamel", {0.5f, 0.2f, 0.1f, 1}}, {"Glass", {1, 1, 1, 0.3f}, "BLEND"}};
        // A quarter turn as a quaternion has sin 45° on its axis and cos 45° as w, both the root
        // of 0.5. The components run x, y, z, w, as glTF stores them.
        const float half = std::sqrt(0.5f);
        // Root carries no mesh (-1) and lists node 1 as its child; Panel, at index 1, draws mesh
        // 0.
        model.nodes = {{"Root", -1, {0, 0, 2}, {0, half, 0, half}, {1}}, {"Panel", 0, {0, 0, 0}, {0, 0, 0, 1}, {}}};
        model.roots = {0};
        return model;
    }
};
}  // namespace

TEST_F(GltfModelReaderTest, MirrorsIntoOurSpaceAndKeepsFrontFacesInFront) {
    // The same model goes through the binary and the text form, and both must read alike.
    for (const char* file : {"panel.glb", "panel.gltf"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Panel().Write((folder / file).string()));
        const auto model = GltfModelReader::Read(folder / file, file);
        ASSERT_EQ(model->meshes.size(), 1u);
        const Mesh& mesh = *model->meshes[0];
        ASSERT_EQ(mesh.SubMeshCount(), 2) << "a sub-mesh a primitive";
        EXPECT_NEAR(mesh.Positions()[0].z, -1, Tolerance) << "glTF's +z towards the viewer is our -z";
        EXPECT_NEAR(mesh.Normals()[0].z, -1, Tolerance);
        for (int subMesh = 0; subMesh < 2; ++subMesh) {
            const auto& t = mesh.Triangles(subMesh);
            const Vec3 a = mesh.Positions()[t[0]], b = mesh.Positions()[t[1]], c = mesh.Positions()[t[2]];
            // Mirroring z alone would turn the triangles over. The first has corners (0,0,-1),
            // (1,0,-1), (0,1,-1) and normal (0,0,-1); in the file's order the cross product is
            // (0,0,1) and the dot product -1. Only with two corners exchanged does it come to +1.
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.Normals()[t[0]]), 0)
                << "a front face still winds clockwise as seen from in front, in our left-handed space";
        }
        EXPECT_NEAR(mesh.Uv0()[0].y, 1, Tolerance) << "glTF's v runs down the image; our rows run up";
        EXPECT_NEAR(mesh.Colors()[0].x, GltfMeshBuilder::SrgbFromLinear(0.5f), Tolerance)
            << "vertex colours become sRGB";
        ASSERT_EQ(mesh.BlendShapes().size(), 1u);
        EXPECT_EQ(mesh.BlendShapes()[0].name, "Tear");
        // The primitives' vertices are joined in order, three each, so offset 4 belongs to the
        // second corner of the second primitive. A reader that took only the first primitive's
        // morphs would have nothing there.
        EXPECT_NEAR(mesh.BlendShapes()[0].positionDeltas[4].z, -1, Tolerance) << "the second primitive's offsets too";

        ASSERT_EQ(model->materials[0].size(), 2u);
        EXPECT_NEAR(model->materials[0][0]->GetColor("_BaseColor").r, GltfMeshBuilder::SrgbFromLinear(0.5f), Tolerance);
        EXPECT_FALSE(model->materials[0][0]->IsTransparent());
        EXPECT_TRUE(model->materials[0][1]->IsTransparent()) << "a blended glTF material is drawn transparent";

        ASSERT_EQ(model->roots, std::vector<int>{0});
        const ModelNode& root = model->nodes[0];
        EXPECT_NEAR(root.position.z, -2, Tolerance);
        // Mirroring z reverses turns about x and y, so the quaternion's y must change sign along
        // with the position's z. With the file's rotation left as it is, +x would land on -z here.
        const Vec3 turned = root.rotation * Vec3(1, 0, 0);
        EXPECT_NEAR(turned.z, 1, Tolerance) << "glTF's quarter turn takes +x to its -z, which is our +z";
        EXPECT_EQ(model->nodes[0].children, std::vector<int>{1});
        EXPECT_EQ(model->nodes[1].mesh, 0);
    }
}

TEST_F(GltfModelReaderTest, PrimitivesOverOneSetOfVerticesReadItOnceAndKeepTheirOwnBoxes) {
    // A strip of four corners from x = 0 to 3, its left and right squares in two materials.
    TestModel model;
    TestModel::Primitive left;
    // The corners stand in pairs at x = 0, 1 and 3. Left uses the first four, right the last four,
    // so the pair at x = 1 serves both.
    left.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {3, 0, 0}, {3, 1, 0}};
    left.indices = {0, 2, 1, 1, 2, 3};
    TestModel::Primitive right;
    right.indices = {2, 4, 3, 3, 4, 5};
    // Right has no positions of its own and draws from those of primitive 0, so its indices count
    // into left's six corners.
    right.verticesOf = 0;
    right.material = 1;
    TestModel::Primitive apart = left;  // the same corners in accessors of its own
    model.meshes.push_back({"Strip", {left, right, apart}, {}});
    model.materials = {{"Timber"}, {"Snow"}};
    model.nodes = {{"Strip", 0}};
    model.roots = {0};
    ASSERT_TRUE(model.Write((folder / "strip.glb").string()));
    const auto read = GltfModelReader::Read(folder / "strip.glb", "strip.glb");
    const Mesh& mesh = *read->meshes.at(0);
    ASSERT_EQ(mesh.SubMeshCount(), 3);
    // Six shared corners and six of the third primitive make 12; reading the vertices again for
    // each primitive would make 18.
    EXPECT_EQ(mesh.VertexCount(), 12u) << "the shared corners once, the third primitive's own again";
    EXPECT_EQ(mesh.Positions()[mesh.Triangles(1)[0]], Vec3(1, 0, 0)) << "the second reads the first's corners";
    // The third primitive's indices are moved up by the six vertices before it, so its corner 0
    // becomes 6. Here and above, the first corner of a triangle must stay first when the winding
    // is turned.
    EXPECT_EQ(mesh.Triangles(2)[0], 6u);
    // A sub-mesh's box covers only the corners its triangles use. Left's vertex set reaches x = 3,
    // but its indices stop at corner 3, so its box ends at 1.
    EXPECT_EQ(mesh.SubMeshBounds(0).max.x, 1);
    EXPECT_EQ(mesh.SubMeshBounds(1).min.x, 1);
    EXPECT_EQ(mesh.SubMeshBounds(1).max.x, 3);
    EXPECT_EQ(mesh.GetBounds().max.x, 3);
}

TEST_F(GltfModelReaderTest, AMissingOrBrokenFileIsAnErrorNamingIt) {
    TestModel outOfRange = Panel();
    // Each primitive of the panel has three corners, so index 7 points past the end of them.
    outOfRange.meshes[0].primitives[0].indices = {0, 1, 7};
    ASSERT_TRUE(outOfRange.Write((folder / "out_of_range.glb").string()));
    TestModel loop = Panel();
    // The panel has only nodes 0 and 1, so child 5 refers to nothing.
    loop.nodes[0].children = {5};
    ASSERT_TRUE(loop.Write((folder / "dangling.glb").string()));
    std::ofstream(folder / "garbage.glb") << "glTF, but not really";
    const struct {
        const char* file;
        const char* says;
    } cases[] = {
        {"missing.glb", "cannot be read"},
        {"garbage.glb", "cannot be read"},
        {"out_of_range.glb", "out of range"},
        {"dangling.glb", "missing node"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            GltfModelReader::Read(folder / c.file, c.file);
            // A non-fatal failure, so the remaining files are still tried. An exception of another
            // type is not caught here and fails the test.
            ADD_FAILURE() << "read without an error";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}
