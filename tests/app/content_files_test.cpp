// Every content file that is shipped reads without a single error.
#include "engine/scene/content_files.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Walks the content folder on disk and puts each JSON file through a stage of reading: parsing
// alone, loading as a scene, or instantiating as a template. The file list comes back sorted and
// relative to the content root, so the same path serves for reading, for loading and in failure
// messages. The two tests that start the game empty the log before each file, so a logged problem
// is put down to the file in hand.
std::vector<std::string> ContentFilesUnder(const std::string& folder, const std::string& extension) {
    std::vector<std::string> files;
    const std::filesystem::path root = ContentFiles::Root();
    // The recursive iterator throws on a folder that does not exist, so a missing one gives an
    // empty list instead.
    if (!std::filesystem::exists(root / folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class ShippedContentTest : public GameTest {};

TEST_F(ShippedContentTest, EveryJsonFileParses) {
    for (const std::string& file : ContentFilesUnder("", ".json")) {
        std::string text, error;
        ASSERT_TRUE(ContentFiles::ReadText(file, text, error)) << error;
        ContentValue::Parse(text, error);
        // An unreadable file ends the test, but a parse error only marks it failed, so one run
        // reports every malformed file.
        EXPECT_TRUE(error.empty()) << file << ": " << error;
    }
}

TEST_F(ShippedContentTest, EverySceneLoadsAndRunsWithoutAProblem) {
    StartGame();
    for (const std::string& file : ContentFilesUnder("scenes", ".json")) {
        // Files below scenes/ are parts that scenes include; the scenes themselves sit at the top.
        const std::filesystem::path path(file);
        // "scenes/a.json" has the parent "scenes" and is loaded; "scenes/parts/b.json" has
        // "scenes/parts" and is passed over.
        if (path.parent_path() != "scenes") continue;
        log.lines.clear();
        ASSERT_NE(SceneLoader::LoadNow(path.stem().string()), nullptr) << file;
        RunFrames(3);
        EXPECT_TRUE(log.Problems().empty()) << file << ": " << log.Problems().front();
    }
}

TEST_F(ShippedContentTest, EveryTemplateAndResourceInstantiatesWithoutAProblem) {
    StartGame();
    for (const char* folder : {"templates", "resources"}) {
        for (const std::string& file : ContentFilesUnder(folder, ".json")) {
            log.lines.clear();
            std::string error;
            const AssetRef<Template> from = Assets::Load<Template>(file, error);
            ASSERT_TRUE(from) << error;
            // Held by Ref, not by plain pointer, because the object may be gone after the next
            // frame and is tested again below.
            Ref<SceneObject> object = Templates::Instantiate(*from);
            ASSERT_TRUE(object) << file;
            RunFrames(1);
            // Some destroy themselves, such as a second systems object.
            if (object) TheWorld().Destroy(*object);
            RunFrames(1);
            EXPECT_TRUE(log.Problems().empty()) << file << ": " << log.Problems().front();
        }
    }
}

}  // namespace
