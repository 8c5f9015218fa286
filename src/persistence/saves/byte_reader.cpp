/*
 * Reads little-endian numbers, flags, strings and raw bytes from a buffer, moving one shared
 * position forward. A read that lacks bytes records a failure and returns zero or an empty value,
 * so callers must consult Outcome before they rely on what they read.
 */
#include "persistence/saves/byte_reader.h"

#include "engine/core/utf8.h"

#include <bit>

bool ByteReader::Need(size_t count) {
    if (Remaining() >= count) return true;
    Fail(EndOfData);
    return false;
}

// Bytes 34 12 (hex) give 0x1234. Each byte is widened to 64 bits before the shift, which allows up
// to eight bytes.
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
    // Any non-zero byte reads as true, but 2 or more is noted as a repair.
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
        // A failed read returns 0, which would otherwise pass for the end of the prefix.
        if (_failed) return {};
        // Seven bits per byte, lowest first: AC 02 (hex) gives 44 + 256 = 300.
        length |= uint64_t(byte & 0x7F) << (7 * index);
        if ((byte & 0x80) != 0) continue;
        // A prefix longer than it needs to be reads well but is written back in its short form.
        if (index > 0 && byte == 0) NoteRepair();
        break;
    }
    // Five groups can hold 35 bits, more than the accepted range.
    if (length > INT32_MAX) {
        Fail("Invalid string length.");
        return {};
    }
    const Bytes raw = ReadBytes(static_cast<size_t>(length));
    bool repaired = false;
    std::string text = Utf8::Repair({reinterpret_cast<const char*>(raw.data()), raw.size()}, repaired);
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
    // The first failure is kept; later ones do not replace its message.
    if (_failed) return;
    _failed = true;
    _error = std::move(message);
}

Status ByteReader::Outcome() const {
    if (_failed) return Failure{_error};
    return {};
}
