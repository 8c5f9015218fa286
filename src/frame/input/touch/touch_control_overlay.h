// The touch control layer: a screen canvas under the player with a safe-area frame, two full-screen touch
// surfaces (free look while walking, direct peeling at the bench), sixteen controls in a walking and a
// workbench layout, help, the quest journal, the layout editor, the peel readout and the blade reticle.
// Each frame it decides what shows, hides itself under menus, follows the safe area and the language, and
// relays the back button. While one of its own panels is open it counts as an open modal panel. On the
// desktop it stays alive, but its buttons are transparent until a finger touches the screen.
#pragma once

#include "engine/scene/component.h"
#include "frame/input/touch/touch_control_visual.h"
#include "frame/input/touch/touch_labels.h"
#include "frame/input/touch/touch_layout_editor.h"
#include "frame/input/touch/touch_overlay_panels.h"
#include "frame/input/touch/touch_peel_readout.h"
#include "frame/modal_panels.h"

#include <cstdint>
#include <optional>
#include <vector>

class UiGroup;
class InputActionMap;
class Player;
class PlayerInputReader;
class TouchGamepad;
class TouchGamepadZone;

class TouchControlOverlay : public Component, public IModalPanel {
public:
    AUTHORED(TouchControlOverlay)

    /// Builds the layer under the input reader's object once, and masks the map to gamepad bindings.
    static void Attach(Transform& owner, InputActionMap& playerMap);
    /// The loading gate's test: the player's virtual gamepad and move control are live and laid out.
    static bool IsMovementReady(const Player* player);

    bool IsOpen() const override;
    void Close() override;
    void OpenHelp();
    void OpenJournal();
    void BeginLayoutEdit();

    TouchGamepad& Gamepad() const { return *_gamepad; }
    const TouchControlVisual* Visual(std::string_view caption) const;
    const std::vector<TouchControlVisual>& Visuals() const { return _visuals; }
    const TouchPeelReadout& PeelReadout() const { return _readout; }
    const TouchOverlayPanels& Panels() const { return _panels; }
    bool ControlsVisible() const { return _controlsVisible; }
    /// Whether the buttons are drawn and take touches: always on a phone, after the first finger elsewhere.
    bool ButtonsShown() const { return _buttonsShown; }
    /// Keycaps name keyboard keys, so they show only while the player plays with keyboard and mouse on the
    /// desktop; a phone, fingers and gamepads see the controls' glyphs alone.
    static bool KeyHintsWanted();
    /// The screen rectangles of the buttons drawn now, the help button's among them; none while hidden.
    /// The display keeps its plates clear of them.
    std::vector<UiRect> ShownButtonRects() const;
    bool IsChinese() const { return _chinese; }

private:
    void Start() override;
    void Destroyed() override;
    void Frame() override;
    /// The display's own tool widget, peel toggles and focus switch give way to the touch controls.
    void HideDesktopDisplay();
    void LateFrame() override;

    void CreateZones(TouchGamepad& pad);
    void BuildContainers();
    void BuildControls();
    void RestoreSavedPositions();
    void UpdateSafeArea();
    void LayoutVisuals();
    void UpdateLocale();
    void UpdateToolCaptions();
    void UpdateKeyHints();
    /// On a phone the prompts of the display show the controls' glyphs ("touch/Interact") in place of the
    /// gamepad buttons the fingers press.
    void LendGlyphsToPrompts();
    void UpdateBackButton();
    /// The journal's key is held back from play while the journal covers it, so the layer puts the journal
    /// away on that key itself.
    void PutJournalAwayOnItsKey();
    void UpdateButtonsShown();
    bool AnyOtherMenuOpen() const;
    void ApplyState(bool modal, bool peeling, bool visible, bool bucketInHand, bool bucketAvailable);
    void ShowGroup(bool shown);
    void UpdateThrowReady(bool visible, bool peeling, bool bucketInHand);
    void UpdatePourLabel();
    TouchControlVisual* MutableVisual(std::string_view caption);
    Player* OwnerPlayer() const;

    TouchGamepad* _gamepad = nullptr;
    UiBox *_safeAreaRect = nullptr, *_controls = nullptr, *_buttons = nullptr;
    UiGroup *_group = nullptr, *_buttonGroup = nullptr;
    SceneObject *_freeLook = nullptr, *_directPeel = nullptr;
    std::vector<TouchControlVisual> _visuals;
    std::vector<SceneObject*> _walkZones, _peelZones;
    TouchControlVisual::Sprites _sprites;
    TouchFaceSprites _faces;
    TouchLabels _labels;
    TouchOverlayPanels _panels;
    TouchLayoutEditor _editor;
    TouchPeelReadout _readout;
    PlayerInputReader* _journalInput = nullptr;
    Subscriptions _subscriptions;
    UiRect _lastSafeArea{};
    IVec2 _lastScreen{0, 0};
    bool _controlsVisible = true, _modalOpen = false, _peeling = false, _bucketInHand = false;
    bool _bucketAvailable = false, _stateSeen = false, _chinese = false, _buttonsShown = false;
    bool _backPressed = false;
    std::optional<bool> _keyHints;  ///< Whether the keycaps show, once decided.
    int _backPressResetVersion = 0;
    int64_t _journalOpenedOnFrame = -1;  ///< The press that took the journal out must not put it away.
    int _displayedStock = -1;
    bool _displayedReady = false;
};
