/*
 * Stores a carved field as one byte per voxel, the number of quantised steps it rose above the
 * original, and packs those bytes with zlib. `Encode` makes the bytes and `EnsureDeflated`
 * compresses them; `Inflate` and `Decode` go the other way. Decoding needs the same original field
 * and band as encoding, since the bytes hold only differences.
 */
#include "carving/carve_snapshot.h"

#include <zlib.h>

#include <stdexcept>

namespace {

constexpr size_t InflateChunk = 8192;

// Succeeds only if the stream fills `into` exactly, ends there and leaves no input over.
bool InflateInto(z_stream& stream, std::span<uint8_t> into) {
    size_t filled = 0;
    int status = Z_OK;
    while (filled < into.size()) {
        const size_t want = std::min(InflateChunk, into.size() - filled);
        stream.next_out = into.data() + filled;
        stream.avail_out = uInt(want);
        status = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = want - stream.avail_out;
        if (status != Z_OK && status != Z_STREAM_END) return false;
        // Without progress the loop would never end, as with input that is cut short.
        if (produced == 0) return false;
        filled += produced;
        if (status == Z_STREAM_END) break;
    }
    if (filled < into.size()) return false;
    // The output can be full before zlib has read the end marker. One spare byte lets it finish;
    // if that byte gets used, the data is too long.
    if (status != Z_STREAM_END) {
        uint8_t extra = 0;
        stream.next_out = &extra;
        stream.avail_out = 1;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_STREAM_END || stream.avail_out == 0) return false;
    }
    return stream.avail_in == 0;
}

}  // namespace

int CarveSnapshot::VoxelCount() const {
    if (Dims.x <= 0 || Dims.y <= 0 || Dims.z <= 0) return 0;
    // Tested by division before multiplying, and the first test keeps the product in the second in
    // range. For 2000 cubed, INT32_MAX / 2000 is 1073741, less than 4000000, so the count is 0.
    if (INT32_MAX / Dims.y < Dims.x || INT32_MAX / Dims.z < Dims.x * Dims.y) return 0;
    return Dims.x * Dims.y * Dims.z;
}

bool CarveSnapshot::IsValid() const {
    return VoxelCount() > 0 && VoxelSize > 0 && BandClamp > 0 && (!Raw.empty() || !Deflated.empty());
}

// Does nothing once compressed data exists, so a later change to `Raw` would not reach it.
void CarveSnapshot::EnsureDeflated() {
    if (!Deflated.empty()) return;
    if (Raw.empty() || int64_t(Raw.size()) != VoxelCount() || !IsValid())
        throw std::runtime_error("Carve data size does not match its grid.");
    z_stream stream{};
    // Negative window bits mean raw deflate without header or checksum; `Inflate` must pass the
    // same value.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("The carve compressor could not start.");
    // `deflateBound` gives the worst-case size, so one `deflate` call with Z_FINISH is enough.
    std::vector<uint8_t> out(deflateBound(&stream, uLong(Raw.size())));
    stream.next_in = Raw.data();
    stream.avail_in = uInt(Raw.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("The carve compressor did not finish.");
    Deflated = std::move(out);
}

bool CarveSnapshot::Inflate(std::span<const uint8_t> deflated, std::span<uint8_t> into) {
    if (deflated.empty() || into.empty()) return false;
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(deflated.data());
    stream.avail_in = uInt(deflated.size());
    const bool complete = InflateInto(stream, into);
    inflateEnd(&stream);
    return complete;
}

int CarveSnapshot::Quantise(float value, float band) { return Carve::RoundToInt(float(QuantSteps) / band * value); }

float CarveSnapshot::RestoreValue(uint8_t byte, float original, float band) {
    // Byte 0 gives back the exact original, not its quantised value, so uncut voxels lose nothing.
    if (byte == 0) return original;
    return Carve::Clamp(band / float(QuantSteps) * float(Quantise(original, band) + byte), -band, band);
}

uint8_t CarveSnapshot::ExportByte(float current, float original, float band) {
    // A voxel going from step -40 to step -10 gives 30, and restoring adds 30 to -40 again. Falls
    // are stored as 0 and rises above 255 steps as 255.
    int byte = std::clamp(Quantise(current, band) - Quantise(original, band), 0, 255);
    // Rounding may carry a voxel across zero; step the byte until it restores on the carved side.
    const bool solid = current < 0;
    if (solid) {
        while (byte > 0 && !(RestoreValue(uint8_t(byte), original, band) < 0)) --byte;
    } else {
        while (byte < 255 && RestoreValue(uint8_t(byte), original, band) < 0) ++byte;
    }
    return uint8_t(byte);
}

std::vector<uint8_t> CarveSnapshot::Encode(const SdfField& current, const SdfField& original) {
    std::vector<uint8_t> bytes(current.Values.size());
    const float band = current.BandClamp;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] =
            current.Values[i] == original.Values[i] ? 0 : ExportByte(current.Values[i], original.Values[i], band);
    return bytes;
}

// Every value is rebuilt from `original`, so what `current` held before does not matter, but its
// band must already be set. Voxels beyond the end of `bytes` are left as they are.
void CarveSnapshot::Decode(std::span<const uint8_t> bytes, const SdfField& original, SdfField& current) {
    const float band = current.BandClamp;
    for (size_t i = 0; i < bytes.size() && i < current.Values.size(); ++i)
        current.Values[i] = RestoreValue(bytes[i], original.Values[i], band);
}
