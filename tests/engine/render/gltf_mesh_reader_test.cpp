/*
 * Reads one shipped potato model through ReadGltfMesh, then hands it a corrupt file and a path
 * that does not exist, both of which must give an empty result.
 */
#include "engine/render/gltf_mesh_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(GltfMeshReaderTest, ReadsThePotatoAndRefusesWhatIsNotAModel) {
    const std::string potato = std::string(MARVOLK_CONTENT_DIR) + "/models/potatoes/potato_0.glb";
    const std::optional<GltfMesh> mesh = ReadGltfMesh(potato);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "potato_0");
    EXPECT_EQ(mesh->indices.size(), 1280u * 3);
    EXPECT_EQ(mesh->normals.size(), mesh->positions.size());

    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "marvolk_broken.glb";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reader opens it.
    std::ofstream(broken) << "glTF but not really";
    std::string error;
    EXPECT_FALSE(ReadGltfMesh(broken.string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadGltfMesh("/nonexistent/potato.glb"));
    std::filesystem::remove(broken);
}
