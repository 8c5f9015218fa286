// A carve, a save and the prices of sold potatoes come out the same on one processor as on another, and a
// carve and a save are written again byte for byte. The files beside this test were written on x86_64;
// the same test runs on 64-bit Arm under emulation.
// MARVOLK_WRITE_FIXTURES=1 writes them anew (then the pinned values below must be updated by hand).
#include "carving/carve_snapshot.h"
#include "carving/carving_fixture.h"
#include "persistence/saves/potato_record_codec.h"
#include "persistence/saves/save_game_io.h"
#include "potatoes/economy/potato_price_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// What the committed files hold, as read on x86_64: the field as carved, the field as restored from its
// eight-bit snapshot, the shares of skin and flesh peeled, and the voxel counters.
constexpr uint64_t PinnedCarvedHash = 17310432291218620834ull, PinnedRestoredHash = 17227919339921805370ull;
constexpr float PinnedPeeled = 0.510504782f, PinnedWaste = 0.10290698f;
constexpr int32_t PinnedRemovedSkin = 5370, PinnedRemovedFlesh = 3386;

/// Found from the source tree, not from this file's name, which the compiler cache makes relative.
std::filesystem::path FixturePath(const char* name) {
    return std::filesystem::path(MARVOLK_CONTENT_DIR).parent_path() / "tests" / "cross_architecture" / "fixtures" /
           name;
}

bool Rewriting() { return std::getenv("MARVOLK_WRITE_FIXTURES") != nullptr; }

Bytes ReadFixture(const char* name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFixture(const char* name, const Bytes& bytes) {
    std::filesystem::create_directories(FixturePath(name).parent_path());
    std::ofstream(FixturePath(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

/// FNV-1a over the bits of every value, so that a difference in the last place shows.
uint64_t FieldHash(const SdfField& field) {
    uint64_t hash = 1469598103934665603ull;
    for (float value : field.Values) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((bits >> shift) & 0xFF)) * 1099511628211ull;
    }
    return hash;
}

/// x, then y, then z. The order in which a call's arguments are evaluated differs between the two
/// processors' compilers, so `Vec3(unit(random), unit(random), unit(random))` would not be the same vector.
Vec3 Draw(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1, 1);
    const float x = unit(random), y = unit(random), z = unit(random);
    return Vec3(x, y, z);
}

/// Strokes from points drawn with a fixed seed, all round the potato, until half its skin is gone.
void PeelHalf(PotatoBody& potato) {
    std::mt19937 random(20261229);
    for (int i = 0; i < 2000 && potato.PeeledFraction() < 0.5f; ++i) {
        const Vec3 from = Carve::Scaled(Draw(random) + 1e-3f) * 0.2f;
        const Vec3 along = Draw(random);
        BrushOp op = CarvingFixture::Stroke(potato, from, along, 0.02f, 0.012f, 0.0035f);
        op.MaxDepthBelowOriginal = 0.005f;
        potato.ApplyBrush(op);
    }
}

Bytes CarveBytes(const CarveSnapshot& carve) {
    ByteWriter writer;
    PotatoRecordCodec::WriteCarve(writer, carve);
    return writer.Take();
}

std::optional<CarveSnapshot> ReadCarveFixture() {
    const Bytes bytes = ReadFixture("half_peeled.carve");
    ByteReader reader(bytes);
    std::optional<CarveSnapshot> carve = PotatoRecordCodec::ReadCarve(reader);
    if (reader.Failed() || reader.Remaining() != 0) return std::nullopt;
    return carve;
}

class CrossArchitectureTest : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = CarvingFixture::LoadPotato(0);
        ASSERT_TRUE(mesh);
    }

    std::shared_ptr<const SourceMesh> mesh;
    CarveCache cache;
};

TEST_F(CrossArchitectureTest, FixedSeedPeelWritesTheCommittedCarve) {
    PotatoBody body(cache);
    body.Initialize(mesh, 0.002f);
    PeelHalf(body);
    const std::shared_ptr<CarveSnapshot> carve = body.ExportSnapshot();
    carve->EnsureDeflated();
    if (Rewriting()) WriteFixture("half_peeled.carve", CarveBytes(*carve));

    EXPECT_EQ(CarveBytes(*carve), ReadFixture("half_peeled.carve"));
    EXPECT_EQ(FieldHash(body.Current()), PinnedCarvedHash);
    EXPECT_EQ(body.PeeledFraction(), PinnedPeeled);
    EXPECT_EQ(body.WasteFraction(), PinnedWaste);
}

TEST_F(CrossArchitectureTest, CommittedCarveRestoresThePinnedFieldAndWritesItsOwnBytes) {
    const std::optional<CarveSnapshot> carve = ReadCarveFixture();
    ASSERT_TRUE(carve);
    EXPECT_EQ(carve->RemovedSkinVoxels, PinnedRemovedSkin);
    EXPECT_EQ(carve->RemovedFleshVoxels, PinnedRemovedFlesh);

    PotatoBody body(cache);
    body.Initialize(mesh, 0.002f, &*carve);
    ASSERT_TRUE(body.HasBeenCut());
    EXPECT_EQ(FieldHash(body.Current()), PinnedRestoredHash);
    EXPECT_EQ(body.PeeledFraction(), PinnedPeeled);
    EXPECT_EQ(body.WasteFraction(), PinnedWaste);

    // The restored body's own snapshot compresses to the same bytes.
    const std::shared_ptr<CarveSnapshot> again = body.ExportSnapshot();
    again->EnsureDeflated();
    EXPECT_EQ(CarveBytes(*again), ReadFixture("half_peeled.carve"));
}

/// A shift of a few records of every kind, with the committed carve on one of its potatoes. Every value is
/// exact in binary, so the snapshot itself is the same on every processor.
SaveSnapshot FewRecords(const CarveSnapshot& carve) {
    const Quat quarter(0.5f, 0.5f, -0.5f, 0.5f);
    SaveSnapshot s;
    s.utcTicks = 0x48DC0D6AE89C0000;
    s.summary = {41, 44, 3, 98750, 1834.25f, false, 0, 1, 0.375f, "Полночь 夜班"};
    s.bakedTotal = 40;
    s.removedBaked = {3, 17, 39};
    s.pile = {{Vec3(-1.5f, 0.25f, 3.125f), quarter, 1.0625f, 0, 2, 0},
              {Vec3(0.75f, 0.5f, 2.0f), glm::identity<Quat>(), 0.9375f, 0, 1, 0}};
    s.expectedTotal = 44;
    PotatoRecord carved;
    carved.position = Vec3(0.5f, 0.875f, -2.25f);
    carved.rotation = quarter;
    carved.scale = 1.125f;
    carved.hasBeenCut = true;
    carved.peeledFraction = PinnedPeeled;
    carved.wasteFraction = PinnedWaste;
    carved.carve = carve;
    carved.hasTracker = true;
    carved.trackerConsumed = 0.8125f;
    carved.trackerCells = std::vector<int64_t>{5, 1ll << 40, -3};
    PotatoRecord whole;
    whole.position = Vec3(2, 0.0625f, 1);
    whole.rotation = glm::identity<Quat>();
    whole.scale = 0.875f;
    whole.isKinematic = true;
    whole.variant = 3;
    s.potatoes = {carved, whole};
    s.currency = 98750;
    s.upgradeLevels = {{UpgradeId::BladeWidth, 2}, {UpgradeId::Stamina, 1}};
    s.statPeeled = 3, s.statSold = 2, s.statEarned = 120500, s.statSacksRipped = 1;
    s.sacks = {{Vec3(4, 0.5f, 5), quarter, 7, -1}};
    s.hasQuest = true;
    s.quest.activeId = 2;
    s.quest.completedIds = {0, 1};
    s.quest.objectives = {{"2:0", 3, 1}};
    s.hasPlayer = true;
    s.playerPosition = Vec3(1, 0.5f, -2);
    s.playerYaw = 202.5f, s.playerPitch = -7.75f;
    s.letters = {{"directive_01", LetterState::Read, LetterQuality::Rough, {1.0f, -1, 0.25f, 0.5f}}};
    return s;
}

TEST_F(CrossArchitectureTest, CommittedSaveLoadsTheSameRecordsAndIsWrittenAgainByteForByte) {
    const std::optional<CarveSnapshot> carve = ReadCarveFixture();
    ASSERT_TRUE(carve);
    const SaveSnapshot made = FewRecords(*carve);
    const Result<Bytes> encoded = SaveGameIO::Encode(made);
    ASSERT_TRUE(encoded.Ok()) << encoded.Error();
    if (Rewriting()) WriteFixture("few_records.save", encoded.Value());

    const Bytes file = ReadFixture("few_records.save");
    EXPECT_EQ(encoded.Value(), file);
    const Result<SaveSnapshot> read = SaveGameIO::Decode(file);
    ASSERT_TRUE(read.Ok()) << read.Error();
    const SaveSnapshot& loaded = read.Value();
    EXPECT_EQ(loaded.summary, made.summary);
    EXPECT_EQ(loaded.pile, made.pile);
    EXPECT_EQ(loaded.removedBaked, made.removedBaked);
    EXPECT_EQ(loaded.sacks, made.sacks);
    EXPECT_EQ(loaded.upgradeLevels, made.upgradeLevels);
    EXPECT_EQ(loaded.letters, made.letters);
    EXPECT_EQ(loaded.quest.objectives, made.quest.objectives);
    ASSERT_EQ(loaded.potatoes.size(), 2u);
    ASSERT_TRUE(loaded.potatoes[0].carve);
    EXPECT_EQ(loaded.potatoes[0].carve->Deflated, carve->Deflated);
    EXPECT_EQ(loaded.potatoes[0].trackerCells, made.potatoes[0].trackerCells);
    EXPECT_EQ(loaded.potatoes[1].variant, 3);

    // What was read is written again as the same bytes.
    const Result<Bytes> again = SaveGameIO::Encode(loaded);
    ASSERT_TRUE(again.Ok()) << again.Error();
    EXPECT_EQ(again.Value(), file);
}

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(CrossArchitecturePriceTest, PricesAndTheirMultipliersArePinnedToTheBit) {
    // A base so large that the last bit of the single-precision product shows in the price.
    PotatoPriceConfig rules;
    rules.basePrice = 123456789;
    struct Case {
        PotatoCondition potato;
        float income;
        int64_t price;
    };
    const Case cases[] = {
        {{0.0f, 0, 0.0f}, 1.0f, 123456792},  {{0.13f, 0, 0.0f}, 1.0f, 97777776}, {{0.37f, 3, 0.0f}, 1.25f, 38667136},
        {{0.05f, 7, 0.61f}, 0.8f, 16690907}, {{0.5f, 1, 1.0f}, 1.5f, 9444445},   {{0.29f, 12, 0.17f}, 0.9f, 7463207},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.EvaluatePrice(c.potato, c.income), c.price)
            << "waste " << c.potato.waste << ", splats " << c.potato.bloodSplats << ", rot " << c.potato.rotRemaining;
    // The blood multiplier is a power, which each processor's maths library computes on its own.
    const uint32_t blood[] = {1062836634, 1060697539, 1058879309, 1057333813,
                              1055075674, 1052842432, 1050944176, 1049330659};
    for (int splats = 1; splats <= 8; ++splats)
        EXPECT_EQ(Bits(rules.BloodMultiplier(splats)), blood[splats - 1]) << splats << " splats";
}

}  // namespace
