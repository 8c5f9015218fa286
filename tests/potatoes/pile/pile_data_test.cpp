// The baked pile's records: what is refused, how records decode, and the committed pile that saves refer to.
#include "engine/scene/content_files.h"
#include "potatoes/pile/pile_fixture.h"
#include "potatoes/pile/pile_test_scene.h"
#include "shared/mound_shape.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace {
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

Result<PotatoPileData> Make(size_t bytes, int32_t count, Vec3 center = Vec3(0), Vec3 extents = Vec3(1),
                            Vec2 scaleRange = {1, 1}) {
    return PotatoPileData::Create(Bytes(bytes, 0), count, scaleRange, center, extents);
}

TEST(PileDataTest, RefusesRecordsThatDoNotFitTheirCountAndBoxesThatAreNotFinite) {
    struct Case {
        const char* what;
        Result<PotatoPileData> data;
        bool ok;
        int32_t stride;
    } cases[] = {
        {"six compact records", Make(36, 6), true, 6},
        {"six full records", Make(66, 6), true, 11},
        {"no records", Make(0, 0), true, 6},
        {"bytes between the two sizes", Make(40, 6), false, 0},
        {"a record too few", Make(30, 6), false, 0},
        {"bytes without a count", Make(6, 0), false, 0},
        {"a negative count", Make(0, -1), false, 0},
        {"a box centre that is not a number", Make(6, 1, {Nan, 0, 0}), false, 0},
        {"an infinite extent", Make(6, 1, Vec3(0), {1, std::numeric_limits<float>::infinity(), 1}), false, 0},
        {"a negative extent", Make(6, 1, Vec3(0), {1, -1, 1}), false, 0},
        {"a box beyond the world", Make(6, 1, {1e30f, 0, 0}), false, 0},
        {"a scale range that is not a number", Make(6, 1, Vec3(0), Vec3(1), {Nan, 1}), false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.data.Ok(), c.ok) << c.what << ": " << c.data.Error();
        if (c.ok) {
            EXPECT_EQ(c.data.Value().Stride(), c.stride) << c.what;
        }
    }
}

TEST(PileDataTest, RecordsDecodeToTheBoxTheirRotationAndTheirScale) {
    // Record 0 at the box minimum, upright, smallest scale; record 1 at the maximum, turned, largest.
    Bytes full = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 127, 0, 0, 0, 255};
    const PotatoPileData data = PotatoPileData::Create(full, 2, {1.2f, 0.8f}, {1, 2, 3}, {0.5f, 1, 2}).Value();
    EXPECT_EQ(data.Position(0), Vec3(0.5f, 1, 1));
    EXPECT_EQ(data.Position(1), Vec3(1.5f, 3, 5));
    EXPECT_EQ(data.Rotation(0), Quat(1, 0, 0, 0)) << "four zero bytes are no rotation";
    EXPECT_EQ(data.Rotation(1), Quat(0, 1, 0, 0));
    EXPECT_EQ(data.Scale(0), 1.2f) << "byte 0 gives the range's first end";
    EXPECT_EQ(data.Scale(1), 0.8f);
    EXPECT_EQ(data.MinScale(), 0.8f);
    EXPECT_EQ(data.MaxScale(), 1.2f);
    EXPECT_THROW(data.Position(2), std::out_of_range);
    EXPECT_THROW(data.Scale(-1), std::out_of_range);

    // Compact records take rotation and scale from their index.
    EXPECT_EQ(PotatoPileData::Hash(0), 0u);
    EXPECT_EQ(PotatoPileData::Hash(1), 0x98F9DF2Bu);
    EXPECT_NEAR(PotatoPileData::VariantUnit(0), 0.2477506f, 1e-6f);
    const PotatoPileData compact = PotatoPileData::Create(Bytes(12, 0), 2, {0.9f, 1.1f}, Vec3(0), Vec3(1)).Value();
    EXPECT_EQ(compact.Scale(0), 0.9f) << "the hash of 0 is 0";
    EXPECT_NEAR(glm::length(compact.Rotation(1)), 1, 1e-6f);
    EXPECT_EQ(compact.Rotation(1), PotatoPileData::HashRotation(1));
}

TEST(PileDataTest, WrittenFilesReadBackAndBrokenOnesAreRefused) {
    TempFolder folder;
    const auto data = PileFixture::Data({{0, 0, 0}, {1, 2, 3}, {-1, 0.5f, 2}}, false);
    ASSERT_TRUE(data->Write(FileSystem::Disk(), folder / "pile.json", "pile.bin"));
    const Result<PotatoPileData> read = PotatoPileData::Read(FileSystem::Disk(), folder / "pile.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Packed(), data->Packed());
    EXPECT_EQ(read.Value().Center(), data->Center());
    EXPECT_EQ(read.Value().Extents(), data->Extents());

    folder.Put("short.bin", std::string(20, '\0'));
    folder.Put("short.json", R"({"count": 3, "scaleRange": [1, 1], "packed": "short.bin",
                                  "bounds": {"center": [0, 0, 0], "extents": [1, 1, 1]}})");
    folder.Put("typo.json", R"({"count": "3"})");
    folder.Put("missing.json", R"({"count": 3, "scaleRange": [1, 1], "packed": "none.bin",
                                    "bounds": {"center": [0, 0, 0], "extents": [1, 1, 1]}})");
    for (const char* name : {"short.json", "typo.json", "missing.json", "absent.json"}) {
        const Result<PotatoPileData> broken = PotatoPileData::Read(FileSystem::Disk(), folder / name);
        EXPECT_FALSE(broken.Ok()) << name;
    }
}

/// The committed pile: saves name its records by index, so its bytes must never change by accident.
TEST(PileDataTest, CommittedPileIsPinnedAndLiesSettledOnTheMound) {
    const Result<PotatoPileData> read =
        PotatoPileData::Read(FileSystem::Disk(), ContentFiles::Root() / "pile" / "great_pile.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const PotatoPileData& pile = read.Value();
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    };
    add(pile.Packed().data(), pile.Packed().size());
    const float box[] = {pile.Center().x,  pile.Center().y,  pile.Center().z,     pile.Extents().x,
                         pile.Extents().y, pile.Extents().z, pile.ScaleRange().x, pile.ScaleRange().y};
    add(box, sizeof(box));
    EXPECT_EQ(hash, 6029501823427754394ull) << "re-baking the pile breaks every save that names its records";
    EXPECT_GE(pile.Count(), 50000);
    float top = 0, lowest = 1;
    for (int32_t i = 0; i < pile.Count(); ++i) {
        const Vec3 p = pile.PositionAt(i);
        const float above = p.y - MoundShape::Height(p.x, p.z);
        top = std::max(top, p.y);
        lowest = std::min(lowest, above);
        ASSERT_LT(above, 0.4f) << "record " << i << " floats above the heap";
    }
    EXPECT_GT(lowest, 0.0f) << "no potato sinks into the mound";
    EXPECT_GT(top, 2.0f) << "taller than the player";
    // Settled, not gridded: potatoes lie at every fraction of a centimetre, and lean every way.
    int buckets[10] = {};
    for (int32_t i = 0; i < pile.Count(); ++i)
        ++buckets[static_cast<int>(std::fmod(pile.PositionAt(i).x * 100 + 1000, 1) * 10)];
    for (const int count : buckets) EXPECT_NEAR(count, pile.Count() / 10, pile.Count() / 50);
}
}  // namespace

/// Burial hides what lies under others, never a potato open to the sky: on the heap's slopes the surface
/// rises across one bin of a column by more than a potato, and a depth counted from the bin's top that is
/// too shallow hides potatoes that lie on the surface, leaving holes to the mound and to the snow.
TEST(PileDataTest, TheCampsPileHidesOnlyPotatoesThatOthersLieOver) {
    const std::shared_ptr<const PotatoPileData> pile = PileTestScene::CommittedPile();
    PotatoPileStore store(pile, {1.5f, PileTestScene::AuthoredBurialDepth(), {1}});
    store.Build();
    std::set<std::tuple<float, float, float>> drawn;
    for (size_t c = 0; c < store.Cells().size(); ++c)
        for (const Mat4& potato : store.VisibleCell(static_cast<int32_t>(c)).draw)
            drawn.emplace(potato[3].x, potato[3].y, potato[3].z);
    // Every potato in squares of 0.1 m, to find what lies over each one hidden.
    std::map<std::pair<int, int>, std::vector<Vec3>> squares;
    const auto square = [](float x, float z) { return std::pair{int(std::floor(x * 10)), int(std::floor(z * 10))}; };
    for (int32_t i = 0; i < pile->Count(); ++i) {
        const Vec3 p = pile->PositionAt(i);
        squares[square(p.x, p.z)].push_back(p);
    }
    int hidden = 0, open = 0;
    for (int32_t i = 0; i < pile->Count(); ++i) {
        const Vec3 p = pile->PositionAt(i);
        if (drawn.contains({p.x, p.y, p.z})) continue;
        ++hidden;
        // Covered: another potato lies above it within a potato's half length.
        bool covered = false;
        const auto [sx, sz] = square(p.x, p.z);
        for (int dx = -1; dx <= 1 && !covered; ++dx)
            for (int dz = -1; dz <= 1 && !covered; ++dz)
                for (const Vec3& q : squares[{sx + dx, sz + dz}])
                    if (q.y > p.y + 0.02f && glm::length(Vec2(q.x - p.x, q.z - p.z)) < 0.05f) covered = true;
        open += !covered;
    }
    EXPECT_EQ(open, 0) << "of " << hidden << " hidden potatoes";
}
