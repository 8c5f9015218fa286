/*
 * Swaps the content loader's roots for a temporary folder and puts the former ones back.
 */
#include "support/temp_content.h"

#include "engine/scene/content_files.h"

#include <fstream>

TempContent::TempContent() : _previousContent(ContentFiles::Root()), _previousGenerated(ContentFiles::Generated()) {
    std::filesystem::create_directories(_folder / "generated");
    ContentFiles::SetRoots(_folder.Path(), _folder / "generated");
}

// Runs before the members are destroyed, so the roots have left the folder by the time it is
// deleted.
TempContent::~TempContent() { ContentFiles::SetRoots(_previousContent, _previousGenerated); }

void TempContent::Write(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = _folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
