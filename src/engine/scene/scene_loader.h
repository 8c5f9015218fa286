// Loading scenes by name from content/scenes/NAME.json: at once, or in the background with activation
// held back. A scene file lists the smaller files it is assembled from under "include" and its own
// objects under "objects". Loading a scene replaces every scene but the kept one.
#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Scene;

/// A load under way. Its progress stops at 0.9 while activation is held back.
class SceneLoad {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool allow) { _allowActivation = allow; }
    const std::string& SceneName() const { return _name; }

private:
    friend class SceneLoader;
    friend struct SceneLoadState;
    std::string _name;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
    bool _allowActivation = true;
    bool _prepared = false;
};

class SceneLoader {
public:
    /// Replaces the scenes at the end of this frame.
    static void Load(std::string name);
    /// Starts a background load; it prepares during the next frame and activates at the end of the first
    /// frame in which activation is allowed.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    /// Replaces the scenes now; for start-up and tests, never from a hook of the scene being replaced.
    static Scene* LoadNow(std::string_view name);
    /// Whether content/scenes/NAME.json exists.
    static bool Exists(std::string_view name);
    /// Raised after a scene has been built and woken.
    static Event<Scene&>& Loaded();
    /// Runs the loads that are due; the world calls it at the end of each frame.
    static void Advance();
    static bool Busy();
    static void Reset();
};
