/*
 * Maps content paths to files under two root folders and reads them as text or JSON. The roots are
 * worked out on first use, from the build's folders, an installed copy and the environment, and
 * SetRoots replaces them later. Reading goes through Resolve, which turns a refused path into an
 * empty one that ReadText reports.
 */
#include "engine/scene/content_files.h"

#include "engine/scene/assets.h"
#include "engine/scene/content_value.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ContentFiles {
namespace {
/// The data folder of an installed copy, or empty when the program runs from its build folder.
std::filesystem::path InstalledData() {
    std::error_code error;
    // Where this link cannot be read the result is empty, and the build's folders stay in use.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path data = program.parent_path().parent_path() / InstalledDataFolder;
    return std::filesystem::is_directory(data / "content", error) ? data : std::filesystem::path{};
}

Folders& TheRoots() {
    static Folders roots = StartingFolders();
    return roots;
}
}  // namespace

Folders StartingFolders() {
    Folders folders{MARVOLK_CONTENT_DIR, MARVOLK_GENERATED_DIR};
    if (const std::filesystem::path data = InstalledData(); !data.empty())
        folders = {data / "content", data / "generated"};
    // Read last, so each variable wins over both earlier choices and can be set without the other.
    if (const char* override = std::getenv("MARVOLK_CONTENT")) folders.content = override;
    if (const char* override = std::getenv("MARVOLK_GENERATED")) folders.generated = override;
    return folders;
}

std::filesystem::path Root() { return TheRoots().content; }
std::filesystem::path Generated() { return TheRoots().generated; }

void SetRoots(std::filesystem::path content, std::filesystem::path generated) {
    TheRoots() = {std::move(content), std::move(generated)};
    Assets::Clear();  // What was loaded came from the old folders.
}

bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // Whole parts are compared: "art/../x" is refused, while "art/a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::filesystem::path Resolve(std::string_view path) {
    if (!IsSafe(path)) return {};
    // IsSafe has refused a leading '/', which would make this join drop the folder and keep the
    // path alone.
    std::filesystem::path generated = Generated() / path;
    std::error_code error;
    if (std::filesystem::exists(generated, error)) return generated;
    // Returned without checking that it exists; ReadText finds out on opening.
    return Root() / path;
}

bool ReadText(std::string_view path, std::string& text, std::string& error) {
    const std::filesystem::path file = Resolve(path);
    if (file.empty()) {
        error = "'" + std::string(path) + "' is not a content path";
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "'" + std::string(path) + "' is missing";
        return false;
    }
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    text = buffer.str();
    return true;
}

bool ReadValue(std::string_view path, ContentValue& value, std::string& error) {
    std::string text;
    if (!ReadText(path, text, error)) return false;
    value = ContentValue::Parse(text, error);
    // Parse writes error only on failure, so the caller must pass it in empty.
    if (error.empty()) return true;
    error = std::string(path) + ": " + error;
    return false;
}
}  // namespace ContentFiles
