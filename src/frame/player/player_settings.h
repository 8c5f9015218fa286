// The player-facing settings that the player copies into its parts, already clamped by whoever applies
// them.
#pragma once

struct PlayerSettings {
    float mouseSensitivity = 0.25f;
    float gamepadSensitivity = 120;  ///< Look degrees a second at full deflection.
    bool invertY = false;
    float cameraSmoothing = 0;  ///< Seconds.
};
