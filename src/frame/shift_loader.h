// The main menu's way into a shift. With a loading overlay it covers the screen at once and hands the
// scene load to the overlay, which holds gameplay back until the shift is ready. Without one it fades
// the menu out over the running menu scene, plays loading music, sways the menu camera and dips a few
// lamps, and lets the shift scene activate after a minimum time.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "frame/loading_lamp_signal.h"

#include <functional>
#include <string>
#include <vector>

class AudioSource;
class SceneLoad;
class ShiftLoadingOverlay;

class ShiftLoader : public Component {
public:
    AssetRef<Template> overlayPrefab;  ///< Instantiated once when the loader wakes.
    Ref<Canvas> menuCanvas;            ///< Empty: the first canvas of the scene.
    float menuFadeDuration = 0;        ///< Seconds.
    float minimumLoadingDuration = 0;  ///< Seconds of the loading signal after the fade.
    float spinnerSpeed = 0;            ///< Declared for content; neither road shows a spinner.
    AssetRef<AudioClip> loadingMusic;
    float loadingMusicStartTime = 0;  ///< Seconds into the clip.
    float loadingMusicVolume = 0;
    std::string loadingMusicOutput;  ///< The mixer group, so the volume settings reach the music.
    Ref<Camera> loadingCamera;       ///< Empty: the main camera.
    float cameraSwayDegrees = 0;
    float cameraSwaySpeed = 0;  ///< Radians a second.
    float cameraFovPulse = 0;   ///< Degrees.
    std::vector<Ref<Light>> loadingSignalLights;
    float loadingLightPulseIntervalMin = 0, loadingLightPulseIntervalMax = 0;  ///< Seconds.
    float loadingLightPulseDuration = 0;                                       ///< Seconds.
    float loadingLightMinimumBrightness = 0;
    AUTHORED(ShiftLoader, overlayPrefab, menuCanvas, menuFadeDuration, minimumLoadingDuration, spinnerSpeed,
             loadingMusic, loadingMusicStartTime, loadingMusicVolume, loadingMusicOutput, loadingCamera,
             cameraSwayDegrees, cameraSwaySpeed, cameraFovPulse, loadingSignalLights, loadingLightPulseIntervalMin,
             loadingLightPulseIntervalMax, loadingLightPulseDuration, loadingLightMinimumBrightness)

    /// The one entry point: ignored while a load runs and for an empty name; logs an error and stays
    /// ready for another try when the build has no such scene.
    void Load(const std::string& sceneName);
    /// A load has begun; never cleared, since the menu scene goes away with it.
    bool IsLoading() const { return _isLoading; }
    ShiftLoadingOverlay* Overlay() const;

    /// Where the comfort setting that reduces flashing is read; without one, lamps may pulse.
    static void SetReduceFlashingSource(std::function<bool()> source) { s_reduceFlashing = std::move(source); }

private:
    void Wake() override;
    Routine CoveredRoad(std::string sceneName);
    Routine FadeRoad(std::string sceneName);
    void StartMusic();
    void SilenceMenu();
    void Sway(float seconds);

    static inline std::function<bool()> s_reduceFlashing;
    Ref<UiGroup> _mainCanvasGroup;
    Ref<AudioSource> _music;
    Ref<ShiftLoadingOverlay> _overlay;
    LoadingLampSignal _lamps;
    Quat _cameraBaseRotation{1, 0, 0, 0};
    float _cameraBaseFov = 0;
    bool _isLoading = false;
};
