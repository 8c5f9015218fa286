// The stored count of the player's deaths, which a new shift clears.
#pragma once

class DeathReload {
public:
    static constexpr const char* DeathsKey = "Story.Deaths";

    static bool InProgress() { return s_inProgress; }
    static void SetInProgress(bool inProgress) { s_inProgress = inProgress; }
    /// Deletes the stored count and writes the preferences to disk.
    static void ResetDeaths();
    /// A start hook of subsystem registration.
    static void ResetStatics() { s_inProgress = false; }

private:
    static inline bool s_inProgress = false;
};
