// The camp's sound containers as content names them.
#include "engine/audio/audio_clip_container.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/mixer_asset.h"
#include "engine/scene/content_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Loads each sound container in the content folder and checks it against its file name, its clip,
// the groups of the real mixer and a volume above 0 and up to 1.
TEST(SoundAssetsTest, EveryContainerHasItsClipAndAGroupOfTheMixer) {
    // Comes before the first Assets::Load, which needs the audio asset types to be known.
    RegisterAudioAssets();
    const AudioMixer mixer = MixerAsset::Load(ContentFiles::Resolve("audio/mixer.json").string());
    int containers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFiles::Root() / "audio/sounds")) {
        const std::string path = "audio/sounds/" + entry.path().filename().string();
        std::string error;
        const AssetRef<AudioClipContainer> container = Assets::Load<AudioClipContainer>(path, error);
        // Stops the test here, because the checks below dereference the container.
        ASSERT_TRUE(container) << error;
        ++containers;
        EXPECT_EQ(container->Key() + ".json", entry.path().filename().string()) << "keys are unique: the file's name";
        EXPECT_TRUE(container->Clip()) << path;
        EXPECT_TRUE(mixer.FindGroup(container->MixerGroup())) << path << ": " << container->MixerGroup();
        EXPECT_GT(container->Volume(), 0) << path;
        EXPECT_LE(container->Volume(), 1) << path;
    }
    // Without a minimum, an empty folder would pass with no check run.
    EXPECT_GE(containers, 28);
}
}  // namespace
