/*
 * Takes the player from the menu into another scene by one of two routes. With an overlay, the
 * overlay is shown and takes charge of the load. Without one, the menu fades out, the camera sways
 * and lamps pulse while the scene loads with its activation held back. Wake prepares the overlay,
 * music source and menu group that both routes rely on, and Load lets one request through at a
 * time.
 */
#include "frame/shift_loader.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "frame/shift_loading_overlay.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void ShiftLoader::Wake() {
    if (!menuCanvas) menuCanvas = World::Current().Find<Canvas>();
    if (Canvas* canvas = menuCanvas.Get()) {
        auto* group = canvas->GetComponent<UiGroup>();
        // The fade and the input lock work through a group, so a canvas without one is given one.
        _mainCanvasGroup = group ? group : &canvas->Owner().AddComponent<UiGroup>();
    }
    if (const Template* prefab = overlayPrefab.Get()) {
        SceneObject* instance = Templates::Instantiate(*prefab);
        _overlay = instance ? instance->GetComponent<ShiftLoadingOverlay>() : nullptr;
        if (instance && !_overlay) Log::Error("{}: the overlay template carries no ShiftLoadingOverlay.", Name());
        // Hidden until CoveredRoad shows it. A template without the component leaves `_overlay`
        // empty, and Load then takes the fade.
        if (instance) instance->SetActive(false);
    }
    if (loadingMusic) {
        auto& source = Owner().AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.clip = loadingMusic;
        source.group = loadingMusicOutput.empty() ? source.group : loadingMusicOutput;
        source.volume = loadingMusicVolume;
        _music = &source;
    }
}

ShiftLoadingOverlay* ShiftLoader::Overlay() const { return _overlay.Get(); }

void ShiftLoader::Load(const std::string& sceneName) {
    if (_isLoading || IsBlank(sceneName)) return;
    if (!SceneLoader::Exists(sceneName)) {
        Log::Error("Shift scene '{}' is missing from the build.", sceneName);
        return;
    }
    _isLoading = true;
    StartRoutine(_overlay ? CoveredRoad(sceneName) : FadeRoad(sceneName));
}

void ShiftLoader::SilenceMenu() {
    if (UiGroup* menu = _mainCanvasGroup.Get()) {
        menu->SetInteractable(false);
        menu->SetBlocksRaycasts(false);
    }
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine ShiftLoader::CoveredRoad(std::string sceneName) {
    ShiftLoadingOverlay& overlay = *_overlay;
    overlay.Owner().SetActive(true);
    overlay.PrepareMobileCover();
    SilenceMenu();
    // These waits let the cover reach the screen before loading starts to take up frame time.
    co_await EndOfFrame();
    co_await NextFrame();
    // Looked up again because the overlay may have been destroyed during the waits.
    if (ShiftLoadingOverlay* held = _overlay.Get()) held->HoldThroughActivation(SceneLoader::LoadAsync(sceneName));
}

void ShiftLoader::StartMusic() {
    AudioSource* music = _music.Get();
    if (!music || !loadingMusic) return;
    // Keeps the start inside the clip: 12 s into a 10 s clip becomes 9.99, and a clip shorter than
    // 0.01 s starts at 0.
    music->SetTime(std::clamp(loadingMusicStartTime, 0.0f, std::max(0.0f, loadingMusic->Length() - 0.01f)));
    music->Play();
}

// Sets the pose from the stored base instead of adding to the last one, so errors do not build up.
// FadeRoad must record that base first.
void ShiftLoader::Sway(float seconds) {
    Camera* camera = loadingCamera.Get();
    if (!camera) return;
    const float sway = std::sin(cameraSwaySpeed * seconds);
    camera->Owner().SetLocalRotation(_cameraBaseRotation * Math::Euler({0, sway * cameraSwayDegrees, 0}));
    if (!camera->orthographic) camera->fieldOfView = _cameraBaseFov + sway * cameraFovPulse;
}

Routine ShiftLoader::FadeRoad(std::string sceneName) {
    SilenceMenu();
    if (!loadingCamera) loadingCamera = Camera::Main();
    if (Camera* camera = loadingCamera.Get()) {
        _cameraBaseRotation = camera->Owner().LocalRotation();
        _cameraBaseFov = camera->fieldOfView;
    }
    StartMusic();
    UiGroup* menu = _mainCanvasGroup.Get();
    const float startAlpha = menu ? menu->Alpha() : 0.0f;
    // Unscaled time keeps the fade running when game time is paused. A duration of 0 skips the
    // loop and with it the division.
    for (float elapsed = 0; elapsed < menuFadeDuration; elapsed += Time::UnscaledDelta()) {
        const float t = std::clamp(elapsed / menuFadeDuration, 0.0f, 1.0f);
        // Eases in and out, scaled by the starting alpha so that a half-transparent menu does not
        // flash up. A quarter of the way through, about 84% of that alpha is left.
        if (UiGroup* fading = _mainCanvasGroup.Get()) fading->SetAlpha((1 - t * t * (3 - 2 * t)) * startAlpha);
        Sway(elapsed);
        co_await NextFrame();
    }
    // The loop ends before the curve is certain to reach its end, so the last step is set here.
    if (UiGroup* faded = _mainCanvasGroup.Get()) faded->SetAlpha(0);
    const std::shared_ptr<SceneLoad> load = SceneLoader::LoadAsync(std::move(sceneName));
    load->SetAllowActivation(false);
    // The callback may be unset, so it is tested before it is called; when it asks for less
    // flashing, the lamps are not started.
    if (!(s_reduceFlashing && s_reduceFlashing())) {
        _lamps.Begin(loadingSignalLights, {loadingLightPulseIntervalMin, loadingLightPulseIntervalMax,
                                           loadingLightPulseDuration, loadingLightMinimumBrightness});
    }
    for (float elapsed = 0;; elapsed += Time::UnscaledDelta()) {
        // Both conditions must hold: a load ready after 0.5 s still waits out a minimum of 2 s.
        if (elapsed >= minimumLoadingDuration && load->Progress() >= 0.9f) break;
        // Adding the fade's length carries the sine on from where the first loop left it, so the
        // camera does not jump.
        Sway(elapsed + menuFadeDuration);
        _lamps.Animate(elapsed);
        co_await NextFrame();
    }
    // The lamps get their own state back before the new scene is allowed to take over.
    _lamps.Restore();
    load->SetAllowActivation(true);
}
