// The faces of the camp's work tops, read from the models the game draws: nothing lies flush in the plane
// of a top, where its face and the boards' would fight for the same depths and show as stripes that shift
// as the eye moves.
#include "engine/render/gltf_model_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

namespace {
using Triangle = std::array<Vec2, 3>;

/// True when two triangles of one plane cover a common patch wider than `margin` metres; triangles that
/// only meet at an edge or a corner do not.
bool Overlap(const Triangle& a, const Triangle& b, float margin) {
    for (const Triangle* triangle : {&a, &b})
        for (size_t i = 0; i < 3; ++i) {
            const Vec2 edge = (*triangle)[(i + 1) % 3] - (*triangle)[i];
            const Vec2 axis = glm::normalize(Vec2(-edge.y, edge.x));
            const auto span = [&](const Triangle& t) {
                const float x = glm::dot(t[0], axis), y = glm::dot(t[1], axis), z = glm::dot(t[2], axis);
                return std::pair{std::min({x, y, z}), std::max({x, y, z})};
            };
            const auto [lowA, highA] = span(a);
            const auto [lowB, highB] = span(b);
            if (std::min(highA, highB) - std::max(lowA, lowB) < margin) return false;
        }
    return true;
}

/// A surface the player works at, with the top of its boards: metres, in the room's model.
struct WorkTop {
    const char* file;
    const char* mesh;
    float height;
    Vec2 low, high;  ///< Its footprint, x and z.
};

class CampSurfacesTest : public ::testing::TestWithParam<WorkTop> {};
}  // namespace

TEST_P(CampSurfacesTest, NothingLiesFlushInThePlaneOfAWorkTop) {
    const WorkTop& top = GetParam();
    const auto model =
        GltfModelReader::Read(std::filesystem::path(MARVOLK_GENERATED_DIR) / "models/camp" / top.file, top.file);
    ASSERT_TRUE(model);
    const int index = model->FindMesh(top.mesh);
    ASSERT_GE(index, 0);
    const Mesh& mesh = *model->meshes[static_cast<size_t>(index)];
    const std::vector<Vec3>& p = mesh.Positions();
    // The faces that look up from the plane of the top, seen from above.
    std::vector<Triangle> faces;
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const std::vector<uint32_t>& list = mesh.Triangles(sub);
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vec3 a = p[list[i]], b = p[list[i + 1]], c = p[list[i + 2]];
            const Vec3 cross = glm::cross(b - a, c - a);
            const Vec3 centre = (a + b + c) / 3.0f;
            const bool inPlane = std::max({std::abs(a.y - top.height), std::abs(b.y - top.height),
                                           std::abs(c.y - top.height)}) < 0.0005f;
            const bool over =
                centre.x > top.low.x && centre.x < top.high.x && centre.z > top.low.y && centre.z < top.high.y;
            if (inPlane && over && glm::length(cross) > 1e-8f && glm::normalize(cross).y > 0.99f)
                faces.push_back({Vec2(a.x, a.z), Vec2(b.x, b.z), Vec2(c.x, c.z)});
        }
    }
    ASSERT_FALSE(faces.empty()) << "no face at the top's height";
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            const Vec2 at = (faces[i][0] + faces[i][1] + faces[i][2]) / 3.0f;
            EXPECT_FALSE(Overlap(faces[i], faces[j], 0.001f))
                << top.mesh << ": two faces in the plane of the top over each other at " << at.x << ", " << at.y;
        }
}

INSTANTIATE_TEST_SUITE_P(Camp, CampSurfacesTest,
                         ::testing::Values(WorkTop{"hall.glb", "Hall", 0.9f, {5.2f, 2.7f}, {7.2f, 3.5f}}),
                         [](const auto& top) { return std::string(top.param.mesh); });
