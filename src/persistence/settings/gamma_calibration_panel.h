// The first start's brightness sheet, before the main menu: a slider beside reference patches drawn as
// small potato silhouettes. The whole screen previews the value; confirming stores it, and the sheet
// never shows again. The continue button is selected when it opens, so south or Enter confirms.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "frame/panels/ui_focus_scope.h"
#include "persistence/settings/game_settings.h"

#include <functional>
#include <memory>
#include <vector>

class GammaCalibrationPanel : public Component, public IUIFocusScope {
public:
    Ref<Slider> slider;
    Ref<Button> continueButton;
    std::vector<Ref<Image>> patches;  ///< Darkest first.
    std::vector<float> patchLevels;   ///< Each patch's level at gamma 1, 0 to 1.
    AUTHORED(GammaCalibrationPanel, slider, continueButton, patches, patchLevels)

    static constexpr int PatchPixels = 80;          ///< The silhouette's side.
    static constexpr float MinContinueHeight = 64;  ///< Canvas units: an easy target for a thumb.
    static constexpr Color HandleTint{0.8784314f, 0.6862745f, 0.4f, 1};

    /// True until a brightness has been stored.
    static bool Needed();
    /// Shows the sheet and gives true when calibration is needed and possible; otherwise hides it and
    /// gives false. `onDone` runs once the player confirms.
    bool ShowIfNeeded(std::function<void()> onDone);
    /// While it shows, the sheet is the top focus scope: south or Enter presses continue.
    SceneObject* FocusRoot() const override { return &Owner(); }
    SceneObject* FirstSelected() const override { return continueButton ? &continueButton->Owner() : nullptr; }

    /// The brightness being previewed.
    const GameSettings& Pending() const { return _pending; }

    /// The silhouette's mask: white, opaque inside the body, 30 % at the centre of each eye.
    static UiImageData PotatoMask();
    /// The grey a patch of `level` shows at `gamma`, matching the screen's curve.
    static float PatchGrey(float level, float gamma);

private:
    void Wake() override;
    void Destroyed() override;
    void SliderMoved(float value);
    void Confirm();
    void RefreshPatches();
    void DressPatches();

    GameSettings _pending;
    std::function<void()> _onDone;
    std::shared_ptr<Sprite> _potatoPatch;
    Subscription _sliderMoved, _confirmed;
};
