// Sacks in the real hall: a player who walks them into the corner by the wall cannot squeeze one
// through the wall or the floor.
#include "frame/input/input_driver.h"
#include "frame/player/player.h"
#include "frame/player/player_move.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "support/aim.h"
#include "support/camp_bounds.h"
#include "support/game_fixture.h"
#include "support/position_text.h"

namespace {
// Starts the gameplay scene and uses real key presses to walk the player against three of the
// hall's sacks, one after another, towards the same corner. After each push it checks the centre
// of every sack in the world against the hall's box. Movement and collision come from the running
// game, and the test itself moves nothing but the player's starting place.
class SackWallTest : public GameTest {
protected:
    SackWallTest() : keys(Input()) {}
    void SetUp() override {
        StartGame("Gameplay");
        player = TheWorld().Find<Player>();
        ASSERT_NE(player, nullptr);
    }
    Player* player = nullptr;
    InputDriver keys;
};

TEST_F(SackWallTest, SacksShovedIntoTheCornerStayInTheHall) {
    const Bounds hall{{2.5f, -0.05f, -2.0f}, {12.5f, 3.0f, 6.0f}};
    for (const char* name : {"Hall/Sacks/Sack 1", "Hall/Sacks/Sack 2", "Hall/Sacks/Sack 4"}) {
        auto& sack = Find<PatatoSackInteractable>(name);
        const Vec3 from = sack.PhysicalCenter();
        const Vec3 corner(2.5f, 0.35f, -2.0f);
        // Points from the corner to the sack along the ground. The player is put 1 unit further
        // along it, so the sack stands between the player and the corner.
        const Vec3 away = glm::normalize(Vec3(from.x - corner.x, 0, from.z - corner.z));
        player->Move().Warp(Vec3(from.x, 0.02f, from.z) + away * 1.0f);
        for (int round = 0; round < 12; ++round) {
            // The aim shifts between pushes over six points near the corner; round 5, for example,
            // adds 0.6 to x and 0.3 to z.
            Aim::Face(*player, Vec3(corner.x, 0.3f, corner.z) + Vec3(round % 3 * 0.3f, 0, round % 2 * 0.3f));
            keys.Key(Key::W, true);
            // Rounds 1, 5 and 9 add A and rounds 3, 7 and 11 add D, so the sack is also pushed at
            // a slant; even rounds go straight ahead.
            if (round % 4 == 1) keys.Key(Key::A, true);
            if (round % 4 == 3) keys.Key(Key::D, true);
            RunFor(std::chrono::milliseconds(900));
            keys.Key(Key::W, false);
            keys.Key(Key::A, false);
            keys.Key(Key::D, false);
            // Looks at the other sacks too, since a shoved sack can press a neighbour through the
            // wall.
            for (const PatatoSackInteractable* any : TheWorld().FindAll<PatatoSackInteractable>()) {
                const Vec3 at = any->PhysicalCenter();
                ASSERT_TRUE(hall.Contains(at)) << any->Owner().Name() << " left the hall at " << PositionText(at)
                                               << " while " << name << " was shoved";
            }
        }
        RunFor(std::chrono::seconds(2));
    }
}
}  // namespace
