// Takes the values of a save file back out of its bytes, the mirror of `ByteWriter`. The first failure
// (the data ends early, a length is impossible) is kept; from then on every read gives zero and nothing
// is left to read, so a damaged file costs no more than its own length.
#pragma once

#include "engine/core/file_system.h"
#include "engine/core/result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class ByteReader {
public:
    static constexpr const char* EndOfData = "Unexpected end of save data.";

    explicit ByteReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    uint8_t ReadUInt8();
    int8_t ReadInt8() { return static_cast<int8_t>(ReadUInt8()); }
    /// Any byte but 0 is true; one that is neither 0 nor 1 is a repair.
    bool ReadBool();
    int32_t ReadInt32() { return static_cast<int32_t>(ReadLittleEndian(4)); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadLittleEndian(8)); }
    float ReadFloat();
    /// Ill-formed UTF-8 comes back with each broken sequence replaced by U+FFFD, as a repair.
    std::string ReadString();
    /// `count` bytes, allocated only once they are known to be there.
    Bytes ReadBytes(size_t count);

    size_t Position() const { return _position; }
    /// Bytes not yet read; none once a read has failed.
    size_t Remaining() const { return _failed ? 0 : _bytes.size() - _position; }

    /// Keeps the first failure.
    void Fail(std::string message);
    bool Failed() const { return _failed; }
    Status Outcome() const;

    /// Notes that a value was read as something other than its bytes say (a broken text, a time that
    /// is not a number, a flag byte of 2, a length prefix in more bytes than it needs), so that the
    /// bytes written back from it will differ.
    void NoteRepair() { _repaired = true; }
    bool Repaired() const { return _repaired; }

private:
    uint64_t ReadLittleEndian(int byteCount);
    bool Need(size_t count);

    std::span<const uint8_t> _bytes;
    size_t _position = 0;
    std::string _error;
    bool _failed = false, _repaired = false;
};
