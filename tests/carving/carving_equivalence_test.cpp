// The optimised carving against the plain transcription, bit for bit, over random strokes.
#include "carving/mesh_voxelizer.h"
#include "carving_fixture.h"
#include "reference/plain_carving.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

// Runs the carving code and the Plain reference on the same input and compares the results byte by
// byte. The tests follow the data down the pipeline: mesh to distance field and normals, brush
// stroke to changed field and counters, field to chunk meshes, surface to collider hull, and at
// last several bodies on one cache. Strokes come from generators with fixed seeds, so a failing
// stroke number can be reproduced. The fixture holds one cache per test; bodies made from it share
// their uncut state, which is why the order in which they are initialised matters.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

/// Each directed edge is matched by its reverse as often: the surface has no crack or hole. Chunks keep
/// their own copies of the vertices they share, so vertices are told apart by position.
bool Watertight(const CarveMesh& mesh) {
    // A position seen before keeps its first number, as emplace leaves an existing entry alone.
    // Corners that two chunks both store therefore get the same id.
    std::map<std::tuple<float, float, float>, uint32_t> ids;
    std::vector<uint32_t> id;
    for (const Vec3& p : mesh.positions)
        id.push_back(ids.emplace(std::tuple(p.x, p.y, p.z), uint32_t(ids.size())).first->second);
    // Signed balance per directed edge. A lone triangle 0, 1, 2 leaves {0,1} at +1 and {1,0} at
    // -1, so it counts as open; a neighbour that runs 1, 0, 3 brings both back to 0. Skin and
    // flesh go into one map because the edges along a cut are shared between the two lists.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (const auto* list : {&mesh.skinIndices, &mesh.fleshIndices})
        for (size_t t = 0; t + 2 < list->size(); t += 3)
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = id[(*list)[t + k]], b = id[(*list)[t + (k + 1) % 3]];
                ++edges[{a, b}];
                --edges[{b, a}];
            }
    for (const auto& [edge, balance] : edges)
        if (balance != 0) return false;
    return true;
}

struct Recount {
    int skin = 0, flesh = 0;
};

// Counts removed voxels from the two fields alone, as a check on the counters the body keeps up
// stroke by stroke. Negative is inside, so a voxel is removed when it was below 0 and now is not.
// With a skin of 0.002, an original value of -0.0015 counts as skin and -0.003 as flesh; exactly
// -0.002 is flesh.
Recount RecountRemoved(const PotatoBody& body) {
    Recount r;
    const auto& o = body.Original().Values;
    const auto& c = body.Current().Values;
    for (size_t i = 0; i < o.size(); ++i)
        if (o[i] < 0 && c[i] >= 0) ++(o[i] > -body.SkinThickness() ? r.skin : r.flesh);
    return r;
}

class CarvingEquivalenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = CarvingFixture::LoadPotato(0);
        ASSERT_TRUE(mesh);
    }
    std::shared_ptr<const SourceMesh> mesh;
    CarveCache cache;
};

TEST_F(CarvingEquivalenceTest, VoxelizerGivesThePlainFieldAndNormals) {
    for (float voxel : {0.0015f, 0.004f}) {
        const SdfField shape = SdfField::Create(mesh->Bounds(), voxel, 128, 0.025f);
        SdfField field = SdfField::CreateLike(shape);
        std::vector<uint32_t> normals(field.Values.size());
        MeshVoxelizer::Voxelize(*mesh, field, normals);
        std::vector<float> plainValues;
        std::vector<uint32_t> plainNormals;
        // The reference takes its grid from the field just made, so both sides sample the same
        // points and a difference can come only from the filling itself.
        Plain::Fill(*mesh, field.Dims, field.OriginLocal, field.VoxelSize, field.BandClamp, plainValues, plainNormals);
        EXPECT_TRUE(SameBits(field.Values, plainValues)) << voxel;
        EXPECT_TRUE(SameBits(normals, plainNormals)) << voxel;
    }
}

TEST_F(CarvingEquivalenceTest, RandomStrokesStampLikeThePlainRuleAndOnlyRemove) {
    PotatoBody body(cache);
    body.Initialize(mesh, 0.002f);
    std::mt19937 random(7);
    int cuts = 0;
    for (int stroke = 0; stroke < 40; ++stroke) {
        const BrushOp op = CarvingFixture::RandomStroke(body, random);
        // A copy of the field as it stands before the stroke. It has to be taken before
        // ApplyBrush, since the reference stamps the same stroke into it on its own.
        SdfField plain = body.Current();
        const std::vector<float> before = body.Current().Values;
        const Plain::Counts expected = Plain::Stamp(plain, body.Original(), op, body.SkinThickness());
        // Also a copy: the body's counters run on over all strokes, while the reference counts
        // this stroke alone, so the difference is what gets compared.
        const CarveCounters counters = body.Counters();
        const bool changed = body.ApplyBrush(op);
        cuts += changed;
        ASSERT_TRUE(SameBits(body.Current().Values, plain.Values)) << "stroke " << stroke;
        EXPECT_EQ(changed, expected.changed > 0);
        EXPECT_EQ(body.Counters().removedSkinVoxels - counters.removedSkinVoxels, expected.skin);
        EXPECT_EQ(body.Counters().removedFleshVoxels - counters.removedFleshVoxels, expected.flesh);
        // Carving may only raise a distance, never lower it; a lower value would mean material had
        // grown back.
        for (size_t i = 0; i < before.size(); ++i) ASSERT_GE(body.Current().Values[i], before[i]);
        // The running totals must also match a count made from scratch. A voxel counted again by a
        // later stroke would pass unnoticed in the field comparison but not here.
        const Recount recount = RecountRemoved(body);
        EXPECT_EQ(body.Counters().removedSkinVoxels, recount.skin);
        EXPECT_EQ(body.Counters().removedFleshVoxels, recount.flesh);
    }
    // Strokes that miss or remove nothing agree trivially, so more than half of the 40 have to cut
    // for the test to mean something.
    EXPECT_GT(cuts, 20);
}

TEST_F(CarvingEquivalenceTest, ChunkRebuildsEqualTheWholeMeshAndThePlainChunks) {
    PotatoBody body(cache);
    body.Initialize(mesh, 0.002f);
    std::mt19937 random(11);
    // Made once but used after each remesh, so it has to see the body's field as the strokes
    // change it. The arguments to GetOriginal must lead to the same grid as the body's, because
    // the smooth normals are read together with its fields.
    const SurfaceInputs withNormals{body.Current(), body.Original(), body.SkinSurfaceThreshold(),
                                    cache.GetOriginal(*mesh, 0, 0.0015f, 128)->smoothNormals};
    VoxelChunkSet whole;
    // Checked after every remesh, so that a chunk left stale by one cut cannot hide behind a later one.
    for (int stroke = 0; stroke < 25; ++stroke) {
        body.ApplyBrush(CarvingFixture::RandomStroke(body, random));
        // Remeshes at strokes 0, 3, 6 and so on up to 24, so the strokes in between pile up and
        // several cuts' dirty chunks are rebuilt at once. The last stroke has to be among them:
        // the chunk comparison below needs `whole` to match the final field.
        if (stroke % 3 != 0 && stroke != 24) continue;
        body.LateFrame(stroke);
        const CarveMesh incremental = body.Surface();
        // Started afresh with all chunks dirty, this set owes nothing to earlier rebuilds, unlike
        // the body's own chunks.
        whole.Initialize(body.Current());
        whole.MarkAllDirty();
        whole.RebuildDirty(withNormals);
        CarveMesh rebuilt;
        whole.ApplyToMesh(rebuilt);
        ASSERT_TRUE(SameBits(incremental.positions, rebuilt.positions)) << stroke;
        ASSERT_TRUE(SameBits(incremental.normals, rebuilt.normals)) << stroke;
        ASSERT_TRUE(SameBits(incremental.depths, rebuilt.depths)) << stroke;
        ASSERT_TRUE(SameBits(incremental.skinIndices, rebuilt.skinIndices)) << stroke;
        ASSERT_TRUE(SameBits(incremental.fleshIndices, rebuilt.fleshIndices)) << stroke;
        ASSERT_TRUE(Watertight(incremental)) << stroke;
    }
    // Without exposed flesh the comparisons above would say nothing about the flesh lists.
    EXPECT_FALSE(body.Surface().fleshIndices.empty());

    for (int j = 0; j < whole.ChunkCount(); ++j) {
        const IVec3 cellMin = whole.ChunkVoxelMin(j);
        SurfaceChunk plain;
        // A cell lies between neighbouring samples, so an axis has one cell fewer than samples.
        // With 40 samples, the chunk starting at cell 32 ends at 39, not 48.
        Plain::Chunk(withNormals, cellMin, glm::min(cellMin + 16, body.Current().Dims - 1), plain);
        const SurfaceChunk& ours = whole.ChunkAt(j)->lists;
        ASSERT_TRUE(SameBits(ours.vertices, plain.vertices)) << j;
        ASSERT_TRUE(SameBits(ours.normals, plain.normals)) << j;
        ASSERT_TRUE(SameBits(ours.skinIndices, plain.skinIndices) && SameBits(ours.fleshIndices, plain.fleshIndices))
            << j;
    }
}

TEST_F(CarvingEquivalenceTest, HullFromChunksEqualsTheHullOfTheWholeSurface) {
    // Direction counts of the birth, of another body sharing it, and under the floor of 16.
    for (const int directions : {96, 40, 7}) {
        PotatoBody body(cache);
        // Set before Initialize. The body with 96 must come first in the list, as its birth hull
        // stays in the cache and is what the uncut check expects from all three.
        body.settings.colliderProxyDirections = directions;
        body.Initialize(mesh, 0.002f);
        std::mt19937 random(directions);
        double time = 0;
        body.AttachCollider(time);
        // Uncut, every body holds the birth hull, made with the first body's directions.
        HullMesh plain;
        ASSERT_TRUE(ColliderHull::TryBuild(body.Surface().positions, 96, plain));
        ASSERT_TRUE(body.ColliderHull());
        EXPECT_TRUE(SameBits(body.ColliderHull()->points, plain.points)) << directions;
        int rebuilt = 0;
        for (int stroke = 0; stroke < 30; ++stroke) {
            body.ApplyBrush(CarvingFixture::RandomStroke(body, random));
            const auto before = body.ColliderHull();
            body.LateFrame(time += 0.6);
            // The same pointer means that this frame kept the old hull, which then need not fit
            // the latest cut, so there is nothing to compare.
            if (body.ColliderHull() == before) continue;
            ++rebuilt;
            ASSERT_TRUE(ColliderHull::TryBuild(body.Surface().positions, directions, plain));
            ASSERT_TRUE(SameBits(body.ColliderHull()->points, plain.points)) << directions << " " << stroke;
            ASSERT_TRUE(SameBits(body.ColliderHull()->triangles, plain.triangles)) << directions << " " << stroke;
        }
        EXPECT_GT(rebuilt, 15) << directions;
    }
}

TEST_F(CarvingEquivalenceTest, PotatoesSharingABirthNeverAffectEachOther) {
    PotatoBody first(cache), second(cache);
    first.Initialize(mesh, 0.002f);
    second.Initialize(mesh, 0.002f);
    for (int j = 0; j < first.Chunks().ChunkCount(); ++j)
        ASSERT_EQ(first.Chunks().ChunkAt(j), second.Chunks().ChunkAt(j)) << "uncut, both read the birth chunks";
    const CarveMesh birth = second.Surface();

    std::mt19937 random(3);
    // Tries strokes until one really removes something, since a random stroke may miss.
    while (!first.ApplyBrush(CarvingFixture::RandomStroke(first, random))) {
    }
    first.LateFrame(0);
    EXPECT_EQ(first.Chunks().OwnChunks(), first.Chunks().LastRebuiltChunks()) << "a cut takes only what it rebuilt";
    EXPECT_LT(first.Chunks().OwnChunks(), first.Chunks().ChunkCount() / 4);
    EXPECT_TRUE(second.ShowsAuthoredMesh());
    EXPECT_TRUE(SameBits(second.Current().Values, second.Original().Values));
    EXPECT_TRUE(SameBits(second.Surface().positions, birth.positions));
    EXPECT_TRUE(SameBits(second.Surface().skinIndices, birth.skinIndices));

    // Copies taken before the second body is cut, to show afterwards that its cut left the first
    // alone.
    const CarveMesh firstMesh = first.Surface();
    const std::vector<float> firstField = first.Current().Values;
    while (!second.ApplyBrush(CarvingFixture::RandomStroke(second, random))) {
    }
    second.LateFrame(0);
    EXPECT_TRUE(SameBits(first.Current().Values, firstField));
    EXPECT_TRUE(SameBits(first.Surface().positions, firstMesh.positions));
    EXPECT_FALSE(SameBits(first.Current().Values, second.Current().Values));

    // Born after both others were cut, so it shows whether the cached birth itself stayed
    // untouched.
    PotatoBody third(cache);
    third.Initialize(mesh, 0.002f);
    EXPECT_TRUE(third.Chunks().IsBorrowing());
    EXPECT_TRUE(SameBits(third.Surface().positions, birth.positions));
    EXPECT_EQ(third.Counters().removedSkinVoxels, 0);
}

}  // namespace
