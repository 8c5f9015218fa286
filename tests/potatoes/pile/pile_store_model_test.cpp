// The pile store against a model that keeps every potato in one list and answers each question by looking
// at all of them: random takes, returns, rollbacks, captures and restores must agree step by step.
#include "potatoes/pile/pile_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {
/// A potato as both sides can name it: a baked record by its index, a put-back one by where it lies.
using Key = std::tuple<int32_t, float, float, float>;
// Drives the store and a plain list of potatoes through the same random operations and demands
// equal contents after them. A key keeps the baked index or the resting place and drops rotation,
// scale, frost and variant, so those are not compared. Keys go into multisets, where a potato held
// twice shows up as a difference. Potatoes taken from the store wait in a list until a rollback
// hands the same instance to both sides.
Key KeyOf(const PileInstance& i) {
    return i.IsBaked() ? Key{i.BakedIndex(), 0.f, 0.f, 0.f} : Key{-1, i.position.x, i.position.y, i.position.z};
}

class PileModel {
public:
    // Positions are read back from the data, not from the heap that was encoded, so rounding in
    // the encoding cannot set the two sides apart. The index is kept plus one, which leaves 0 to
    // mean a put-back potato.
    PileModel(const PotatoPileData& data, const PileStoreSettings& settings) : _data(data), _settings(settings) {
        for (int32_t i = 0; i < data.Count(); ++i) _entries.push_back({data.PositionAt(i), {}, 1, 0, 0, i + 1});
    }

    /// The keys of the `maxCount` nearest eligible potatoes, which it then removes.
    std::multiset<Key> Take(const Vec3& c, float radius, int maxCount, bool includeBuried) {
        // Burial is judged on the pile as it stood before this take: removing a top potato does
        // not uncover those below it until the next call.
        const auto heights = Heights();
        std::vector<std::pair<float, size_t>> eligible;
        for (size_t e = 0; e < _entries.size(); ++e) {
            const Vec3& p = _entries[e].position;
            // Float addition depends on grouping, so the brackets matter: another order could
            // change the last bit and flip a potato at the radius or swap two at nearly the same
            // distance.
            const float d = ((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) + (p.z - c.z) * (p.z - c.z);
            if (d <= radius * radius && (includeBuried || !Buried(heights, p))) eligible.push_back({d, e});
        }
        // Equal distances fall back to the list index, so the earlier entry wins.
        std::sort(eligible.begin(), eligible.end());
        // A negative count is raised to 0 before the cast, since -1 as size_t would be huge and
        // let everything through.
        eligible.resize(std::min(eligible.size(), static_cast<size_t>(std::max(maxCount, 0))));
        std::multiset<Key> taken;
        std::vector<size_t> gone;
        for (const auto& [d, e] : eligible) taken.insert(KeyOf(_entries[e])), gone.push_back(e);
        // Highest index first, because an erase shifts what follows it: with 2 and 5 to go,
        // erasing 2 first would move 5 to 4.
        std::sort(gone.rbegin(), gone.rend());
        for (const size_t e : gone) _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(e));
        return taken;
    }
    // A baked record goes back to its place in the data, whatever position the instance carries.
    void Add(const PileInstance& instance) {
        PileInstance entry = instance;
        if (entry.IsBaked()) entry.position = _data.PositionAt(entry.BakedIndex());
        _entries.push_back(entry);
    }
    std::multiset<Key> Keys() const {
        std::multiset<Key> keys;
        for (const PileInstance& e : _entries) keys.insert(KeyOf(e));
        return keys;
    }
    size_t Size() const { return _entries.size(); }

private:
    using Bin = std::tuple<int, int, int>;
    // Names the cell by its column and row, then one of 6 × 6 bins inside it. With cells of 1.5 m,
    // x = 1.6 and z = 0.8 give cell (1, 0), bin 0 along x and 3 along z, so 0 + 6 × 3 = 18.
    Bin BinOf(const Vec3& p) const {
        const float size = _settings.cellSize;
        const auto axis = [&](float v, float column) {
            // The clamp catches rounding: a tiny negative v lies in column -1, and the subtraction
            // can round to exactly 1, which would give bin 6.
            return std::clamp(static_cast<int>(std::floor((v / size - column) * 6)), 0, 5);
        };
        const float cx = std::floor(p.x / size), cz = std::floor(p.z / size);
        return {static_cast<int>(cx), static_cast<int>(cz), axis(p.x, cx) + 6 * axis(p.z, cz)};
    }
    std::map<Bin, float> Heights() const {
        std::map<Bin, float> heights;
        for (const PileInstance& e : _entries) {
            auto [at, added] = heights.try_emplace(BinOf(e.position), e.position.y);
            if (!added) at->second = std::max(at->second, e.position.y);
        }
        return heights;
    }
    // A depth of 0 turns burial off. The lookup finds its bin because p comes from the same
    // entries the heights were built from.
    bool Buried(const std::map<Bin, float>& heights, const Vec3& p) const {
        return _settings.hideBuriedBelow > 0 && heights.at(BinOf(p)) - p.y > _settings.hideBuriedBelow;
    }

    // Held by reference, so the data must outlive the model.
    const PotatoPileData& _data;
    PileStoreSettings _settings;
    std::vector<PileInstance> _entries;
};

// Rebuilds the contents from the save state. The flag has to be checked too, since the list of
// removed records is empty when all of them are gone.
std::multiset<Key> StoreKeys(const PotatoPileStore& store) {
    const PileSaveState state = store.CollectSaveState();
    const std::set<int32_t> removed(state.removedBaked.begin(), state.removedBaked.end());
    std::multiset<Key> keys;
    for (int32_t i = 0; i < store.BakedTotal(); ++i)
        if (!state.allBakedRemoved && !removed.count(i)) keys.insert(Key{i, 0.f, 0.f, 0.f});
    for (const PileInstance& live : state.live) keys.insert(KeyOf(live));
    return keys;
}

struct ModelRun {
    uint32_t seed;
    bool compact;
    float hideBuriedBelow;
};

class PileStoreModelTest : public ::testing::TestWithParam<ModelRun> {};

// Of the steps, about 45% take, 20% roll back, 25% put back and 10% save and load. While nothing
// is held, the rollback share falls through to putting back.
TEST_P(PileStoreModelTest, AgreesWithTheModelOverRandomTakesReturnsRollbacksCapturesAndRestores) {
    const ModelRun run = GetParam();
    const auto data = PileFixture::Data(PileFixture::Heap(2500, run.seed), run.compact);
    const PileStoreSettings settings{1.5f, run.hideBuriedBelow, {1, 2, 0.5f}};
    auto store = PileFixture::Built(data, settings);
    PileModel model(*data, settings);
    std::mt19937 random(run.seed);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<PileInstance> held;  // Taken and not yet back.
    for (int step = 0; step < 400; ++step) {
        const float roll = unit(random);
        SCOPED_TRACE("step " + std::to_string(step));
        if (roll < 0.45f) {
            const Vec3 center(unit(random) * 6, unit(random) * 1.4f, unit(random) * 6);
            const float radius = 0.05f + unit(random) * 1.5f;
            const int maxCount = 1 + static_cast<int>(unit(random) * 40);
            const bool includeBuried = unit(random) < 0.2f;
            std::vector<PileInstance> results;
            const int taken = store->TakeNearest(center, radius, maxCount, results, includeBuried);
            std::multiset<Key> keys;
            for (const PileInstance& instance : results) keys.insert(KeyOf(instance));
            ASSERT_EQ(keys, model.Take(center, radius, maxCount, includeBuried));
            ASSERT_EQ(taken, static_cast<int>(results.size()));
            held.insert(held.end(), results.begin(), results.end());
        } else if (roll < 0.65f && !held.empty()) {
            // Rolled back: a baked record goes home as itself, a put-back potato stays where it was.
            const size_t pick = static_cast<size_t>(unit(random) * static_cast<float>(held.size())) % held.size();
            ASSERT_TRUE(store->RollbackTake(held[pick]));
            model.Add(held[pick]);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(pick));
        } else if (roll < 0.9f) {
            // Put back where the player dropped it: a new live potato.
            PileInstance dropped{{unit(random) * 6, 0.3f + unit(random) * 1.2f, unit(random) * 6},
                                 Math::Euler(unit(random) * 90, 0),
                                 0.8f + unit(random) * 0.4f,
                                 unit(random) * 2 - 1,
                                 static_cast<int32_t>(unit(random) * 5) - 1,
                                 0};
            // The variant drawn runs from -1 to 3 although there are three weights, and the store
            // must still accept the potato.
            ASSERT_TRUE(store->Return(dropped));
            dropped.bakedIndexPlusOne = 0;
            model.Add(dropped);
        } else {
            // Saved and loaded into a fresh store.
            const PileSaveState state = store->CollectSaveState();
            // Build is not called here; the restore fills the store. Potatoes in held stay out
            // across the load, so a later rollback also tests that the loaded store knows they are
            // gone.
            auto loaded = std::make_unique<PotatoPileStore>(data, settings);
            ASSERT_TRUE(state.allBakedRemoved ? loaded->Rebuild(state.live)
                                              : loaded->RestorePile(state.bakedTotal, state.removedBaked, state.live));
            store = std::move(loaded);
        }
        ASSERT_EQ(store->Count(), static_cast<int32_t>(model.Size()));
        // The full comparison is costly, so it runs every twentieth step; the one after the loop
        // covers the steps since 380.
        if (step % 20 == 0) {
            ASSERT_EQ(StoreKeys(*store), model.Keys());
        }
    }
    EXPECT_EQ(StoreKeys(*store), model.Keys());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PileStoreModelTest,
                         ::testing::Values(ModelRun{1, true, 0.15f}, ModelRun{2, false, 0.15f}, ModelRun{3, true, 0},
                                           ModelRun{4, true, 0.05f}),
                         [](const ::testing::TestParamInfo<ModelRun>& run) {
                             // Test names may hold only letters and digits, hence the depth in
                             // whole hundredths: 0.15 becomes Buried15.
                             return fmt::format("Seed{}{}Buried{}", run.param.seed,
                                                run.param.compact ? "Compact" : "Full",
                                                static_cast<int>(run.param.hideBuriedBelow * 100));
                         });
}  // namespace
