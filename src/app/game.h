// Starting and stopping the game: registration, the start hooks in their three phases, and the first
// scene. The program and the test fixture start it the same way.
#pragma once

#include <string>

class World;

struct GameStart {
    std::string firstScene = "MainMenu";
};

class Game {
public:
    /// Registers what content may name; once a process.
    static void RegisterOnce();
    /// Runs the start hooks and loads the first scene into `world`; false when it cannot be loaded.
    static bool Start(World& world, const GameStart& start);
};
