// The synthesised clips as the build leaves them: in bounds, loops that run on without a click, and
// one-shots that start and stop at rest.
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {
const std::vector<std::string> Loops = {"wind_outdoor", "wind_indoor", "stove", "lamp_hum", "water"};

std::shared_ptr<AudioClip> Generated(const std::string& name) {
    return WavFile::Read(std::string(MARVOLK_GENERATED_DIR) + "/audio/" + name + ".wav");
}

/// Sample to sample changes of a clip, as fractions of full scale, the wrap included when `loop`.
std::vector<float> Steps(const AudioClip& clip, bool loop) {
    const auto samples = clip.Samples();
    std::vector<float> steps;
    for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]) / 32768.0f);
    if (loop) steps.push_back(std::abs(samples.front() - samples.back()) / 32768.0f);
    return steps;
}

TEST(CampClipsTest, EveryClipPeaksUnderMinusOneDecibelAndLoopsWrapLikeAnyOtherSample) {
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MARVOLK_GENERATED_DIR) + "/audio")) {
        const std::string name = entry.path().stem().string();
        const auto clip = Generated(name);
        ++clips;
        const auto samples = clip->Samples();
        const int peak = std::ranges::max(samples, {}, [](int16_t s) { return std::abs(s); });
        EXPECT_LT(std::abs(peak) / 32768.0, std::pow(10.0, -1.0 / 20)) << name;
        const bool loop = std::ranges::find(Loops, name) != Loops.end();
        std::vector<float> steps = Steps(*clip, loop);
        const float wrap =
            loop ? steps.back() : std::max(std::abs(samples.front()), std::abs(samples.back())) / 32768.0f;
        std::ranges::sort(steps);
        // A click is a change far beyond what the sound does anywhere else.
        EXPECT_LE(wrap, std::max(1.5f * steps[steps.size() * 99 / 100], 0.002f))
            << name << (loop ? " wraps" : " ends") << " with a click";
    }
    EXPECT_GE(clips, 28);
}

TEST(CampClipsTest, OneShotsComeInVariantsThatDiffer) {
    for (const char* family : {"creak", "step_boards", "step_concrete", "step_snow", "potato_knock"}) {
        std::vector<std::vector<int16_t>> variants;
        for (int i = 1; i <= 4; ++i) {
            const auto clip = Generated(std::string(family) + "_" + std::to_string(i));
            variants.emplace_back(clip->Samples().begin(), clip->Samples().end());
        }
        for (size_t i = 1; i < variants.size(); ++i) EXPECT_NE(variants[i], variants[0]) << family << " " << i + 1;
    }
}
}  // namespace
