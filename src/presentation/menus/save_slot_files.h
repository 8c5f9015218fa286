// The menus' view of the player's real slot files in the data folder.
#pragma once

#include "presentation/menus/save_slot_source.h"

class SaveSlotFiles : public ISaveSlotSource {
public:
    /// The one the game sets as the menus' source when nothing else is set.
    static SaveSlotFiles& Shared();

    int32_t MostRecent() override;
    bool Exists(int32_t slot) override;
    MenuSlotInfo Read(int32_t slot) override;
};
