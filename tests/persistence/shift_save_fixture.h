// A shift played headless with its save manager: started fresh or resumed from a slot, given a state
// worth saving, and reloaded into a slot the way the pause menu does it.
#pragma once

#include "frame/game_session.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_manager.h"
#include "support/game_fixture.h"

class ShiftSaveTest : public GameTest {
protected:
    ~ShiftSaveTest() override;

    /// Starts the gameplay scene as the main menu leaves it: fresh on `difficulty`, or resuming `slot`.
    void StartFresh(Difficulty difficulty = Difficulty::Normal);
    void StartResume(int32_t slot);
    SaveManager& Manager();
    /// Reloads the scene into `slot` behind the loading cover; false when the new shift is not ready.
    bool Reload(int32_t slot);
    /// Reloads the scene behind the cover with the pending-shift flags as they stand.
    bool ReloadCovered();

    /// Money, counters, upgrades, a quest's progress, a read letter, potatoes taken out of the pile and
    /// some put back elsewhere, and the player standing somewhere new.
    void PlayAShift();
    /// The file of `slot`, read whole.
    Result<SaveSnapshot> ReadSlot(int32_t slot);
    /// The file of `slot` as bytes, empty when there is none.
    std::string SlotBytes(int32_t slot);
    /// Runs until a manager other than `old` has a playable shift.
    bool WaitForNewShift(const Ref<SaveManager>& old);
    /// A file of the small fixture shift, made elsewhere, put into `slot`.
    void PutForeignSave(int32_t slot);
};
