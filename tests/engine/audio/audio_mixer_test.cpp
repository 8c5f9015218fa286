/*
 * Checks the mixer's arithmetic without a device: group gains, exposed parameters, snapshot
 * blends, volume conversion and the distance, filter and Doppler formulas. A small mixer built in
 * code gives round numbers to trace, while the game's own file is loaded to check its parameter
 * names and snapshots. Blends move on when `Update` is called, so tests step time by hand and read
 * the values between steps. Broken mixer descriptions are parsed from strings and must fail with a
 * message that tells where.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_math.h"
#include "engine/audio/audio_mixer_volumes.h"
#include "engine/audio/mixer_asset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::HasSubstr;

namespace {
AudioMixer GameMixer() { return MixerAsset::Load(MARVOLK_CONTENT_DIR "/audio/mixer.json"); }

/// A master, a child at -6 dB with a grandchild, and a snapshot that muffles the child.
AudioMixer SmallMixer() {
    AudioMixer mixer;
    const MixerGroupId ambient = mixer.AddGroup("Ambient", {}, -6);
    mixer.AddGroup("Wind", ambient);
    mixer.Expose("AmbientVolume", ambient, MixerProperty::Volume);
    // From -6 dB and an open filter this goes 20 dB down, so half a blend lands on a round -16.
    mixer.AddSnapshot("Indoor", {{ambient, MixerProperty::Volume, -26}, {ambient, MixerProperty::Cutoff, 800}});
    // Names no values, so moving to it leads every property back to the group's own setting.
    mixer.AddSnapshot("Outdoor", {});
    return mixer;
}
}  // namespace

TEST(AudioMixerTest, GameMixerExposesTheSixVolumes) {
    const AudioMixer mixer = GameMixer();
    for (std::string_view name :
         {AudioMixerVolumes::MasterParam, AudioMixerVolumes::MusicParam, AudioMixerVolumes::SfxParam,
          AudioMixerVolumes::AmbientParam, AudioMixerVolumes::MysteryParam, AudioMixerVolumes::VoiceParam}) {
        // `GetFloat` returns an optional: a name that is not exposed fails here just as a volume
        // other than 0 dB does.
        EXPECT_EQ(mixer.GetFloat(name), 0.0f) << name;
    }
    EXPECT_TRUE(mixer.HasSnapshot("Indoor") && mixer.HasSnapshot("Outdoor"));
    EXPECT_EQ(mixer.CurrentSnapshot(), "Indoor");
}

TEST(AudioMixerTest, GroupGainCarriesEveryGroupAbove) {
    AudioMixer mixer = SmallMixer();
    const MixerGroupId wind = *mixer.FindGroup("Wind");
    // Wind adds nothing of its own, so its gain is Ambient's: 10^(-6/20) = 0.501.
    EXPECT_NEAR(mixer.Gain(wind), 0.501f, 1e-3f);
    mixer.SetFloat("AmbientVolume", -80);
    // Exactly zero, where the plain formula would leave 10^(-80/20) = 0.0001: -80 dB counts as
    // silence.
    EXPECT_EQ(mixer.Gain(wind), 0);
    mixer.ClearFloat("AmbientVolume");
    EXPECT_NEAR(mixer.Gain(wind), 0.501f, 1e-3f);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    EXPECT_EQ(mixer.GetFloat("NoSuchVolume"), std::nullopt);
}

TEST(AudioMixerTest, SnapshotBlendsFromWhereItStandsAndHeldParametersStay) {
    AudioMixer mixer = SmallMixer();
    const MixerGroupId ambient = *mixer.FindGroup("Ambient");
    ASSERT_TRUE(mixer.TransitionTo("Indoor", 2));
    mixer.Update(1);
    // Halfway from -6 to -26 dB.
    EXPECT_NEAR(mixer.Value(ambient, MixerProperty::Volume), -16, 1e-4f);
    // The cutoff blends by ratio, not by difference: halfway between 22000 and 800 Hz is about
    // 4195, not 11400.
    EXPECT_NEAR(mixer.Value(ambient, MixerProperty::Cutoff), std::sqrt(22000.0f * 800), 1);
    // Interrupts the first blend at -16, which becomes the new starting point; half of the way
    // back to -6 is -11.
    mixer.TransitionTo("Outdoor", 1);
    mixer.Update(0.5f);
    EXPECT_NEAR(mixer.Value(ambient, MixerProperty::Volume), -11, 1e-4f);
    // Far past the end of the blend, which must stop on the target and not run beyond it.
    mixer.Update(5);
    EXPECT_EQ(mixer.Value(ambient, MixerProperty::Volume), -6);
    EXPECT_EQ(mixer.GainHf(ambient), AudioMath::CutoffToGainHf(22000));

    // A value set by hand holds against the snapshot. The cutoff was not set, so it still goes to
    // 800, and at once, since a transition of zero seconds needs no `Update`.
    mixer.SetFloat("AmbientVolume", -3);
    mixer.TransitionTo("Indoor", 0);
    EXPECT_EQ(mixer.GetFloat("AmbientVolume"), -3);
    EXPECT_NEAR(mixer.GainHf(ambient), AudioMath::CutoffToGainHf(800), 1e-6f);
    EXPECT_FALSE(mixer.TransitionTo("Attic", 1));
    EXPECT_EQ(mixer.CurrentSnapshot(), "Indoor");
}

TEST(AudioMixerTest, LinearVolumesConvertToDecibelsAndBack) {
    struct Case {
        float linear, decibels;
    };
    // Input is held between 0.0001 and 1, so 3 gives 0 dB and 0 gives -80 instead of minus
    // infinity. Just above the floor the formula applies: 20·log10(0.00011) = -79.172.
    for (const Case& c :
         {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.0001f, -80}, Case{0.00011f, -79.172f}, Case{3, 0}, Case{0, -80}}) {
        EXPECT_NEAR(AudioMixerVolumes::LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
    }
    // The way back is limited too: +6 dB gives 1, and -120 gives 0.
    for (const Case& c : {Case{0, -80}, Case{0.5f, -6.0206f}, Case{1, 6}, Case{0, -120}}) {
        EXPECT_NEAR(AudioMixerVolumes::DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
    }
    AudioMixer mixer = GameMixer();
    for (auto parameter : {AudioMixerVolumes::MusicParam, AudioMixerVolumes::MysteryParam}) {
        AudioMixerVolumes::Set(&mixer, parameter, 0.35f);
        EXPECT_NEAR(*mixer.GetFloat(parameter), -9.118f, 1e-3f);
        EXPECT_NEAR(AudioMixerVolumes::Get(&mixer, parameter, 1), 0.35f, 1e-5f);
    }
    // Without a mixer `Set` does nothing and `Get` returns the fallback, as it does for a name the
    // mixer does not expose.
    AudioMixerVolumes::Set(nullptr, AudioMixerVolumes::MusicParam, 1);
    EXPECT_EQ(AudioMixerVolumes::Get(nullptr, AudioMixerVolumes::MusicParam, 0.7f), 0.7f);
    EXPECT_EQ(AudioMixerVolumes::Get(&mixer, "Unexposed", 0.7f), 0.7f);
}

TEST(AudioMixerTest, MalformedMixerFileNamesTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"group": {}})", "unknown field \"group\""},
        {R"({"groups": {"name": "Main"}})", "named \"Master\""},
        {R"({"groups": {"children": [{"name": "A"}, {"name": "A"}]}})", "group \"A\": a second group"},
        {R"({"groups": {"children": [{"name": "A", "volume": "loud"}]}})", "group \"A\" \"volume\": expected a number"},
        {R"({"exposed": [{"name": "V", "group": "Nowhere", "property": "volume"}]})", "no group is named \"Nowhere\""},
        {R"({"exposed": [{"name": "V", "group": "Master", "property": "pan"}]})", "unknown property \"pan\""},
        {R"({"snapshots": [{"name": "S", "groups": {"Master": {"reverb": 1}}}]})", "unknown field \"reverb\""},
        {R"({"snapshots": [{"name": "S"}], "startSnapshot": "T"})", "no snapshot is named \"T\""},
    };
    for (const Case& c : cases) {
        try {
            // The name is just a label for messages; the text comes from the table, so no such
            // file need exist.
            MixerAsset::Parse(c.text, "audio/broken.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("audio/broken.json"));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(AudioMathTest, DistanceLowPassAndDopplerFollowTheirRules) {
    EXPECT_EQ(AudioMath::Attenuation(Rolloff::Logarithmic, 0.5f, 1, 50), 1);
    // Beyond the maximum distance the logarithmic curve stays at its value there, 2/50 = 0.04,
    // whereas the linear one reaches zero.
    EXPECT_EQ(AudioMath::Attenuation(Rolloff::Logarithmic, 200, 2, 50), 2.0f / 50);
    EXPECT_EQ(AudioMath::Attenuation(Rolloff::Linear, 60, 1, 50), 0);
    EXPECT_NEAR(AudioMath::CutoffToGainHf(5000), 0.7071f, 1e-4f);
    EXPECT_GT(AudioMath::CutoffToGainHf(20000), 0.998f);
    EXPECT_EQ(AudioMath::CutoffToGainHf(22000), 1);
    const Vec3 towards{0, 0, -1};
    // The first velocity runs along `towards` and closes the gap, raising the pitch; the second
    // opens it. At 20 m/s against sound's roughly 343 the shift is about 6%, and a Doppler level
    // of 0 turns it off.
    EXPECT_GT(AudioMath::DopplerPitch(towards, {0, 0, -20}, {}, 1), 1.05f);
    EXPECT_LT(AudioMath::DopplerPitch(towards, {}, {0, 0, -20}, 1), 0.95f);
    EXPECT_EQ(AudioMath::DopplerPitch(towards, {0, 0, -20}, {}, 0), 1);
}
