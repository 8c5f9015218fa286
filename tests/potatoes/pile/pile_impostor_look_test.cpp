// A far potato of the pile as its impostor draws it with the OpenGL ES back end: one potato baked into a
// cell's mesh, seen large, so that its outline and its shading can be read pixel by pixel.
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "potatoes/pile/pile_impostor_cells.h"
#include "support/gl_view_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
class GlPileImpostorTest : public GlViewTest {
protected:
    GlPileImpostorTest() : GlViewTest({640, 360}) {}

    /// The committed impostor's shape: one triangle around the unit circle.
    static std::shared_ptr<Mesh> Impostor() {
        auto mesh = std::make_shared<Mesh>("Impostor");
        mesh->SetPositions({{0, 2, 0}, {1.7320508f, -1, 0}, {-1.7320508f, -1, 0}});
        mesh->SetTriangles(0, {0, 1, 2});
        return mesh;
    }
};
}  // namespace

TEST_F(GlPileImpostorTest, AFarPotatoFillsItsOutlineAndIsLitOnTheSideOfTheSun) {
    // A potato eight times its size, its long axis along x, three metres in front of the eye; the sun low on
    // the right. Its outline is an ellipse of half 0.05 × 8 m across and 0.034 × 8 m high.
    const Vec3 centre{0, 0, 0};
    PileCell cell;
    cell.draw = {glm::translate(Mat4(1), centre) * glm::scale(Mat4(1), Vec3(8))};
    cell.drawStart = {0, 1};
    cell.drawSerial = 1;
    cell.bounds = Bounds::FromCenterExtents(centre, Vec3(1));
    const std::shared_ptr<Mesh> impostor = Impostor();
    PileImpostorCells cells;
    const Mesh& baked = cells.For(&cell, 0, cell, {impostor.get()}, {0, 1, 0});
    const std::shared_ptr<Material> skin = Material::Create("Marvolk/PileImpostor");
    DrawList list;
    DrawItem item;
    item.mesh = &baked;
    item.material = skin.get();
    item.castShadows = false;
    list.Add(item);
    CameraView camera;
    camera.position = {0, 0, -3};
    const std::vector<LightData> lights{
        {LightType::Directional, {}, glm::normalize(Vec3(-1, -0.25f, 0.4f)), {1, 0.9f, 0.8f, 1}, 1.6f}};
    const RenderImage image = Render(camera, list, lights, "pile_impostor");
    ASSERT_EQ(image.size, Size());

    const float across = 0.05f * 8, high = 0.034f * 8;
    const struct {
        Vec3 offset;
        bool potato;
    } points[] = {
        {{0, 0, 0}, true},
        {{0.85f * across, 0, 0}, true},
        {{-0.85f * across, 0, 0}, true},
        {{0, 0.8f * high, 0}, true},
        {{0, -0.8f * high, 0}, true},
        // Inside the triangle, outside the ellipse: thrown away.
        {{1.2f * across, 0, 0}, false},
        {{-1.2f * across, 0, 0}, false},
        {{0, 1.35f * high, 0}, false},
        {{0, -1.35f * high, 0}, false},
        {{0.8f * across, 0.8f * high, 0}, false},
    };
    for (const auto& point : points) {
        // The sky behind it changes from row to row: the same row well to the left is what shows.
        const Vec3 background = At(image, camera, centre + Vec3(-2, point.offset.y, 0));
        const float distance = glm::distance(At(image, camera, centre + point.offset), background);
        if (point.potato)
            EXPECT_GT(distance, 30) << "the potato covers " << point.offset.x << ", " << point.offset.y;
        else
            EXPECT_LT(distance, 8) << "the background shows at " << point.offset.x << ", " << point.offset.y;
    }
    const Vec3 sunny = At(image, camera, centre + Vec3(0.6f * across, 0, 0)),
               away = At(image, camera, centre + Vec3(-0.6f * across, 0, 0));
    EXPECT_GT(Luma(sunny), Luma(away) + 15) << "the side towards the sun is the brighter";
    EXPECT_GT(sunny.x, sunny.z) << "the skin stays warm";
}
