// Small piles made on the spot for the store's tests.
#pragma once

#include "potatoes/pile/potato_pile_store.h"

#include <memory>
#include <random>
#include <vector>

// Turns bare positions into encoded pile data and a ready store, so that a test states just the
// layout and settings it cares about. Positions go through the encoder with one shared rotation
// and scale 1, and the resulting data can be shared by several stores. A store handed out here has
// already had Build called, so a test can query it at once.
struct PileFixture {
    static std::shared_ptr<const PotatoPileData> Data(const std::vector<Vec3>& positions, bool compact = true,
                                                      Vec2 scaleRange = {0.9f, 1.1f}) {
        std::vector<PileInstance> potatoes;
        for (const Vec3& p : positions) potatoes.push_back({p, Math::Euler(10, 20, 30), 1.0f});
        Result<PotatoPileData> data = PotatoPileData::Encode(potatoes, scaleRange, compact);
        return std::make_shared<const PotatoPileData>(std::move(data).Value());
    }

    /// A lumpy heap two or three potatoes deep over a 6 m square, so that some lie buried.
    static std::vector<Vec3> Heap(int count, uint32_t seed) {
        // The seed alone decides the heap, so a failing seed can be run again.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0, 1);
        std::vector<Vec3> positions;
        for (int i = 0; i < count; ++i) {
            const float x = unit(random) * 6, z = unit(random) * 6;
            positions.emplace_back(x, 0.6f + 0.4f * std::sin(x) * std::cos(z) + unit(random) * 0.35f, z);
        }
        return positions;
    }

    static std::unique_ptr<PotatoPileStore> Built(std::shared_ptr<const PotatoPileData> data,
                                                  PileStoreSettings settings = {}) {
        auto store = std::make_unique<PotatoPileStore>(std::move(data), std::move(settings));
        store->Build();
        return store;
    }
};
