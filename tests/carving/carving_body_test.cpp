// A potato body as the game uses it: peeling, saving and restoring, and what it refuses.
#include "carving/oct_normal.h"
#include "carving/peel_settings.h"
#include "carving_fixture.h"
#include "frame/game_session.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test starts with an uncut `body` made from potato 0. `cache` is declared before `body`
// because members are built in that order and `body`'s initializer takes it.
class CarvingBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = CarvingFixture::LoadPotato(0);
        // A fatal failure in `SetUp` keeps the test body from running with a null mesh.
        ASSERT_TRUE(mesh);
        // Other bodies made from `mesh` in these tests pass the same 0.002, so their values can be
        // compared index by index with this one's.
        body.Initialize(mesh, 0.002f);
    }

    /// Passes all round the potato until `share` of its skin is gone.
    static void PeelUntil(PotatoBody& potato, float share, int seed) {
        // A fixed seed gives a repeatable run of strokes. The loop also ends after 4000 strokes,
        // so reaching `share` is not certain and a test that depends on it must check the fraction
        // itself.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(-1, 1);
        for (int i = 0; i < 4000 && potato.PeeledFraction() < share; ++i) {
            const Vec3 from = Carve::Scaled(Vec3(unit(random), unit(random), unit(random)) + 1e-3f) * 0.2f;
            BrushOp op = CarvingFixture::Stroke(potato, from, Vec3(unit(random), unit(random), unit(random)), 0.02f,
                                                0.012f, 0.0035f);
            // One stroke cuts 0.0035 deep, so two on the same spot could reach 0.007; this limit
            // lies between the two.
            op.MaxDepthBelowOriginal = 0.005f;
            potato.ApplyBrush(op);
        }
    }

    std::shared_ptr<const SourceMesh> mesh;
    CarveCache cache;
    PotatoBody body{cache};
};

TEST_F(CarvingBodyTest, HalfPeeledPotatoSavedAndRestoredCanBePeeledClean) {
    PeelUntil(body, 0.5f, 1);
    const std::shared_ptr<CarveSnapshot> saved = body.ExportSnapshot();
    saved->EnsureDeflated();
    // The copy loses its raw bytes, so the restore has only the compressed stream to work from.
    CarveSnapshot loaded = *saved;
    loaded.Raw.clear();

    PotatoBody restored(cache);
    restored.Initialize(mesh, 0.002f, &loaded);
    ASSERT_TRUE(restored.HasBeenCut());
    // Only the sign is compared, that is, which side of the surface a voxel lies on; the stored
    // distances may differ.
    for (size_t i = 0; i < body.Current().Values.size(); ++i)
        ASSERT_EQ(body.Current().Values[i] < 0, restored.Current().Values[i] < 0) << "voxel " << i;
    EXPECT_EQ(restored.PeeledFraction(), body.PeeledFraction());
    // Peeling goes on with another seed, to show that the restored field can still be cut until no
    // skin is left.
    PeelUntil(restored, 1.0f, 2);
    EXPECT_EQ(restored.PeeledFraction(), 1.0f);
}

TEST_F(CarvingBodyTest, SnapshotIsCompressedOnceUntilTheFieldChanges) {
    PeelUntil(body, 0.1f, 3);
    const std::shared_ptr<CarveSnapshot> first = body.ExportSnapshot();
    first->EnsureDeflated();
    // A copy is needed: the next export returns the same object, and a reference would compare the
    // stream with itself.
    const std::vector<uint8_t> deflated = first->Deflated;
    EXPECT_EQ(body.ExportSnapshot(), first);
    EXPECT_EQ(body.ExportSnapshot()->Deflated, deflated);
    // Strokes until a further hundredth of the skin is gone change the field, so the next export
    // must be a new, not yet compressed object.
    PeelUntil(body, body.PeeledFraction() + 0.01f, 4);
    EXPECT_NE(body.ExportSnapshot(), first);
    EXPECT_TRUE(body.ExportSnapshot()->Deflated.empty());
}

TEST_F(CarvingBodyTest, BadSnapshotsAreRefusedWithTheBodyUnchanged) {
    PeelUntil(body, 0.2f, 5);
    std::shared_ptr<CarveSnapshot> good = body.ExportSnapshot();
    good->EnsureDeflated();
    const std::vector<uint8_t>& bytes = good->Deflated;
    std::vector<uint8_t> corrupt = bytes;
    // Flips bits in every seventh byte, the first included. XOR with a nonzero value changes each
    // byte it touches.
    for (size_t i = 0; i < corrupt.size(); i += 7) corrupt[i] ^= 0x5A;
    std::vector<uint8_t> longer;  // The stream of one byte more than the grid holds.
    {
        CarveSnapshot extra = *good;
        extra.Raw.push_back(0);
        extra.Dims.x += 0;
        extra.Deflated.clear();
        extra.Dims = IVec3(int(extra.Raw.size()), 1, 1);
        // `Deflated` was cleared and `Dims` set to the new length first, so the stream made here
        // is well formed and wrong only in its size.
        extra.EnsureDeflated();
        longer = extra.Deflated;
    }
    // In order: the first half, flipped bytes, one byte too much data, and a stream short of just
    // its last byte.
    const std::vector<std::vector<uint8_t>> streams = {
        std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2), corrupt, longer,
        std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)};
    for (const auto& stream : streams) {
        // Dimensions and counters stay those of the good snapshot, so the stream alone is the
        // reason for refusal.
        CarveSnapshot bad = *good;
        bad.Raw.clear();
        bad.Deflated = stream;
        PotatoBody other(cache);
        other.Initialize(mesh, 0.002f, &bad);
        EXPECT_FALSE(other.HasBeenCut());
        // A bitwise comparison with the uncut field shows that no partly unpacked data stays
        // behind.
        EXPECT_EQ(std::memcmp(other.Current().Values.data(), other.Original().Values.data(),
                              other.Current().Values.size() * sizeof(float)),
                  0);
    }
    // Here the stream is intact and the fields around it are wrong: one grid dimension too large
    // by one, or a negative counter.
    CarveSnapshot shifted = *good;
    shifted.Dims.x += 1;
    CarveSnapshot negative = *good;
    negative.RemovedFleshVoxels = -1;
    for (const CarveSnapshot* bad : {&shifted, &negative}) {
        PotatoBody other(cache);
        other.Initialize(mesh, 0.002f, bad);
        EXPECT_FALSE(other.HasBeenCut());
    }
    // Counters that are too large are clamped, not refused: the body is restored as fully peeled
    // with nothing remaining.
    CarveSnapshot huge = *good;
    huge.RemovedSkinVoxels = huge.RemovedFleshVoxels = huge.SeveredVoxels = 2147483647;
    PotatoBody clamped(cache);
    clamped.Initialize(mesh, 0.002f, &huge);
    const CarveCounters& c = clamped.Counters();
    // Widened before adding, because three counters of 2147483647 would sum to 6442450941, beyond
    // 32 bits.
    EXPECT_LE(int64_t(c.removedSkinVoxels) + c.removedFleshVoxels + c.severedVoxels, c.solidVoxels);
    EXPECT_EQ(clamped.PeeledFraction(), 1.0f);
    EXPECT_EQ(clamped.RemainingFraction(), 0.0f);
}

TEST_F(CarvingBodyTest, NonFiniteStrokesAndRaysChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The last point is finite, but its squares overflow a float to infinity. Each point serves as
    // brush point, ray origin and ray direction in turn.
    for (const Vec3& p : {Vec3(nan, 0, 0), Vec3(0, inf, 0), Vec3(1e30f, -1e30f, 0)}) {
        BrushOp op;
        op.PointsLocal = {p, Vec3(0)};
        op.Radius = 0.01f;
        op.AffectedMin = p - 0.01f;
        op.AffectedMax = p + 0.01f;
        EXPECT_FALSE(body.ApplyBrush(op));
        BladeSurfaceHit hit;
        EXPECT_FALSE(body.RaycastLocal(Ray{p, Vec3(0, -1, 0)}, 1.0f, hit));
        EXPECT_FALSE(body.RaycastLocal(Ray{Vec3(0, 0.2f, 0), p}, 1.0f, hit));
        EXPECT_EQ(body.OriginalDepthAt(p), 0.0f);
    }
    EXPECT_FALSE(body.HasBeenCut());
}

TEST_F(CarvingBodyTest, BladeRayMeetsTheCarvedSurface) {
    BladeSurfaceHit hit;
    ASSERT_TRUE(body.RaycastLocal(Ray{Vec3(0, 0.2f, 0), Vec3(0, -1, 0)}, 1.0f, hit));
    EXPECT_NEAR(body.Original().Sample(hit.Point), 0.0f, 0.0005f);
    EXPECT_GT(hit.Normal.y, 0.9f);
    EXPECT_NEAR(hit.Distance, 0.2f - hit.Point.y, 1e-5f);
    // The same ray with a reach of 0.1 ends before it meets the surface.
    EXPECT_FALSE(body.RaycastLocal(Ray{Vec3(0, 0.2f, 0), Vec3(0, -1, 0)}, 0.1f, hit));
    // A ray that starts inside the potato hits at once, at distance zero.
    ASSERT_TRUE(body.RaycastLocal(Ray{Vec3(0, 0, 0), Vec3(1, 0, 0)}, 1.0f, hit));
    EXPECT_EQ(hit.Distance, 0.0f);
    // Measured again before the cut, since the ray from inside has overwritten `hit`. The stroke
    // starts on the same vertical line, so the last ray should land lower by its depth, 0.0035.
    const float top = body.RaycastLocal(Ray{Vec3(0, 0.2f, 0), Vec3(0, -1, 0)}, 1.0f, hit) ? hit.Point.y : 0;
    BrushOp op = CarvingFixture::Stroke(body, Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.015f, 0.0035f);
    ASSERT_TRUE(body.ApplyBrush(op));
    ASSERT_TRUE(body.RaycastLocal(Ray{Vec3(0, 0.2f, 0), Vec3(0, -1, 0)}, 1.0f, hit));
    EXPECT_NEAR(hit.Point.y, top - 0.0035f, 0.0008f);
}

TEST_F(CarvingBodyTest, MemoryOfACarvedPotatoStaysSmall) {
    PotatoBody unused(cache);
    // A body that was never initialized holds no memory.
    EXPECT_EQ(unused.MemoryBytes(), 0u);
    PeelUntil(body, 0.6f, 6);
    body.AttachCollider(0);
    body.LateFrame(1);
    body.ExportSnapshot()->EnsureDeflated();
    body.ExportSnapshot();  // The next autosave finds it compressed and keeps only that.
    EXPECT_LT(body.MemoryBytes(), 2'500'000u);
    ASSERT_TRUE(body.ColliderHull());
    // `triangles` holds three indices per triangle, so this asks for at least 20 triangles.
    EXPECT_GE(body.ColliderHull()->triangles.size(), 3u * 20);
}

TEST(CarvingPiecesTest, OctNormalsPackTheAxesAsDocumented) {
    // The low half carries x and the high half y, with 0x8000 for 0 and 0xFFFF for 1. Minus one is
    // 0x0001, not 0, which leaves the word 0 free for the zero vector.
    const std::pair<Vec3, uint32_t> cases[] = {{Vec3(0, 0, 1), 0x80008000u}, {Vec3(0, 0, -1), 0xFFFFFFFFu},
                                               {Vec3(1, 0, 0), 0x8000FFFFu}, {Vec3(-1, 0, 0), 0x80000001u},
                                               {Vec3(0, 1, 0), 0xFFFF8000u}, {Vec3(0, 0, 0), 0u}};
    for (const auto& [n, word] : cases) {
        EXPECT_EQ(OctNormal::Encode(n), word);
        EXPECT_EQ(OctNormal::Decode(word), n);
    }
}

TEST(CarvingPiecesTest, FieldsAreSizedFromTheBounds) {
    const SdfField axis = SdfField::Create({Vec3(-0.04f, -0.01f, 0), Vec3(0.04f, 0.01f, 0)}, 0.0015f, 128, 0);
    // The numbers fit the extent in voxels, rounded up, plus 6: 0.08 / 0.0015 gives 54 + 6 = 60,
    // 0.02 gives 14 + 6 = 20, and a flat axis still gets 6.
    EXPECT_EQ(axis.Dims, IVec3(60, 20, 6));
    EXPECT_FLOAT_EQ(axis.BandClamp, 0.003f);
    const SdfField capped = SdfField::Create({Vec3(-1), Vec3(1)}, 0.0015f, 10, 0.025f);
    EXPECT_EQ(capped.Dims, IVec3(10));
    // At the cap of 10 the voxels grow instead: 8 of them span the extent of 2, and the other two
    // are left as margin.
    EXPECT_FLOAT_EQ(capped.VoxelSize, 2.0f / 8);
    // Two million voxels along each axis would make about 8e18 cells, so creation must throw
    // instead of wrapping the count.
    EXPECT_THROW(SdfField::Create({Vec3(-1), Vec3(1)}, 1e-6f, 2000000, 0), std::overflow_error);
}

TEST(CarvingPiecesTest, HullOfACubeHasTwelveTrianglesAndAPlaneHasNone) {
    std::vector<Vec3> cube, plane;
    // The bits of `k` are the corner's coordinates: 5 gives (1, 0, 1).
    for (int k = 0; k < 8; ++k) cube.push_back(Vec3(k & 1, (k >> 1) & 1, k >> 2));
    for (int k = 0; k < 9; ++k) plane.push_back(Vec3(k % 3, k / 3, 0));
    HullMesh hull;
    ASSERT_TRUE(ColliderHull::TryBuild(cube, 8, hull));
    EXPECT_EQ(hull.triangles.size(), 36u);
    EXPECT_EQ(hull.points.size(), 8u);
    for (size_t t = 0; t < hull.triangles.size(); t += 3) {
        const Vec3 a = hull.points[hull.triangles[t]], b = hull.points[hull.triangles[t + 1]],
                   c = hull.points[hull.triangles[t + 2]];
        // The cube's centre is 0.5 on each axis, so `a + b + c - 1.5` is three times the way from
        // it to the triangle's middle. A positive product means the winding faces outward.
        EXPECT_GT(Carve::Dot(Carve::Cross(b - a, c - a), a + b + c - Vec3(1.5f)), 0);
    }
    HullMesh untouched;
    EXPECT_FALSE(ColliderHull::TryBuild(plane, 96, untouched));
    EXPECT_TRUE(untouched.points.empty());
}

TEST(CarvingPiecesTest, IslandCapFollowsStrictnessAndDifficulty) {
    struct Case {
        float strictness;
        Difficulty difficulty;
        float cap, expected;
    };
    // Strictness 0 on Normal gives no cap value at all, while Hard gives the full 4. Half
    // strictness gives about 11.3, more than the 4 of full strictness, and 1.7 counts as 1.
    const Case cases[] = {{0, Difficulty::Normal, 4, 0},
                          {0, Difficulty::Hard, 4, 4},
                          {0.5f, Difficulty::Normal, 4, 4 * std::pow(2.0f, 1.5f)},
                          {1, Difficulty::Normal, 4, 4},
                          {1, Difficulty::Normal, 0, 0},
                          {1.7f, Difficulty::Normal, 2, 2}};
    for (const Case& c : cases) {
        PeelSettings::SetStrictness(c.strictness);
        GameDifficulty::SetCurrent(c.difficulty);
        EXPECT_NEAR(PeelSettings::IslandCap(c.cap), c.expected, 1e-4f);
    }
    // Both settings are global to the process, so they are put back for the tests that run later.
    GameDifficulty::SetCurrent(Difficulty::Normal);
    PeelSettings::SetStrictness(0);
}

}  // namespace
