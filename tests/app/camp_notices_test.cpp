// The notices and painted signs of the camp's rooms, and the terminal's lit screen, read from the models the
// game draws: each one faces into its room, reads upright and left to right to someone facing it, and takes
// its picture from inside the texture.
#include "engine/render/gltf_model_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
struct Room {
    const char* file;
    const char* mesh;
    size_t pieces;   ///< Sheets, signs and screens in it.
    Vec2 low, high;  ///< Its floor, x and z in metres.

    bool Holds(const Vec3& point) const {
        return point.x > low.x && point.x < high.x && point.z > low.y && point.z < high.y;
    }
};

/// The directions in which a triangle's texture coordinates u and v grow.
std::pair<Vec3, Vec3> TextureAxes(const Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vec3>& p = mesh.Positions();
    const std::vector<Vec2>& t = mesh.Uv0();
    const Vec3 e1 = p[b] - p[a], e2 = p[c] - p[a];
    const Vec2 d1 = t[b] - t[a], d2 = t[c] - t[a];
    const float r = 1 / (d1.x * d2.y - d2.x * d1.y);
    return {glm::normalize((e1 * d2.y - e2 * d1.y) * r), glm::normalize((e2 * d1.x - e1 * d2.x) * r)};
}

class CampNoticesTest : public ::testing::TestWithParam<Room> {};
}  // namespace

TEST_P(CampNoticesTest, EveryNoticeFacesIntoTheRoomAndReadsUprightLeftToRight) {
    const Room& place = GetParam();
    const auto model =
        GltfModelReader::Read(std::filesystem::path(MARVOLK_GENERATED_DIR) / "models/camp" / place.file, place.file);
    ASSERT_TRUE(model);
    const int index = model->FindMesh(place.mesh);
    ASSERT_GE(index, 0);
    const Mesh& mesh = *model->meshes[static_cast<size_t>(index)];
    const auto& materials = model->materials[static_cast<size_t>(index)];
    size_t triangles = 0;
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const std::string& name = materials[static_cast<size_t>(sub)]->Name();
        if (name != "Notices" && name != "Glass") continue;
        const std::vector<uint32_t>& list = mesh.Triangles(sub);
        for (size_t i = 0; i + 2 < list.size(); i += 3, ++triangles) {
            const Vec3 facing = mesh.Normals()[list[i]];
            const auto [u, v] = TextureAxes(mesh, list[i], list[i + 1], list[i + 2]);
            // Someone facing the sheet has its normal towards them; their right is then cross(facing, up).
            const Vec3 right = glm::normalize(glm::cross(facing, Math::Up));
            EXPECT_TRUE(place.Holds(mesh.Positions()[list[i]] + facing * 0.1f))
                << place.mesh << " triangle " << i / 3 << " faces into a wall";
            EXPECT_GT(glm::dot(v, Math::Up), 0.99f) << place.mesh << " triangle " << i / 3 << " is not upright";
            EXPECT_GT(glm::dot(u, right), 0.99f) << place.mesh << " triangle " << i / 3 << " reads mirrored";
            for (size_t k = 0; k < 3; ++k) {
                const Vec2 uv = mesh.Uv0()[list[i + k]];
                constexpr float Slack = 1e-5f;
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(uv, Vec2(-Slack))) &&
                            glm::all(glm::lessThanEqual(uv, Vec2(1 + Slack))))
                    << place.mesh << " samples off the texture at " << uv.x << ", " << uv.y;
            }
        }
    }
    // Each sheet, sign or screen is at least two triangles.
    EXPECT_GE(triangles, place.pieces * 2) << place.mesh;
}

INSTANTIATE_TEST_SUITE_P(Rooms, CampNoticesTest,
                         ::testing::Values(Room{"office.glb", "Office", 4, {-2.5f, 2}, {2.5f, 6}},
                                           Room{"hall.glb", "Hall", 6, {2.5f, -2}, {12.5f, 6}},
                                           Room{"booth.glb", "Booth", 2, {5.8f, -3.8f}, {7.8f, -2}}),
                         [](const auto& room) { return std::string(room.param.mesh); });
