/*
 * Clears the death count by removing its key rather than storing zero.
 */
#include "frame/death_reload.h"

#include "engine/core/preferences.h"

void DeathReload::ResetDeaths() {
    Preferences& preferences = Preferences::Main();
    preferences.DeleteKey(DeathsKey);
    preferences.Save();
}
