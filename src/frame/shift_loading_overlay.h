// The cover over a loading shift: it hides the screen while the scene loads, then holds gameplay back
// until the shift is really playable (the carve warm-up, the shift entry, the movement controls and a
// body settled on the ground), and lifts. While it blocks gameplay the player's controls count as off,
// the save manager does no per-frame work and escape does nothing. A shift that cannot become ready
// turns the caption into a button back to the main menu, pressed by tap, click, Submit or south.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/panels/ui_focus_scope.h"

#include <memory>
#include <string>

class SceneLoad;
class ShiftReadinessGate;

class ShiftLoadingOverlay : public Component, public IUIFocusScope {
public:
    Ref<UiGroup> group;
    Ref<UiBox> spinner;  ///< Hidden by the cover.
    AUTHORED(ShiftLoadingOverlay, group, spinner)

    static constexpr const char* ResourcePath = "P28/ShiftLoadingOverlay";
    static constexpr const char* CoverArtPath = "P28/PotatoCover";
    static constexpr const char* CaptionPath = "ShiftLoadingSignal/LoadingLabel";
    static constexpr const char* MenuScene = "MainMenu";

    static inline bool BlocksGameplay = false;

    /// Covers the screen with the overlay resource and reloads `sceneName` behind it; false when the
    /// resource is missing or carries no overlay, so that the caller loads the scene plainly.
    static bool StartCoveredReload(const std::string& sceneName);

    UiGroup* Group() const { return group.Get(); }
    UiBox* Spinner() const { return spinner.Get(); }
    /// Dresses the overlay as the loading cover: artwork, potato and caption.
    void PrepareMobileCover();
    /// Takes over a running scene load, keeps the overlay alive across it and starts the gate.
    void HoldThroughActivation(std::shared_ptr<SceneLoad> operation);
    /// Writes the failure on the caption and makes it the button back to the menu.
    void ShowMobileFailure(bool saveFailed);

    Text* Caption() const { return _caption.Get(); }
    bool IsChinese() const { return _chinese; }
    bool HasFailed() const { return _failed; }

    SceneObject* FocusRoot() const override { return &Owner(); }
    /// The caption once it is a button, so that Submit and the gamepad's south press it.
    SceneObject* FirstSelected() const override;

private:
    void Destroyed() override;
    Routine CoveredLoad(std::string sceneName);
    Routine Gate(std::shared_ptr<SceneLoad> operation);
    void ShowProgress(const ShiftReadinessGate& gate);
    void ReturnToMenu();

    Ref<Text> _caption;
    Subscription _captionClick;
    bool _chinese = true;
    bool _failed = false;
};
