// The game started at its main menu, with keys and a gamepad to drive it and a set of save slots that a
// test fills as it likes.
#pragma once

#include "engine/core/preferences.h"
#include "engine/ui/ui_event_router.h"
#include "frame/input/input_driver.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/settings/settings_store.h"
#include "presentation/menus/main_menu_controller.h"
#include "support/game_fixture.h"

#include <map>

/// Save slots as the menu sees them: a slot number and its save time.
class FakeSlots : public ISaveSlotSource {
public:
    std::map<int32_t, MenuSlotInfo> slots;

    int32_t MostRecent() override {
        int32_t newest = -1;
        for (const auto& [slot, info] : slots) {
            if (info.readable && (newest < 0 || *info.savedAtUtc > *slots[newest].savedAtUtc)) newest = slot;
        }
        return newest;
    }
    bool Exists(int32_t slot) override { return slots.contains(slot); }
    MenuSlotInfo Read(int32_t slot) override { return slots.contains(slot) ? slots[slot] : MenuSlotInfo{slot}; }
};

class MenuTest : public GameTest {
protected:
    explicit MenuTest(HostProfile profile = HostProfile::Desktop) : GameTest(profile), keys(Input()) {}
    ~MenuTest() override { SaveSlotSource::Set(nullptr); }

    /// A player who has set the brightness before starts at the pages; on a first start the brightness
    /// sheet comes first.
    void StartMenu(bool firstStart = false) {
        if (!firstStart) Preferences::Main().SetFloat(SettingsStore::KeyGamma, 1);
        SaveSlotSource::Set(&saves);
        StartGame("MainMenu");
        RunFrames(2);
    }
    MainMenuController& Menu() { return Find<MainMenuController>("/Menu"); }
    void Press(Key key) {
        keys.Key(key, true);
        RunFrames(1);
        keys.Key(key, false);
        RunFrames(1);
    }
    void Tap(GamepadButton button) {
        keys.PadButton(button, true);
        RunFrames(1);
        keys.PadButton(button, false);
        RunFrames(1);
    }
    std::string Page() {
        SceneObject* page = Menu().VisiblePage();
        return page ? page->Name() : "";
    }
    std::string Selected() {
        SceneObject* selected = UiEventRouter::Current() ? UiEventRouter::Current()->Selected() : nullptr;
        return selected ? selected->Name() : "";
    }
    /// Runs until the cover has lifted over a playable shift.
    bool RunUntilShiftReady() {
        return RunUntil(
            [this] { return log.Contains("[Shift loading] Ready") && !ShiftLoadingOverlay::BlocksGameplay; },
            std::chrono::seconds(20));
    }

    FakeSlots saves;
    InputDriver keys;
};
