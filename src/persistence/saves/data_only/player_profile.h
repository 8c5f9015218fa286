// The cross-save player profile and the migration of earlier builds' data: declared with their
// constants and record; nothing reads or writes a profile in this build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PlayerProfile {
inline constexpr const char* FileName = "profile.json";
inline constexpr int32_t CurrentVersion = 1;

/// The profile's lifetime counters and the endings seen.
struct Data {
    int32_t version = CurrentVersion;
    int32_t totalPeeled = 0, manualPeeled = 0;
    std::vector<uint8_t> endingsSeen;
    int32_t dogFed = 0, areasCleaned = 0;
    std::vector<std::string> earned;
};
}  // namespace PlayerProfile

namespace LegacyDataMigration {
inline constexpr const char* LegacyCompany = "Velmont";
inline constexpr const char* LegacyProduct = "Korvane";
inline constexpr const char* SavesFolder = "saves";
}  // namespace LegacyDataMigration
