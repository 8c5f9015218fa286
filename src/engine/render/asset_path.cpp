/*
 * Turns asset names into files on disk and reads them, throwing an AssetError when that fails.
 * Resolve searches the replaceable list of roots, while FromContent leaves the search to
 * ContentFiles and does not look at that list.
 */
#include "engine/render/asset_path.h"

#include "engine/scene/content_files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace AssetPath {
namespace {
std::vector<std::filesystem::path>& CurrentRoots() {
    // Filled on the first call from any function here; SetRoots then overwrites the same vector,
    // so a reference got from Roots sees the new folders.
    static std::vector<std::filesystem::path> roots = [] {
        const ContentFiles::Folders folders = ContentFiles::StartingFolders();
        return std::vector{folders.content, folders.generated};
    }();
    return roots;
}
}  // namespace

const std::vector<std::filesystem::path>& Roots() { return CurrentRoots(); }
void SetRoots(std::vector<std::filesystem::path> roots) { CurrentRoots() = std::move(roots); }

std::filesystem::path Resolve(const std::string& relative, const char* kind) {
    std::filesystem::path path(relative);
    std::error_code error;
    if (path.is_absolute()) {
        // With an error code the check returns false instead of throwing, so an unreadable root
        // just passes the search on to the next. Folders do not match.
        if (std::filesystem::is_regular_file(path, error)) return path;
    } else {
        for (const auto& root : Roots())
            if (std::filesystem::is_regular_file(root / path, error)) return root / path;
    }
    throw AssetError(fmt::format("{} \"{}\" is missing", kind, relative));
}

std::filesystem::path FromContent(const std::string& path, const char* kind) {
    if (!ContentFiles::IsSafe(path)) throw AssetError(fmt::format("{} \"{}\" is not a content path", kind, path));
    std::filesystem::path file = ContentFiles::Resolve(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw AssetError(fmt::format("{} \"{}\" is missing", kind, path));
    return file;
}

std::string ReadText(const std::filesystem::path& path, const char* kind) {
    // Binary mode keeps line endings as they are in the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError(fmt::format("{} \"{}\" cannot be read", kind, path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace AssetPath
