// The six slot files of the player's saves: slot 0 is the autosave slot, slots 1 to 5 are the manual
// ones, all in the "saves" folder of the data folder. Also the single file of earlier versions, which
// moves into the autosave slot the first time a slot is asked about while that slot is empty.
#pragma once

#include "engine/core/file_system.h"
#include "persistence/saves/save_snapshot.h"
#include "persistence/saves/save_time.h"

#include <cstdint>
#include <string>
#include <string_view>

/// What the slot list shows of one slot. Fields after `exists` are empty unless `readable`.
struct SaveSlotInfo {
    int32_t slot = 0;
    bool exists = false;
    bool readable = false;  ///< The header was read; only version 43 can also be restored.
    SaveTime::UtcTime savedAtUtc{};
    int64_t utcTicks = 0;  ///< The header's own date-time word.
    bool hasSummary = false;
    SaveSummary summary;
};

class SaveSlots {
public:
    using Path = FileSystem::Path;

    static constexpr int32_t Auto = 0;
    static constexpr int32_t ManualCount = 5;
    static constexpr int32_t Count = 6;
    static constexpr int32_t MaxNameLength = 24;  ///< UTF-16 units, as other programs count them.

    /// The slots of the data folder `dataFolder`.
    SaveSlots(FileSystem& files, Path dataFolder);

    Path Folder() const { return _dataFolder / "saves"; }
    Path LegacyPath() const { return _dataFolder / "save_v1.bin"; }
    static bool IsValid(int32_t slot) { return slot >= 0 && slot < Count; }
    /// "autosave.sav" for slot 0, "slot_{n}.sav" for any other number, checked or not.
    static std::string SlotFileName(int32_t slot);
    Path PathFor(int32_t slot) const;

    /// False outside 0 to 5. A file that cannot even be looked for counts as there, so that nothing
    /// is ever written over it.
    bool Exists(int32_t slot);
    SaveSlotInfo Read(int32_t slot);
    /// The first slot from 0 to 5 without a file, where a new shift's save goes; -1 when all six are
    /// taken, and then the save is refused: no file that is there is ever written over to make room.
    int32_t FirstEmpty();
    /// The slot with the newest readable save, the lower one on equal times; -1 when there is none.
    int32_t MostRecent();
    /// Stores `name` (see `TrimName`) in the slot's version-43 file; false when that cannot be done.
    bool Rename(int32_t slot, std::string_view name);
    /// Nothing outside 0 to 5.
    void Delete(int32_t slot);
    /// Slots 0 to 5, then the legacy file.
    void DeleteAll();
    /// Moves the legacy file into the autosave slot when that slot is empty.
    void AdoptLegacySave();
    /// Deletes the temporary files that commits cut short by a crash left beside the slot files; for
    /// the start of a run, before any save is written.
    void RemoveLeftovers();
    /// Whether `name` is one of those temporary files.
    static bool IsLeftover(std::string_view name);

    /// White space trimmed at both ends, then at most `MaxNameLength` UTF-16 units of whole characters.
    static std::string TrimName(std::string_view name);

private:
    bool FileExists(const Path& file);
    void TryDelete(const Path& file);

    FileSystem& _files;
    Path _dataFolder;
};
