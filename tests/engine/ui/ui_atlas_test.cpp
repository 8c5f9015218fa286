// The interface atlas packs pictures into pages, and finds the room of a dropped picture again for the
// next one of its size: scenes make the same pictures each time they load.
#include "engine/ui/ui_atlas.h"
#include "engine/ui/sprite.h"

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
