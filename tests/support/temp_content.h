// A content folder of its own for a test: files written into a fresh temporary folder, which the content
// loader reads instead of the real one until the test ends.
#pragma once

#include "support/temp_folder.h"

#include <filesystem>
#include <string_view>

class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(std::string_view path, std::string_view text) const;
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    TempFolder _folder;
    std::filesystem::path _previousContent, _previousGenerated;
};
