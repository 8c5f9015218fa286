// The shared fixture: the real game, headless, on a clock that only the test moves. A test plays the game
// through it and looks at the scene to check what happened.
#pragma once

#include "app/game.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class GameTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    /// The shared random generator's seed at the start of every test, so that what a test plays does not
    /// hang on the tests run before it; a seeded player reseeds it before the shift starts.
    static constexpr uint64_t RandomSeed = 20261229;

    explicit GameTest(HostProfile profile = HostProfile::Desktop);
    ~GameTest() override;

    /// Starts the game in `scene`; fails the test when it cannot.
    void StartGame(const std::string& scene = "Gameplay");
    void RunFrames(int frames, double frameSeconds = FrameSeconds);
    void RunFor(std::chrono::duration<double> time, double frameSeconds = FrameSeconds);
    /// Runs frames until `condition` holds or `limit` of game time has passed; says whether it held.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::duration<double> limit);

    World& TheWorld() { return *_world; }
    InputSystem& Input() { return _engine->Input(); }
    SceneObject* FindObject(std::string_view path);
    /// The component of a type on the object at `path`; fails the test when there is none.
    template <typename T>
    T& Find(std::string_view path) {
        SceneObject* object = FindObject(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) ADD_FAILURE() << "no " << typeid(T).name() << " at '" << path << "'";
        return *component;
    }

    LogCapture log;
    /// The player's files: preferences and saves.
    TempFolder dataFolder;

private:
    double _now = 0;
    std::unique_ptr<World> _world;
    std::unique_ptr<Engine> _engine;
};
