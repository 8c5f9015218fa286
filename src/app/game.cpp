#include "app/game.h"

#include "app/component_list.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "frame/app_systems.h"

void Game::RegisterOnce() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterAllComponents(ComponentRegistry::Instance());
    ContentLoader::RegisterAssetLoaders();
}

bool Game::Start(World&, const GameStart& start) {
    RegisterOnce();
    std::string error;
    if (!Layers::Load(error)) Log::Error("{}", error);
    // Before the first scene loads.
    AppBootstrap::Init();
    if (!SceneLoader::LoadNow(start.firstScene)) return false;
    return true;
}
