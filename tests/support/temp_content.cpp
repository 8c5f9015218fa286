#include "support/temp_content.h"

#include "engine/scene/content_files.h"

#include <fstream>
#include <random>

TempContent::TempContent() : _previousContent(ContentFiles::Root()), _previousGenerated(ContentFiles::Generated()) {
    std::random_device random;
    _folder = std::filesystem::temp_directory_path() / ("marvolk-test-" + std::to_string(random()));
    std::filesystem::create_directories(_folder / "generated");
    ContentFiles::SetRoots(_folder, _folder / "generated");
}

TempContent::~TempContent() {
    ContentFiles::SetRoots(_previousContent, _previousGenerated);
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
}

void TempContent::Write(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = _folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
