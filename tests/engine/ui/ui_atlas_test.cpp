// The interface atlas packs pictures into pages, and finds the room of a dropped picture again for the
// next one of its size: scenes make the same pictures each time they load. Glyphs drawn at ever new
// sizes are forgotten together once they fill their pages, and the texts are built again.
#include "engine/ui/ui_atlas.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

namespace {
UiImageData Filled(IVec2 size, uint8_t value) {
    return {size, std::vector<uint8_t>(size_t(size.x) * size_t(size.y) * 4, value)};
}

bool SameRoom(const AtlasRegion& a, const AtlasRegion& b) {
    return a.page == b.page && a.origin == b.origin && a.size == b.size;
}
}  // namespace

TEST(UiAtlasTest, AReleasedRegionIsGivenOnlyToARequestOfItsSize) {
    struct Case {
        IVec2 released, asked;
        bool reused;
    };
    for (const Case& c : {Case{{64, 32}, {64, 32}, true}, Case{{64, 32}, {32, 64}, false},
                          Case{{64, 32}, {63, 32}, false}, Case{{64, 32}, {64, 33}, false}}) {
        UiAtlas atlas;
        const AtlasRegion first = atlas.Allocate(c.released);
        atlas.Release(first);
        const AtlasRegion next = atlas.Allocate(c.asked);
        EXPECT_EQ(next.page == first.page && next.origin == first.origin, c.reused)
            << c.released.x << "x" << c.released.y << " then " << c.asked.x << "x" << c.asked.y;
        EXPECT_EQ(next.size, c.asked);
        // Once taken again, the region is not handed out twice.
        if (c.reused) {
            EXPECT_FALSE(SameRoom(atlas.Allocate(c.released), first));
        }
    }
}

TEST(UiAtlasTest, PicturesMadeAndDroppedForEveryLoadFillNoNewPages) {
    const IVec2 sizes[] = {{600, 420}, {192, 192}, {96, 96}, {512, 140}};
    const size_t pagesBefore = UiAtlas::Main().Pages().size();
    // Where each page would cut its next room: unchanged once the first load has made its pictures, so
    // every later load found room given back. The main atlas may already hold rooms given back by other
    // scenes, so which of them a picture gets is not fixed.
    const auto cuts = [] {
        std::vector<IVec3> marks;
        for (const UiAtlas::Page& page : UiAtlas::Main().Pages())
            marks.emplace_back(page.cursorX, page.shelfY, page.shelfHeight);
        return marks;
    };
    std::vector<IVec3> afterFirstLoad;
    for (int load = 0; load < 60; ++load) {
        std::vector<std::shared_ptr<Sprite>> scene;
        for (size_t i = 0; i < std::size(sizes); ++i) {
            scene.push_back(Sprite::Create(Filled(sizes[i], uint8_t(load))));
            ASSERT_TRUE(scene.back());
            EXPECT_EQ(scene.back()->Region().size, sizes[i]);
        }
        if (load == 0) afterFirstLoad = cuts();
        EXPECT_EQ(cuts(), afterFirstLoad) << "load " << load << " cut new room";
    }
    // Sixty loads of these would fill more than six pages if no room were found again.
    EXPECT_LE(UiAtlas::Main().Pages().size(), pagesBefore + 1);
}

namespace {
/// Checks, as the device drawer would draw them, that every glyph quad samples a page in use and lands on
/// inked pixels: a quad left pointing at a forgotten glyph samples cleared or missing pixels.
class CheckingDrawer : public UiDrawer {
public:
    int stale = 0, glyphQuads = 0;

    void Draw(const std::vector<Canvas*>& canvases, IVec2, const Mat4*) override {
        const auto& pages = UiAtlas::Main().Pages();
        for (const Canvas* canvas : canvases) {
            const UiBatch& batch = canvas->Batch();
            for (const UiDrawCommand& command : batch.commands) {
                if (command.page >= pages.size() || pages[command.page].use != AtlasUse::Glyphs) continue;
                const UiAtlas::Page& page = pages[command.page];
                for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
                    ++glyphQuads;
                    if (!page.InUse() || !Inked(page, batch, batch.indices[i], batch.indices[i + 2])) ++stale;
                }
            }
        }
    }

private:
    static bool Inked(const UiAtlas::Page& page, const UiBatch& batch, uint32_t a, uint32_t b) {
        const IVec2 low = IVec2(glm::min(batch.vertices[a].uv, batch.vertices[b].uv) * float(UiAtlas::PageSize));
        const IVec2 high = IVec2(glm::max(batch.vertices[a].uv, batch.vertices[b].uv) * float(UiAtlas::PageSize));
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x)
                if (page.rgba[(size_t(y) * UiAtlas::PageSize + x) * 4 + 3] > 0) return true;
        return false;
    }
};
}  // namespace

TEST(UiAtlasTest, AWindowResizedAgainAndAgainKeepsItsGlyphsInBoundedPages) {
    InputSystem input;
    UiSystem ui(input);
    CheckingDrawer drawer;
    ui.SetDrawer(&drawer);
    World world;
    SceneObject& root = world.CreateObject("Canvas");
    root.AddComponent<UiBox>();
    root.AddComponent<Canvas>();
    SceneObject& label = world.CreateObject("Label", &root);
    label.AddComponent<UiBox>().Stretch(0);
    Text& text = label.AddComponent<Text>();
    text.SetText("Peel the potatoes quickly; sell them at the market. 削土豆，到市场卖。");
    text.SetFontSize(40);

    const IVec2 screenBefore = UiScreen::Size();
    for (int frame = 0; frame < 160; ++frame) {
        // A window dragged from small to very large, a few pixels each frame: every frame draws the
        // text at sizes it has not been drawn at before.
        const IVec2 size{640 + frame * 24, 360 + frame * 13};
        UiScreen::Set(size, 0, {});
        for (SystemPhase phase : {SystemPhase::PointerInput, SystemPhase::Draw}) ui.Run(phase);
        ASSERT_LE(UiAtlas::Main().GlyphPages(), 2) << "frame " << frame;
    }
    UiScreen::Set(screenBefore, 0, {});
    EXPECT_GT(drawer.glyphQuads, 160 * 40);
    EXPECT_EQ(drawer.stale, 0) << "glyph quads drawn from forgotten glyphs";
}
