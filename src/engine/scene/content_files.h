// Where content is read from: the content folder beside the sources (or installed beside the program),
// and the folder of art that the build generates. A path is relative to these, with '/' separators.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ContentFiles {
std::filesystem::path Root();
std::filesystem::path Generated();
/// Overrides both folders, for tests and installed copies, and forgets the assets loaded from the old ones.
void SetRoots(std::filesystem::path content, std::filesystem::path generated);
/// The file for a content path: generated art first, then authored content. Refuses paths that climb out.
std::filesystem::path Resolve(std::string_view path);
bool IsSafe(std::string_view path);
/// Reads a whole file; false and a reason when it cannot be read.
bool ReadText(std::string_view path, std::string& text, std::string& error);
}  // namespace ContentFiles
