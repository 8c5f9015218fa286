/*
 * Works out the data folder anew on each call, so a changed override or environment counts from
 * the next call.
 */
#include "engine/core/app_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace AppPaths {
namespace {
// A static inside the function is built on first use, so the order in which other globals start
// does not matter.
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

// An unset or empty HOME falls back to the user's password entry, then to the working directory.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}
}  // namespace

std::filesystem::path DataFolder() {
    if (!Override().empty()) return Override();
    // The base directory rules ask us to ignore a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / "marvolk";
    return HomeFolder() / ".local" / "share" / "marvolk";
}

void SetDataFolder(std::filesystem::path folder) { Override() = std::move(folder); }

}  // namespace AppPaths
