/*
 * Init creates the systems object from its resource unless one is registered, and Wake settles
 * which component holds s_instance and survives scene loads.
 */
#include "frame/app_systems.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

void AppSystems::Wake() {
    AppSystems* current = s_instance.Get();
    if (current && current != this) {
        // The newcomer destroys its own owner, and the one already registered keeps the slot.
        World::Current().Destroy(Owner());
        return;
    }
    s_instance = this;
    World::Current().KeepAcrossScenes(Owner());
}

void AppSystems::Destroyed() {
    // A duplicate turned away in Wake never held the slot, so its end must not empty it.
    if (s_instance.Get() == this) s_instance.Reset();
}

void AppBootstrap::Init() {
    if (AppSystems::Instance()) return;
    std::string error;
    const AssetRef<Template> systems = Templates::LoadResource(SystemsPrefabPath, error);
    if (!systems) {
        Log::Error("AppBootstrap: Resources/Systems.prefab is missing; settings will not be applied.");
        return;
    }
    SceneObject* object = Templates::Instantiate(*systems);
    if (!object) return;
    object->SetName(systems->Name().empty() ? SystemsPrefabPath : systems->Name());
    World::Current().KeepAcrossScenes(*object);
}
