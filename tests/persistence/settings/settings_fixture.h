// The settings service on the open floor with the player, and the settings menu's own template under a
// canvas of its own, opened, so that a test moves its controls and looks at what the game does.
#pragma once

#include "engine/audio/scene_audio.h"
#include "engine/core/preferences.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"
#include "frame/game_session.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/player.h"
#include "persistence/settings/settings_menu.h"
#include "persistence/settings/settings_service.h"
#include "support/game_fixture.h"

#include <fstream>
#include <iterator>

/// The settings service in the game on the open floor, with what its tests read of the live effects.
class SettingsServiceFixture : public GameTest {
protected:
    explicit SettingsServiceFixture(HostProfile profile = HostProfile::Desktop) : GameTest(profile) {}

    void SetUp() override {
        StartGame("Floor");
        service = SettingsService::Instance();
        ASSERT_NE(service, nullptr);
        player = &Find<Player>("Player");
    }

    int LocaleIndex(const std::string& code) {
        const auto& locales = service->Locales();
        return int(std::ranges::find(locales, code) - locales.begin());
    }
    float MusicGain() {
        AudioMixer& mixer = SceneAudio::Current()->System().Mixer();
        return mixer.Gain(*mixer.FindGroup("Music"));
    }
    std::string StoredText() {
        std::ifstream file(Preferences::Main().FilePath());
        return {std::istreambuf_iterator<char>(file), {}};
    }
    float PlayerFov() { return player->Camera()->GetComponent<Camera>()->fieldOfView; }

    /// Paced frames need an application; the test's stands in for the game's.
    Application application{ApplicationOptions{.headless = true}};
    SettingsService* service = nullptr;
    Player* player = nullptr;
};

class SettingsMenuTest : public SettingsServiceFixture {
protected:
    explicit SettingsMenuTest(HostProfile profile = HostProfile::Desktop) : SettingsServiceFixture(profile) {}

    void SetUp() override {
        GameDifficulty::SetCurrent(Difficulty::Normal);
        SettingsServiceFixture::SetUp();
        if (HasFatalFailure()) return;
        SceneObject& canvas = TheWorld().CreateObject("Menu canvas");
        canvas.AddComponent<UiBox>();
        canvas.AddComponent<Canvas>();
        std::string error;
        const AssetRef<Template> made = Templates::Load("settings/settings_menu", error);
        ASSERT_TRUE(made) << error;
        SceneObject* root = Templates::Instantiate(*made, &canvas);
        ASSERT_NE(root, nullptr);
        menu = root->GetComponent<SettingsMenu>();
        RunFrames(1);
        menu->Open();
        RunFrames(1);
    }

    template <typename T>
    T& Control(std::string_view row, std::string_view child) {
        const std::string path =
            std::string("Menu canvas/Settings/Sheet/Rows/Content/") + std::string(row) + "/" + std::string(child);
        return Find<T>(path);
    }
    Slider& SliderOf(std::string_view row) { return Control<Slider>(row, "Slider"); }
    Toggle& ToggleOf(std::string_view row) { return Control<Toggle>(row, "Toggle"); }
    OptionStepper& StepperOf(std::string_view row) { return Control<OptionStepper>(row, "Choice"); }
    SettingsConfirmPanel& Prompt(std::string_view name) {
        return Find<SettingsConfirmPanel>(std::string("Menu canvas/Settings/") + std::string(name));
    }

    SettingsMenu* menu = nullptr;
};
