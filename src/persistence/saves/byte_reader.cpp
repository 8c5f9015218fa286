#include "persistence/saves/byte_reader.h"

#include <bit>

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

/// The byte count of the sequence that `lead` starts and the range its second byte must lie in; 0 for
/// a byte that starts no sequence.
struct SequenceStart {
    int length = 0;
    uint8_t low = 0x80, high = 0xBF;
};

SequenceStart StartOf(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};  // No surrogate halves.
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};  // Nothing beyond U+10FFFF.
    return {};
}

/// How many bytes from `at` form a well-formed sequence (all of it), or the length of its broken start.
size_t WellFormedLength(std::string_view text, size_t at, bool& complete) {
    const SequenceStart start = StartOf(static_cast<uint8_t>(text[at]));
    complete = false;
    if (start.length == 0) return 1;
    for (int index = 1; index < start.length; ++index) {
        if (at + index >= text.size()) return index;
        const uint8_t byte = static_cast<uint8_t>(text[at + index]);
        const uint8_t low = index == 1 ? start.low : 0x80, high = index == 1 ? start.high : 0xBF;
        if (byte < low || byte > high) return index;
    }
    complete = true;
    return start.length;
}

}  // namespace

std::string RepairUtf8(std::string_view text, bool& repaired) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (static_cast<uint8_t>(text[at]) < 0x80) {
            out.push_back(text[at++]);
            continue;
        }
        bool complete = false;
        const size_t length = WellFormedLength(text, at, complete);
        if (complete) {
            out.append(text.substr(at, length));
        } else {
            out.append(Replacement);
            repaired = true;
        }
        at += length;
    }
    return out;
}

bool ByteReader::Need(size_t count) {
    if (Remaining() >= count) return true;
    Fail(EndOfData);
    return false;
}

uint64_t ByteReader::ReadLittleEndian(int byteCount) {
    if (!Need(static_cast<size_t>(byteCount))) return 0;
    uint64_t value = 0;
    for (int index = 0; index < byteCount; ++index) value |= uint64_t(_bytes[_position + index]) << (8 * index);
    _position += static_cast<size_t>(byteCount);
    return value;
}

uint8_t ByteReader::ReadUInt8() { return static_cast<uint8_t>(ReadLittleEndian(1)); }

bool ByteReader::ReadBool() {
    const uint8_t byte = ReadUInt8();
    if (byte > 1) NoteRepair();
    return byte != 0;
}

float ByteReader::ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4))); }

std::string ByteReader::ReadString() {
    uint64_t length = 0;
    for (int index = 0;; ++index) {
        if (index == 5) {
            Fail("Invalid string length prefix.");
            return {};
        }
        const uint8_t byte = ReadUInt8();
        if (_failed) return {};
        length |= uint64_t(byte & 0x7F) << (7 * index);
        if ((byte & 0x80) != 0) continue;
        // A prefix longer than it needs to be reads well but is written back in its short form.
        if (index > 0 && byte == 0) NoteRepair();
        break;
    }
    if (length > INT32_MAX) {
        Fail("Invalid string length.");
        return {};
    }
    const Bytes raw = ReadBytes(static_cast<size_t>(length));
    bool repaired = false;
    std::string text = RepairUtf8({reinterpret_cast<const char*>(raw.data()), raw.size()}, repaired);
    if (repaired) NoteRepair();
    return text;
}

Bytes ByteReader::ReadBytes(size_t count) {
    if (!Need(count)) return {};
    Bytes out(_bytes.begin() + static_cast<std::ptrdiff_t>(_position),
              _bytes.begin() + static_cast<std::ptrdiff_t>(_position + count));
    _position += count;
    return out;
}

void ByteReader::Fail(std::string message) {
    if (_failed) return;
    _failed = true;
    _error = std::move(message);
}

Status ByteReader::Outcome() const {
    if (_failed) return Failure{_error};
    return {};
}
