#include "engine/scene/template.h"
#include "frame/app_systems.h"
#include "support/game_fixture.h"

#include <filesystem>

using namespace std::chrono_literals;

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, TheSystemsObjectIsKeptAndASecondOneDestroysItself) {
    StartGame();
    AppSystems* first = AppSystems::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().OwnerScene(), &TheWorld().KeptScene());
    EXPECT_EQ(first->Owner().Name(), "Systems");

    AppBootstrap::Init();
    std::string error;
    Templates::Instantiate(*Templates::LoadResource("Systems", error));
    RunFrames(2);
    EXPECT_EQ(AppSystems::Instance(), first);
    EXPECT_EQ(TheWorld().FindAll<AppSystems>().size(), 1u);

    ASSERT_TRUE(Game::Start(TheWorld(), {"Gameplay"}));
    EXPECT_EQ(AppSystems::Instance(), first);
    EXPECT_TRUE(log.Problems().empty());
}
