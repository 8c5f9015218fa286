// Keeps the booth's rolling shutter from shining like a mirror on a phone's small screen: after the
// gameplay scene loads, the shutter panels' painted steel is drawn no smoother than 0.3, through each
// renderer's own values, so the shared material stays as authored.
#pragma once

class Scene;

class MobileShutterLighting {
public:
    static constexpr const char* PanelName = "SM_Rolling Shutter";
    static constexpr const char* MaterialName = "PaintedSteel";  ///< The shutter's paint in the camp's models.
    static constexpr float MaxSmoothness = 0.3f;

    /// Subscribes `Apply` to every scene load, once: before the first scene.
    static void Register();
    static void Apply(Scene& scene);

private:
    static inline bool s_registered = false;
};
