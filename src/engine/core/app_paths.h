// Where the program keeps the player's own files: `$XDG_DATA_HOME/marvolk/`, by default
// `~/.local/share/marvolk/`. A test points it at a temporary folder instead.
#pragma once

#include <filesystem>

namespace AppPaths {

/// The folder of the player's files (saves, preferences). Not created here: writers create it.
std::filesystem::path DataFolder();
/// Puts the player's files in `folder` from now on; an empty path goes back to the usual place.
void SetDataFolder(std::filesystem::path folder);

}  // namespace AppPaths
