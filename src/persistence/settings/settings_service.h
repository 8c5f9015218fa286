// The one owner of the settings in force. It lives on the systems object, so it wakes once a run: it
// loads the stored record and applies it to the display, the renderer's quality, the frame pacing, the
// brightness pass, the mixer, the language, the option holders, the peel strictness, the bindings and
// every player. The settings menu previews records through `Apply` and stores them through `Save`.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "persistence/settings/game_settings.h"

#include <array>
#include <string>
#include <vector>

class SettingsService : public Component {
public:
    std::string gammaShader;  ///< The brightness pass's shader; empty: the built-in one.
    AUTHORED(SettingsService, gammaShader)

    static constexpr std::array<int, 2> FpsOptions{30, 60};  ///< Frames a second, by `FpsIndex`.
    static constexpr const char* PotatoQualityName = "Potato";

    static SettingsService* Instance() { return s_instance.Get(); }
    /// True while the level in force is the one named "Potato".
    static bool PotatoMode() { return s_potatoMode; }

    const GameSettings& Current() const { return _current; }
    void SetCurrent(const GameSettings& settings) { _current = settings; }
    const std::vector<IVec2>& Resolutions() const { return _resolutions; }
    /// The codes of the available locales, in the localisation's order.
    const std::vector<std::string>& Locales() const { return _locales; }
    /// Resolution and window mode are neither applied nor stored: on this platform, always.
    bool DisplayLockedByLaunchOptions() const { return _displayLocked; }

    /// Makes `s` the record in force, pushes it everywhere and raises `OnApplied`. Resolution and window
    /// mode are taken only when the display is applied too.
    void Apply(const GameSettings& s, bool includeDisplay);
    /// Stores `s` and makes it the record in force without applying it.
    void Save(const GameSettings& s, bool includeDisplay);
    /// The record a reset gives: the defaults, keeping `from`'s display and language.
    GameSettings DefaultsFrom(const GameSettings& from) const;
    void ApplyDisplay(const GameSettings& s);
    static void ApplyQuality(int index);
    static void ApplyVSync(bool on);
    static void ApplyFpsLimit(int index);
    void ApplyLocale(int index);

    /// The indices of "Potato", "Low" and "Mid": the three levels a player chooses among.
    static std::array<int, 3> AndroidQualityLevels();
    static int QualityIndex(const std::string& name);
    /// The position of a level among `AndroidQualityLevels`, or 0.
    static int AndroidQualityChoice(int index);

    Event<const GameSettings&>& OnApplied() { return _onApplied; }
    Event<>& OnLocalesReady() { return _onLocalesReady; }

private:
    void Wake() override;
    void Destroyed() override;
    void LocalesReady();
    void ApplyHolders(const GameSettings& s);

    static inline Ref<SettingsService> s_instance;
    static inline bool s_potatoMode = false;
    GameSettings _current;
    std::vector<IVec2> _resolutions;
    std::vector<std::string> _locales;
    bool _displayLocked = true;
    Event<const GameSettings&> _onApplied;
    Event<> _onLocalesReady;
};
