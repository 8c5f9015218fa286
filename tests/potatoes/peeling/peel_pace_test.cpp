// How a player at a steady human pace peels with each knife. The mouse draws a stroke across the potato
// in hand every `MARVOLK_STROKE_SECONDS` (0.5 by default) and turns the potato after each face, until the
// potato is counted; each potato's strokes, game seconds, flesh kept, waste and price on both difficulties
// are printed, and each knife must finish its potatoes in fewer strokes and with less waste than the one
// before, the first already selling for half a clean price. docs/tuning.md keeps what it gave.
#include "carving/peel_settings.h"
#include "carving/potato_carve_state.h"
#include "engine/scene/assets.h"
#include "frame/game_session.h"
#include "peel_fixture.h"
#include "potatoes/economy/potato_price_config.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"
#include "support/environment_value.h"

#include <fmt/format.h>

namespace {

class PeelPaceTest : public PeelTest {
protected:
    void TearDown() override {
        PeelSettings::SetStrictness(0);
        GameDifficulty::SetCurrent(Difficulty::Normal);
    }

    struct Potato {
        int strokes = 0, touching = 0;  ///< Strokes drawn, and those that took skin or flesh off.
        double seconds = 0;
        float kept = 0, waste = 0;
        bool counted = false;
    };

    /// One line across the face with the blade pressed, then the blade lifted until the stroke's time is up.
    void Stroke(float y, double period) {
        constexpr float Step = 0.012f, HalfWidth = 0.13f;
        const double start = Time::Now();
        devices.MouseMotion(AimPixels(Vec2(-HalfWidth, y) - _aim));
        RunFrames(1);
        _aim = Vec2(-HalfWidth, y);
        for (float x = -HalfWidth + Step; x <= HalfWidth + 1e-4f; x += Step) {
            devices.MouseButton(MouseButton::Left, true);
            devices.MouseMotion(AimPixels({Step, 0}));
            RunFrames(1);
            _aim.x = x;
        }
        devices.MouseButton(MouseButton::Left, false);
        RunFrames(1);
        while (Time::Now() - start < period - 0.5 * FrameSeconds) RunFrames(1);
    }

    /// Peels the potato in hand at one stroke every `period` seconds, a face of lines at a time.
    Potato PeelAtPace(double period) {
        PotatoInstance* potato = session->Current();
        Potato result;
        const double start = Time::Now();
        const auto done = [&] { return !session->IsActive() || session->Current() != potato || potato->PeelCounted(); };
        for (int face = 0; face < 60 && !done(); ++face) {
            for (float y = -0.12f; y <= 0.12f + 1e-4f && !done(); y += 0.03f) {
                const float before = potato->Carve() ? potato->Carve()->PeeledFraction() : 0;
                const float wasteBefore = potato->Carve() ? potato->Carve()->WasteFraction() : 0;
                Stroke(y, period);
                ++result.strokes;
                if (potato->Carve() &&
                    (potato->Carve()->PeeledFraction() > before || potato->Carve()->WasteFraction() > wasteBefore))
                    ++result.touching;
            }
            if (done()) break;
            devices.MouseMotion(AimPixels(-_aim));
            _aim = {};
            RunFrames(1);
            devices.MouseButton(MouseButton::Right, true);
            RunFrames(1);
            const Vec2 turn = Turn(face + face / 20) / (player->Input().mouseSensitivity * session->rotateSensitivity);
            for (int i = 0; i < 4; ++i) {
                devices.MouseMotion(turn / 4.0f);
                RunFrames(1);
            }
            devices.MouseButton(MouseButton::Right, false);
            RunFrames(1);
        }
        result.seconds = Time::Now() - start;
        result.counted = potato->PeelCounted();
        if (potato->Carve()) {
            result.kept = potato->Carve()->RemainingFraction();
            result.waste = potato->Carve()->WasteFraction();
        }
        return result;
    }

    Vec2 _aim{};
};

TEST_F(PeelPaceTest, EachKnifeFinishesAPotatoInFewerStrokesAndWastesLessThanTheOneBefore) {
    const double period = EnvironmentNumber("MARVOLK_STROKE_SECONDS", 0.5);
    const int perKnife = int(EnvironmentNumber("MARVOLK_POTATOES_PER_KNIFE", 4));
    const Difficulty difficulty = EnvironmentNumber("MARVOLK_HARD", 0) > 0 ? Difficulty::Hard : Difficulty::Normal;
    GameDifficulty::SetCurrent(difficulty);
    std::string error;
    const AssetRef<PotatoPriceConfig> prices = Assets::Load<PotatoPriceConfig>("tuning/prices.json", error);
    ASSERT_TRUE(prices) << error;
    fmt::print("stroke every {:.2f} s, {} peeling\n", period, difficulty == Difficulty::Hard ? "hard" : "normal");
    fmt::print("{:>5} {:>7} {:>8} {:>8} {:>7} {:>6} {:>6} {:>7} {:>5}\n", "knife", "potato", "strokes", "touching",
               "seconds", "kept", "waste", "normal", "hard");
    std::vector<Potato> means;
    for (int tier = 0; tier < 3; ++tier) {
        potatoes.clear();
        FillRawBox(perKnife);
        StartAtBench();
        ASSERT_TRUE(session->IsActive());
        ASSERT_EQ(PeelToolLoadout::Instance()->CurrentTier(0), tier);
        Potato sum;
        for (int n = 0; n < perKnife && session->IsActive(); ++n) {
            const Potato p = PeelAtPace(period);
            EXPECT_TRUE(p.counted) << "tier " << tier << " potato " << n;
            const PotatoCondition condition{p.waste, 0, 0};
            fmt::print("{:>5} {:>7} {:>8} {:>8} {:>7.1f} {:>6.3f} {:>6.3f} {:>7} {:>5}\n", tier, n, p.strokes,
                       p.touching, p.seconds, p.kept, p.waste, prices->EvaluatePrice(condition, 1),
                       prices->EvaluatePrice(condition, 0.5f));
            sum.strokes += p.strokes;
            sum.touching += p.touching;
            sum.seconds += p.seconds;
            sum.kept += p.kept;
            sum.waste += p.waste;
            RunFor(std::chrono::milliseconds(600));
        }
        const float n = float(perKnife);
        const PotatoCondition mean{sum.waste / n, 0, 0};
        fmt::print("{:>5} {:>7} {:>8.1f} {:>8.1f} {:>7.1f} {:>6.3f} {:>6.3f} {:>7} {:>5}\n", tier, "mean",
                   sum.strokes / n, sum.touching / n, sum.seconds / n, sum.kept / n, sum.waste / n,
                   prices->EvaluatePrice(mean, 1), prices->EvaluatePrice(mean, 0.5f));
        means.push_back({int(std::lround(sum.strokes / n)), 0, sum.seconds / n, sum.kept / n, sum.waste / n, true});
        RunFor(std::chrono::seconds(1));
        UpgradeManager::FindForScene()->Levels().Grant(UpgradeId::KnifeRusty, 1);
        RunFrames(2);
    }
    for (size_t tier = 1; tier < means.size(); ++tier) {
        EXPECT_LT(means[tier].strokes, means[tier - 1].strokes) << "knife " << tier << " is quicker";
        EXPECT_LT(means[tier].waste, means[tier - 1].waste) << "knife " << tier << " wastes less";
    }
    if (difficulty == Difficulty::Normal && !means.empty()) {
        EXPECT_GE(prices->EvaluatePrice({means[0].waste, 0, 0}, 1), prices->basePrice / 2)
            << "the first knife's potato sells for half a clean price";
    }
}

}  // namespace
