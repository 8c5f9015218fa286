// A world canvas is laid out in its own units: the object's scale carries it into the world when it is
// drawn, so it does not shrink the layout or swell the text.
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"

#include <gtest/gtest.h>

TEST(WorldCanvasTest, LayoutAndTextAreInCanvasUnitsWhateverTheBoardsScale) {
    for (float scale : {1.0f, 0.0025f}) {
        World world;
        SceneObject& board = world.CreateObject("Board");
        board.SetLocalScale(Vec3(scale));
        board.AddComponent<UiBox>().SetSizeDelta({400, 200});
        Canvas& canvas = board.AddComponent<Canvas>();
        canvas.renderMode = CanvasMode::World;
        SceneObject& label = world.CreateObject("Label", &board);
        label.AddComponent<UiBox>().Stretch(20);
        Text& text = label.AddComponent<Text>();
        text.SetText("Requisitions");
        text.SetFontSize(30);
        canvas.Update();

        const UiRect rect = label.GetComponent<UiBox>()->CanvasRect();
        EXPECT_FLOAT_EQ(rect.width, 360) << "scale " << scale;
        EXPECT_FLOAT_EQ(rect.height, 160) << "scale " << scale;
        ASSERT_FALSE(canvas.Batch().vertices.empty());
        float top = -1e9f, bottom = 1e9f;
        for (const UiVertex& vertex : canvas.Batch().vertices) {
            top = std::max(top, vertex.position.y);
            bottom = std::min(bottom, vertex.position.y);
        }
        EXPECT_GT(top - bottom, 15) << "glyphs about the font's size, at scale " << scale;
        EXPECT_LT(top - bottom, 45) << "glyphs about the font's size, at scale " << scale;
    }
}
