// A small pile on the test floor with its activator: a single layer of potatoes on a grid, so that none
// lies buried and none touches another, followed by a marker that a test moves about.
#pragma once

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "potatoes/pile/pile_fixture.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "support/game_fixture.h"

#include <functional>

class PileActivatorTest : public GameTest {
protected:
    static constexpr float Spacing = 0.16f;  ///< Metres between neighbours on the grid.

    void SetUp() override { StartGame("Floor"); }

    /// `side` × `side` potatoes centred on `center`, lying on the floor; `tune` sets the activator's fields
    /// before it wakes. The marker starts far from the pile.
    PotatoPileActivator& MakePile(int side, const Vec3& center,
                                  const std::function<void(PotatoPileActivator&)>& tune = {},
                                  const std::string& potatoTemplate = "potatoes/potato") {
        std::vector<Vec3> positions;
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j)
                positions.push_back(center +
                                    Vec3((i - (side - 1) * 0.5f) * Spacing, 0.04f, (j - (side - 1) * 0.5f) * Spacing));
        World& world = TheWorld();
        marker = &world.CreateObject("Marker");
        marker->SetPosition({0, 0, -20});
        SceneObject& pile = world.CreateInactiveObject("Test pile", world.ActiveScene(), nullptr);
        renderer = &pile.AddComponent<PotatoPileRenderer>();
        auto data = std::const_pointer_cast<PotatoPileData>(PileFixture::Data(positions, true, {1, 1}));
        renderer->data = AssetRef<PotatoPileData>(data, "pile/test.json", 0);
        activator = &pile.AddComponent<PotatoPileActivator>();
        activator->pileRenderer = renderer;
        activator->player = marker;
        std::string error;
        activator->potatoPrefab = Templates::Load(potatoTemplate, error);
        EXPECT_TRUE(activator->potatoPrefab) << error;
        if (tune) tune(*activator);
        world.Activate(pile);
        return *activator;
    }

    bool WarmUp() {
        return RunUntil([&] { return activator->IsMobileCarveReady() || activator->MobileCarveFailed(); },
                        std::chrono::seconds(2)) &&
               !activator->MobileCarveFailed();
    }

    int32_t Stored() { return renderer->Store().Count(); }
    /// Stored + live + detached against the expected total, once it is known.
    bool Balanced() {
        return activator->ExpectedTotal() < 0 ||
               Stored() + activator->ActiveCount() + activator->DetachedCount() == activator->ExpectedTotal();
    }

    SceneObject* marker = nullptr;
    PotatoPileRenderer* renderer = nullptr;
    PotatoPileActivator* activator = nullptr;
};
