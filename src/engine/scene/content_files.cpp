#include "engine/scene/content_files.h"

#include "engine/scene/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ContentFiles {
namespace {
struct Roots {
    std::filesystem::path content = MARVOLK_CONTENT_DIR;
    std::filesystem::path generated = MARVOLK_GENERATED_DIR;
    Roots() {
        if (const char* override = std::getenv("MARVOLK_CONTENT")) content = override;
        if (const char* override = std::getenv("MARVOLK_GENERATED")) generated = override;
    }
};
Roots& TheRoots() {
    static Roots roots;
    return roots;
}
}  // namespace

std::filesystem::path Root() { return TheRoots().content; }
std::filesystem::path Generated() { return TheRoots().generated; }

void SetRoots(std::filesystem::path content, std::filesystem::path generated) {
    TheRoots().content = std::move(content);
    TheRoots().generated = std::move(generated);
    Assets::Clear();  // What was loaded came from the old folders.
}

bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::filesystem::path Resolve(std::string_view path) {
    if (!IsSafe(path)) return {};
    std::filesystem::path generated = Generated() / path;
    std::error_code error;
    if (std::filesystem::exists(generated, error)) return generated;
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
}  // namespace ContentFiles
