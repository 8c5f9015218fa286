// The shift's memory of its letters: which were delivered and how far each has got. It lives outside any
// scene for the whole run; a fresh shift clears it and a restore replaces it.
#pragma once

#include "engine/core/event.h"
#include "progression/letters/letter_definition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class LetterState : uint8_t { Queued = 0, OnDesk = 1, Read = 2 };
enum class LetterQuality : uint8_t { Clean = 0, Rough = 1, Torn = 2 };

/// How an envelope was cut open. Nothing cuts envelopes yet, so every letter carries zeros.
struct LetterCutState {
    float progress = 0;
    int32_t direction = 0;  ///< Only its lowest 8 bits are stored.
    float deviation = 0;
    float pressedTime = 0;  ///< Seconds.
    friend bool operator==(const LetterCutState&, const LetterCutState&) = default;
};

struct LetterRecord {
    std::string id;
    LetterState state = LetterState::Queued;
    LetterQuality quality = LetterQuality::Clean;
    LetterCutState cut;
    friend bool operator==(const LetterRecord&, const LetterRecord&) = default;
};

/// Records in the order they were added; lookups take the first with the id.
class LetterArchive {
public:
    static const std::vector<LetterRecord>& Records() { return s_records; }
    static bool AllRead();
    static bool IsDelivered(std::string_view id);
    static bool IsRead(std::string_view id);
    /// False, and an all-zero record, when there is none with the id.
    static bool TryGet(std::string_view id, LetterRecord& record);
    /// Appends a queued record; false for an empty id or one already present.
    static bool Add(std::string_view id);
    static void SetState(std::string_view id, LetterState state);
    static void SetCut(std::string_view id, const LetterCutState& cut);
    static bool Remove(std::string_view id);
    /// Sets the letter read with `quality`; the first time, raises `LetterRead` after the record changed.
    static void MarkRead(const LetterDefinition* letter, LetterQuality quality);
    static void Export(std::vector<LetterRecord>& into);
    /// Replaces every record by the saved ones, as they are, and raises `Imported`.
    static void Import(const std::vector<LetterRecord>& saved);
    static void Clear();

    static Event<const LetterDefinition&, LetterQuality>& LetterRead() { return s_letterRead; }
    /// Raised after a restore replaced the records, so that what lies on the desks can follow them.
    static Event<>& Imported() { return s_imported; }

private:
    static LetterRecord* FindRecord(std::string_view id);

    static inline std::vector<LetterRecord> s_records;
    static inline Event<const LetterDefinition&, LetterQuality> s_letterRead;
    static inline Event<> s_imported;
};
