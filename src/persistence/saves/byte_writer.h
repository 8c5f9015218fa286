// Puts the values of a save file into bytes: little-endian numbers with nothing between them, and
// strings as a LEB128 byte count followed by their UTF-8 bytes. A writer that meets a value the format
// cannot hold keeps the first such failure and the caller reports it.
#pragma once

#include "engine/core/file_system.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ByteWriter {
public:
    void WriteUInt8(uint8_t value) { _bytes.push_back(value); }
    void WriteInt8(int8_t value) { _bytes.push_back(static_cast<uint8_t>(value)); }
    /// 1 for true, 0 for false.
    void WriteBool(bool value) { _bytes.push_back(value ? 1 : 0); }
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

    /// Keeps the first failure; the bytes written are then worthless.
    void Fail(std::string message);
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }

    const Bytes& Data() const { return _bytes; }
    Bytes Take() { return std::move(_bytes); }

private:
    void WriteLittleEndian(uint64_t value, int byteCount);

    Bytes _bytes;
    std::string _error;
    bool _failed = false;
};
