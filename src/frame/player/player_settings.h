// The player-facing settings that the player copies into its parts, already clamped by whoever applies
// them, and the feed through which their owner hands them to every player that wakes.
#pragma once

#include "engine/core/event.h"

#include <optional>

struct PlayerSettings {
    float mouseSensitivity = 0.25f;
    float gamepadSensitivity = 120;  ///< Look degrees a second at full deflection.
    bool invertY = false;
    float cameraSmoothing = 0;  ///< Seconds.
    float fieldOfView = 55;     ///< The first-person camera's, vertical, degrees.
};

/// The settings in force for players; empty while nothing owns them, and players keep their authored
/// values. A player takes the current ones when it wakes and follows `Applied` afterwards.
class PlayerSettingsFeed {
public:
    static const std::optional<PlayerSettings>& Current() { return s_current; }
    static void Publish(const PlayerSettings& settings) {
        s_current = settings;
        s_applied.Raise(settings);
    }
    static void Withdraw() { s_current.reset(); }
    static Event<const PlayerSettings&>& Applied() { return s_applied; }

private:
    static inline std::optional<PlayerSettings> s_current;
    static inline Event<const PlayerSettings&> s_applied;
};
