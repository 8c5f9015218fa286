/*
 * Encodes one small stereo clip, damages the bytes at known places, and checks that decoding
 * either gives the clip back or throws a std::runtime_error with a useful message. The encoded
 * clip starts with a 44-byte header, and the byte positions written as numbers below depend on
 * that layout. The last test reaches the decoder through the asset registry instead, so it
 * registers the audio assets first and calls Assets::Clear before and after.
 */
#include "engine/audio/wav_file.h"
#include "engine/audio/audio_components.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/assets.h"
#include "support/temp_content.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

using ::testing::HasSubstr;

namespace {
// Six interleaved samples over two channels make three frames; -32768 and 32767 are both ends of
// int16_t.
AudioClip Stereo() { return AudioClip("stereo", {1, -2, 300, -32768, 32767, 0}, 2, 22050); }

// Works on its own copy, so the caller's good bytes can be reused for the next case. A position
// past the end throws std::out_of_range, which the std::runtime_error handlers here do not catch.
std::vector<uint8_t> WithByte(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

// An accepted file gives an empty string, which then fails the caller's substring checks.
std::string DecodeError(const std::vector<uint8_t>& bytes) {
    try {
        WavFile::Decode(bytes, "sounds/broken.wav");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}
}  // namespace

TEST(WavFileTest, WrittenClipReadsBackUnchanged) {
    const ClipPtr back = WavFile::Decode(WavFile::Encode(Stereo()), "back");
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->SampleRate(), 22050);
    EXPECT_EQ(back->FrameCount(), 3u);
    const std::vector<int16_t> expected{1, -2, 300, -32768, 32767, 0};
    EXPECT_TRUE(std::ranges::equal(back->Samples(), expected));
}

TEST(WavFileTest, ChunksBeforeTheDataAreSkippedWithTheirPadding) {
    std::vector<uint8_t> bytes = WavFile::Encode(Stereo());
    // The chunk declares 3 bytes but fills 8 + 3 + 1 = 12, because RIFF pads odd chunks to an even
    // length. Without skipping the pad, the next chunk would be looked for one byte early.
    const std::vector<uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 36 is where the 12-byte RIFF header and the 24-byte format chunk end, just before the
    // data chunk.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    EXPECT_EQ(WavFile::Decode(bytes, "listed")->FrameCount(), 3u);
}

TEST(WavFileTest, MalformedFilesAreRefusedWithTheirNameAndReason) {
    const std::vector<uint8_t> good = WavFile::Encode(Stereo());
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Each case changes one header field: 8 is the form type, 12 the first chunk's name, 16 its
    // size, 20 the format tag, 22 the channels, 24 the sample rate, 34 the bits per sample and 43
    // the top byte of the data size. Clearing three bytes is enough for the rate, since 22050 fits
    // in the lower two.
    const Case cases[] = {
        {{}, "not a RIFF file"},
        {WithByte(good, 8, 'X'), "not a WAVE file"},
        {WithByte(good, 20, 3), "only 16-bit PCM"},
        {WithByte(good, 34, 8), "only 16-bit PCM"},
        {WithByte(good, 22, 3), "only mono and stereo"},
        {WithByte(WithByte(WithByte(good, 24, 0), 25, 0), 26, 0), "no sample rate"},
        {WithByte(good, 43, 0x7F), "runs past the end"},
        {WithByte(good, 16, 8), "too short"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 36), "no data chunk"},
        {WithByte(good, 12, 'x'), "before the format chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const std::string error = DecodeError(c.bytes);
        EXPECT_THAT(error, HasSubstr("sounds/broken.wav"));
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

TEST(WavFileTest, EveryCutOrFlippedByteEitherDecodesOrIsRefused) {
    const std::vector<uint8_t> good = WavFile::Encode(Stereo());
    for (size_t size = 0; size < good.size(); ++size) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(WavFile::Decode(cut, "cut"), std::runtime_error) << size;
    }
    // Nothing is asserted about the result, as some changes still leave a readable file. The test
    // fails if another kind of exception escapes or the decoder crashes.
    for (size_t at = 0; at < 44; ++at) {
        for (uint8_t value : {0x00, 0x01, 0x7F, 0xFF}) {
            try {
                WavFile::Decode(WithByte(good, at, value), "flipped");
            } catch (const std::runtime_error&) {
            }
        }
    }
}

TEST(WavFileTest, ContentNamesAClipByPathReadOnceAndAMissingOneByItsPath) {
    const TempContent content;
    const std::vector<uint8_t> bytes = WavFile::Encode(Stereo());
    content.Write("sounds/knock.wav", std::string(bytes.begin(), bytes.end()));
    RegisterAudioAssets();
    Assets::Clear();

    std::string error;
    const AssetRef<AudioClip> first = Assets::Load<AudioClip>("sounds/knock.wav", error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->FrameCount(), 3u);
    EXPECT_EQ(Assets::Load<AudioClip>("sounds/knock.wav", error).Id(), first.Id());
    for (const char* path : {"sounds/missing.wav", "../sounds/knock.wav"}) {
        // Cleared so that the message of the previous path cannot satisfy this check.
        error.clear();
        EXPECT_FALSE(Assets::Load<AudioClip>(path, error));
        EXPECT_THAT(error, HasSubstr(path));
    }
    Assets::Clear();
}
