// The systems object: loaded before the first scene and kept alive across scene loads. It carries the
// services that outlive a shift, such as the settings service.
#pragma once

#include "engine/scene/component.h"

class AppSystems : public Component {
public:
    AUTHORED(AppSystems)

    /// The live systems object, or null.
    static AppSystems* Instance() { return s_instance.Get(); }

private:
    void Wake() override;
    void Destroyed() override;

    static inline Ref<AppSystems> s_instance;
};

/// Loads the systems object before the first scene.
class AppBootstrap {
public:
    static constexpr const char* SystemsPrefabPath = "Systems";

    /// Does nothing when a systems object lives; logs an error and runs on when the resource is missing.
    static void Init();
};
