// A look at each main scene as it loads on a phone: without baked light it gets a low flat ambient fill
// instead of a black room, and at the end of that frame a short sample of the materials in view and
// whether their shaders work here goes to the log (a summary and at most 28 lines).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

class Scene;

class AndroidSceneMaterialAudit : public Component {
public:
    AUTHORED(AndroidSceneMaterialAudit)

    static constexpr float AmbientFill = 0.46f;  ///< Of the sky's ambient colour.
    static constexpr size_t MaterialLines = 28;

    /// Subscribes `OnSceneLoaded` to every scene load, once: before the first scene.
    static void Register();
    static void OnSceneLoaded(Scene& scene);
    /// Whether any renderer of the scene draws with baked light: in its vertex colours or a lightmap.
    static bool HasBakedLight(const Scene& scene);

    /// Waits for the end of the frame, logs the sample, and removes its object.
    Routine Sample(std::string sceneName);

private:
    static inline bool s_registered = false;
};
