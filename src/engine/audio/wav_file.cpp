/*
 * Turns the bytes of a WAV file into a clip and back. `Decode` walks the chunks with a `Reader`,
 * which checks each length before it hands out bytes. The format chunk must come before the data
 * chunk, the first data chunk ends the walk, and chunks of other kinds are stepped over. `Encode`
 * writes one format chunk and one data chunk, in the order that `Decode` needs.
 */
#include "engine/audio/wav_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace WavFile {
namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;

/// Little-endian reads that never step outside the bytes they were given.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, const std::string& name) : _bytes(bytes), _name(name) {}

    size_t Remaining() const { return _bytes.size() - _offset; }
    size_t Offset() const { return _offset; }
    std::span<const uint8_t> Take(size_t count, std::string_view what) {
        // Compares with what is left instead of adding to the offset, so a huge count cannot wrap
        // around.
        if (count > Remaining()) Fail(fmt::format("{} runs past the end of the file", what));
        const auto part = _bytes.subspan(_offset, count);
        _offset += count;
        return part;
    }
    uint32_t U32(std::string_view what) {
        const auto b = Take(4, what);
        // The top byte is widened before the shift, because 128 or more shifted by 24 does not fit
        // in a signed int.
        return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    std::string_view Tag(std::string_view what) {
        const auto b = Take(4, what);
        return {reinterpret_cast<const char*>(b.data()), 4};
    }
    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("audio clip \"{}\": {}", _name, reason));
    }

private:
    std::span<const uint8_t> _bytes;
    // Held by reference, so the name must outlive the reader.
    const std::string& _name;
    size_t _offset = 0;
};

// Low byte first: 0x44, 0xAC gives 0xAC44, or 44100. There is no bounds check, so the caller makes
// sure that `at + 1` lies inside.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return U16(b, at) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
};

Format ReadFormat(std::span<const uint8_t> chunk, const Reader& reader) {
    if (chunk.size() < 16) reader.Fail("the format chunk is too short");
    uint16_t tag = U16(chunk, 0);
    // The extensible format keeps the real tag in the first two bytes of its sub-format, at offset
    // 24. A chunk too short to hold it keeps the outer tag and is refused below.
    if (tag == FormatExtensible && chunk.size() >= 26) tag = U16(chunk, 24);
    // The rate is capped at 2^30 before the cast, so that a large unsigned value cannot turn
    // negative.
    const Format format{U16(chunk, 2), static_cast<int>(std::min<uint32_t>(U32(chunk, 4), 1u << 30))};
    const uint16_t bits = U16(chunk, 14);
    if (tag != FormatPcm || bits != 16) {
        reader.Fail(fmt::format("format {} with {} bits a sample; only 16-bit PCM plays", tag, bits));
    }
    if (format.channels != 1 && format.channels != 2) {
        reader.Fail(fmt::format("{} channels; only mono and stereo play", format.channels));
    }
    if (format.sampleRate <= 0) reader.Fail("no sample rate");
    return format;
}

std::vector<int16_t> ReadSamples(std::span<const uint8_t> chunk) {
    // An odd last byte is dropped: 7 bytes give 3 samples.
    std::vector<int16_t> samples(chunk.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(U16(chunk, i * 2));
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, const std::string& name) {
    Reader reader(bytes, name);
    // The length test comes first, so a tiny file is reported as not RIFF instead of as running
    // past the end.
    if (reader.Remaining() < 12 || reader.Tag("the header") != "RIFF") reader.Fail("not a RIFF file");
    // Steps over the declared file size, which is not used; the bytes in hand set the limit.
    reader.U32("the header");
    if (reader.Tag("the header") != "WAVE") reader.Fail("not a WAVE file");
    std::optional<Format> format;
    std::optional<std::vector<int16_t>> samples;
    // Fewer than 8 bytes cannot hold a chunk header, so such a tail is ignored.
    while (reader.Remaining() >= 8 && !samples) {
        const std::string_view tag = reader.Tag("a chunk header");
        const uint32_t size = reader.U32("a chunk header");
        const auto chunk = reader.Take(size, fmt::format("the \"{}\" chunk", tag));
        // Chunks start on even offsets: one of 5 bytes takes up 6. A last chunk without its
        // padding byte is accepted.
        if (size % 2 == 1 && reader.Remaining() > 0) reader.Take(1, "chunk padding");
        if (tag == "fmt ") format = ReadFormat(chunk, reader);
        if (tag == "data") {
            if (!format) reader.Fail("the data chunk comes before the format chunk");
            samples = ReadSamples(chunk);
        }
    }
    if (!format) reader.Fail("no format chunk");
    if (!samples) reader.Fail("no data chunk");
    return std::make_shared<AudioClip>(name, std::move(*samples), format->channels, format->sampleRate);
}

std::shared_ptr<AudioClip> Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("audio clip \"{}\": cannot open the file", path));
    // The extra parentheses around the first argument keep this line from being parsed as a
    // function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw std::runtime_error(fmt::format("audio clip \"{}\": cannot read the file", path));
    return Decode(bytes, path);
}

std::vector<uint8_t> Encode(const AudioClip& clip) {
    const auto samples = clip.Samples();
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t channels = static_cast<uint32_t>(clip.Channels());
    const uint32_t rate = static_cast<uint32_t>(clip.SampleRate());
    std::vector<uint8_t> bytes;
    // Writes the lowest `count` bytes, low byte first: 0x0110 in two bytes becomes 0x10, 0x01.
    const auto put = [&bytes](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto tag = [&bytes](std::string_view text) {
        for (char c : text) bytes.push_back(static_cast<uint8_t>(c));
    };
    // The 36 is 4 bytes for "WAVE", 24 for the format chunk with its header and 8 for the data
    // header; 100 samples make 200 data bytes and a size of 236.
    tag("RIFF"), put(36 + dataSize, 4), tag("WAVE");
    tag("fmt "), put(16, 4), put(FormatPcm, 2), put(channels, 2), put(rate, 4);
    // Bytes a second, bytes a frame and bits a sample: stereo at 44100 Hz gives 176400, 4 and 16.
    put(rate * channels * 2, 4), put(channels * 2, 2), put(16, 2);
    tag("data"), put(dataSize, 4);
    for (int16_t sample : samples) put(static_cast<uint16_t>(sample), 2);
    return bytes;
}

}  // namespace WavFile
