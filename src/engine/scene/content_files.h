// Where content is read from: the authored content folder and the folder of art that the build
// generates. A path is relative to these, with '/' separators.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class ContentValue;

namespace ContentFiles {
/// An installed copy keeps its data here, relative to the folder above the program's own:
/// PREFIX/bin/marvolk reads PREFIX/share/marvolk/content and PREFIX/share/marvolk/generated.
inline constexpr const char* InstalledDataFolder = "share/marvolk";

struct Folders {
    std::filesystem::path content, generated;
};
/// The folders a run starts with: those installed beside the program when there are any, else the
/// source tree's content and the build's generated art; MARVOLK_CONTENT and MARVOLK_GENERATED override
/// either.
Folders StartingFolders();

std::filesystem::path Root();
std::filesystem::path Generated();
/// Overrides both folders, for tests and installed copies, and forgets the assets loaded from the old ones.
void SetRoots(std::filesystem::path content, std::filesystem::path generated);
/// The file for a content path: generated art first, then authored content. Refuses paths that climb out.
std::filesystem::path Resolve(std::string_view path);
bool IsSafe(std::string_view path);
/// Reads a whole file; false and a reason when it cannot be read.
bool ReadText(std::string_view path, std::string& text, std::string& error);
/// Reads and parses a JSON file; false and a reason that names the file when it cannot be read or parsed.
bool ReadValue(std::string_view path, ContentValue& value, std::string& error);
}  // namespace ContentFiles
