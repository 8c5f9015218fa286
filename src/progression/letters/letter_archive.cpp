/*
 * Keeps the letter records in one static list shared by all callers and finds them by a linear
 * search on the id. Setters ignore an unknown id, so a letter has to be added before its state can
 * change. Events are raised only after the list has changed, so handlers already see the new
 * records.
 */
#include "progression/letters/letter_archive.h"

#include <algorithm>

// The pointer leads into the vector, so use it at once: an add, removal, import or clear can leave
// it dangling.
LetterRecord* LetterArchive::FindRecord(std::string_view id) {
    for (LetterRecord& record : s_records) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

// Also true when there are no records, because all_of holds for an empty range.
bool LetterArchive::AllRead() {
    return std::all_of(s_records.begin(), s_records.end(),
                       [](const LetterRecord& record) { return record.state == LetterState::Read; });
}

bool LetterArchive::IsDelivered(std::string_view id) { return FindRecord(id) != nullptr; }

bool LetterArchive::IsRead(std::string_view id) {
    const LetterRecord* record = FindRecord(id);
    return record && record->state == LetterState::Read;
}

bool LetterArchive::TryGet(std::string_view id, LetterRecord& record) {
    const LetterRecord* found = FindRecord(id);
    record = found ? *found : LetterRecord{};
    return found != nullptr;
}

bool LetterArchive::Add(std::string_view id) {
    if (id.empty() || FindRecord(id)) return false;
    s_records.push_back({std::string(id), LetterState::Queued, LetterQuality::Clean, {}});
    return true;
}

void LetterArchive::SetState(std::string_view id, LetterState state) {
    if (LetterRecord* record = FindRecord(id)) record->state = state;
}

void LetterArchive::SetCut(std::string_view id, const LetterCutState& cut) {
    if (LetterRecord* record = FindRecord(id)) record->cut = cut;
}

bool LetterArchive::Remove(std::string_view id) {
    const auto found =
        std::find_if(s_records.begin(), s_records.end(), [&](const LetterRecord& record) { return record.id == id; });
    if (found == s_records.end()) return false;
    s_records.erase(found);
    return true;
}

void LetterArchive::MarkRead(const LetterDefinition* letter, LetterQuality quality) {
    if (!letter) return;
    LetterRecord* record = FindRecord(letter->id);
    if (!record) return;
    // Taken before the state is overwritten. Reading a letter again still replaces its quality,
    // but raises nothing.
    const bool wasRead = record->state == LetterState::Read;
    record->state = LetterState::Read;
    record->quality = quality;
    if (!wasRead) s_letterRead.Raise(*letter, quality);
}

void LetterArchive::Export(std::vector<LetterRecord>& into) { into = s_records; }

void LetterArchive::Import(const std::vector<LetterRecord>& saved) {
    s_records = saved;
    s_imported.Raise();
}

void LetterArchive::Clear() { s_records.clear(); }
