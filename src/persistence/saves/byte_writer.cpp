/*
 * Numbers wider than a byte are cut up by shifting, not by copying memory, so the host's byte
 * order never reaches the file.
 */
#include "persistence/saves/byte_writer.h"

#include <bit>

// Lowest byte first: 0x01020304 in 4 bytes goes out as 04 03 02 01.
void ByteWriter::WriteLittleEndian(uint64_t value, int byteCount) {
    for (int index = 0; index < byteCount; ++index) _bytes.push_back(static_cast<uint8_t>(value >> (8 * index)));
}

void ByteWriter::WriteInt32(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }

void ByteWriter::WriteInt64(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value), 8); }

void ByteWriter::WriteFloat(float value) { WriteLittleEndian(std::bit_cast<uint32_t>(value), 4); }

void ByteWriter::WriteString(std::string_view text) {
    if (text.size() > INT32_MAX) return Fail("A text is too long for a save file.");
    // Seven bits a byte, lowest group first; the high bit says that another byte follows.
    uint32_t length = static_cast<uint32_t>(text.size());
    // A length of 300 takes two bytes: AC, then 02. An empty text skips the loop and writes a
    // single 0.
    while (length >= 0x80) {
        _bytes.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    _bytes.push_back(static_cast<uint8_t>(length));
    WriteBytes(AsBytes(text));
}

void ByteWriter::Fail(std::string message) {
    if (_failed) return;
    _failed = true;
    _error = std::move(message);
}
