// Where drawing assets are read from: the content folder, then the folder of generated art.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// A model, texture or shader that cannot be had; the message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace AssetPath {
/// The folders searched in order; by default the content folders a run starts with.
const std::vector<std::filesystem::path>& Roots();
void SetRoots(std::vector<std::filesystem::path> roots);
/// The first existing file for a path relative to the roots (an absolute path is taken as it is), or
/// an AssetError naming the kind and the path.
std::filesystem::path Resolve(const std::string& relative, const char* kind);
/// The file of a content path (generated art first, then authored content), or an AssetError naming the
/// kind and the path when the path climbs out of the content folders or nothing is there.
std::filesystem::path FromContent(const std::string& path, const char* kind);
/// The whole file as text, or an AssetError naming it.
std::string ReadText(const std::filesystem::path& path, const char* kind);
}  // namespace AssetPath
