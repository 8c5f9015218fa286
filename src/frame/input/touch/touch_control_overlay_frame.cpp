// The touch layer's work of each frame: the back button, the safe area, the language, and which controls
// show for the state of play.
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/input_system.h"
#include "engine/locale/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/input_scheme_tracker.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch/touch_zone_table.h"
#include "frame/input/touch_gamepad.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/player.h"

#include <fmt/format.h>

namespace {
// Skips null objects and unchanged states, so LateFrame can call it each frame without repeating
// an activation.
void SetActive(SceneObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

bool ActiveAndEnabled(const Component* component) { return component && component->IsActiveAndEnabled(); }
}  // namespace

// Follows a chain from the player to the event router; the first broken link answers false. The
// move control must also accept input, and no menu may block movement, which CanMoveAfterLoading
// checks through the gate.
bool TouchControlOverlay::IsMovementReady(const Player* player) {
    PlayerInputReader* reader = player ? player->input.Get() : nullptr;
    if (!ActiveAndEnabled(reader)) return false;
    const TouchControlOverlay* overlay = reader->Owner().GetComponentInChildren<TouchControlOverlay>();
    if (!ActiveAndEnabled(overlay) || !overlay->_gamepad || !overlay->_gamepad->IsActive()) return false;
    if (!reader->CanMoveAfterLoading(overlay->_gamepad->Device())) return false;
    const TouchControlVisual* move = overlay->Visual("Move");
    if (!move || !ActiveAndEnabled(move->input) || !move->input->InputAvailable()) return false;
    // The area is zero until UpdateSafeArea has stored a real one, so this rejects a layer that is
    // not yet laid out.
    if (overlay->_lastSafeArea.width <= 0 || overlay->_lastSafeArea.height <= 0) return false;
    return ActiveAndEnabled(UiEventRouter::Current());
}

Player* TouchControlOverlay::OwnerPlayer() const { return Owner().GetComponentInParent<Player>(); }

void TouchControlOverlay::Frame() {
    PutJournalAwayOnItsKey();
    UpdateBackButton();
}

// The press that opened the journal still reads as pressed in that frame, so the frame test leaves
// it open; a press in a later frame closes it.
void TouchControlOverlay::PutJournalAwayOnItsKey() {
    if (_panels.JournalOpen() && _journalOpenedOnFrame != Time::FrameCount() && _journalInput &&
        _journalInput->WasJournalPressedThisFrame())
        Close();
}

// Start is held from the frame of Escape to the next call, which releases it. If the pad's reset
// version moved in between, the press belongs to the state before the reset and the release is
// skipped.
void TouchControlOverlay::UpdateBackButton() {
    if (_backPressed) {
        _backPressed = false;
        if (_backPressResetVersion == _gamepad->ResetVersion()) _gamepad->SetButton(TouchZoneTable::Start, false);
    }
    if (!Engine::Exists() || !Engine::Current().Input().WasKeyPressedThisFrame(Key::Escape)) return;
    // A panel of this layer uses up the key, so the same press does not also send Start to the
    // game.
    if (IsOpen()) {
        Close();
        return;
    }
    _backPressed = true;
    _backPressResetVersion = _gamepad->ResetVersion();
    _gamepad->SetButton(TouchZoneTable::Start, true);
}

void TouchControlOverlay::UpdateSafeArea() {
    const UiRect safeArea = UiScreen::SafeArea();
    const IVec2 screen = UiScreen::Size();
    if (safeArea == _lastSafeArea && screen == _lastScreen) return;
    // The pad is reset before the controls move, so a touch on the old layout is not carried into
    // the new one.
    _gamepad->ResetForViewportChange();
    _lastSafeArea = safeArea;
    _lastScreen = screen;
    const Vec2 size = glm::max(Vec2(screen), Vec2(1));
    // Anchors are fractions of the screen: a safe area from x 100 to 2300 on a screen 2400 wide
    // gives about 0.042 to 0.958. The floor of 1 on the size avoids a division by zero.
    _safeAreaRect->SetAnchors(safeArea.Min() / size, safeArea.Max() / size);
    _safeAreaRect->SetSizeDelta({0, 0});
    LayoutVisuals();
}

void TouchControlOverlay::LayoutVisuals() {
    Canvas* canvas = Owner().GetComponent<Canvas>();
    if (!canvas) return;
    canvas->ForceLayout();
    const float pixelsPerUnit = std::max(canvas->PixelsPerUnit(), 0.01f);
    // Scale against a height of 720 canvas units: a safe area of 1080 pixels at 1.5 pixels per
    // unit is 720 units high, so u is 1. ForceLayout comes first so that PixelsPerUnit fits the
    // current screen.
    const float u = _lastSafeArea.height / (pixelsPerUnit * 720.0f);
    for (TouchControlVisual& visual : _visuals) visual.Layout(u, _lastSafeArea.Size() / pixelsPerUnit);
}

void TouchControlOverlay::UpdateLocale() {
    _chinese = Localization::Main().SelectedLocale() == "zh-Hans";
    _readout.SetLanguage(_chinese);
    _labels.Apply(_chinese);
    UpdateToolCaptions();
    if (_panels.JournalOpen()) _panels.RefreshJournal(_chinese);
    _panels.SetLanguage(_chinese);
    // Marks the pour label as out of date, so the next UpdatePourLabel writes it even if the stock
    // is the same.
    _displayedStock = -1;
}

void TouchControlOverlay::UpdateToolCaptions() {
    TouchControlVisual* tool = MutableVisual("Bucket / Hand");
    TouchControlVisual* attack = MutableVisual("Attack");
    if (!tool || !attack) return;
    const bool bucket = _bucketInHand;
    tool->SetFace(_faces, bucket ? "Hand" : "Bucket", bucket ? TouchGlyph::Hand : TouchGlyph::Bucket);
    attack->SetFace(_faces, bucket ? "Scoop" : "Pull", bucket ? TouchGlyph::Scoop : TouchGlyph::Pull);
    // The attack control toggles for Pull but not for Scoop, which is held.
    attack->input->SetToggleAttack(!bucket);
    _labels.Set(*tool->label, bucket ? "Hand" : "Bucket", bucket ? "换手" : "换桶");
    _labels.Set(*attack->label, bucket ? "Scoop" : "Pull", bucket ? "按住收集" : "吸附");
    tool->label->SetText(_chinese ? (bucket ? "换手" : "换桶") : (bucket ? "Hand" : "Bucket"));
    attack->label->SetText(_chinese ? (bucket ? "按住收集" : "吸附") : (bucket ? "Scoop" : "Pull"));
    tool->badge->SetText(bucket ? "1" : "2");
}

bool TouchControlOverlay::KeyHintsWanted() {
    const bool phone = Engine::Exists() && Engine::Current().IsPhone();
    return !phone && InputSchemeTracker::Current() == InputSchemeTracker::KeyboardMouse;
}

void TouchControlOverlay::UpdateKeyHints() {
    const bool wanted = KeyHintsWanted();
    // An empty _keyHints equals neither true nor false, so the first call goes through.
    if (_keyHints == wanted) return;
    _keyHints = wanted;
    for (TouchControlVisual& visual : _visuals) visual.ShowKeyHint(wanted);
    if (_lastSafeArea.width > 0) LayoutVisuals();
}

bool TouchControlOverlay::AnyOtherMenuOpen() const {
    UIManager* panels = UIManager::Instance();
    // The layer is itself a registered modal panel; without the exception LateFrame would close
    // its own panels as soon as they opened.
    return ModalPanels::AnyOpenExcept(this) || (panels && panels->IsAnyOpen()) || UIFocus::AnyOpen();
}

void TouchControlOverlay::LateFrame() {
    UpdateSafeArea();
    // Another menu wins and closes this layer's panels. Otherwise an open panel of this layer
    // counts as modal too and hides the controls.
    bool modal = AnyOtherMenuOpen();
    if (modal && IsOpen()) Close();
    if (!modal) modal = IsOpen();
    const TouchShiftLink& shift = TouchShiftLink::Current();
    const bool peeling = shift.IsPeeling();
    const Player* player = OwnerPlayer();
    // Peeling shows the controls even when the player's own are disabled; without a player nothing
    // shows.
    const bool visible = !modal && player && (peeling || player->ControlsEnabled());
    const bool bucketInHand = player && shift.BucketInHand(), bucketAvailable = player && shift.BucketAvailable();
    ApplyState(modal, peeling, visible, bucketInHand, bucketAvailable);
    SetActive(_freeLook, visible && !peeling);
    SetActive(_directPeel, visible && peeling);
    if (bucketInHand && bucketAvailable && visible && !peeling) UpdatePourLabel();
    UpdateThrowReady(visible, peeling, bucketInHand);
    _readout.Update(peeling && visible ? shift.PeelState() : std::nullopt, _chinese);
    UpdateButtonsShown();
    // The reticle and its hint speak to fingers: the desktop's mouse has the knife itself to aim with.
    _readout.UpdateReticle(peeling && visible && _buttonsShown);
    if (!visible) return;
    for (TouchControlVisual& visual : _visuals)
        if (visual.slot->Owner().ActiveInHierarchy()) visual.Refresh();
}

void TouchControlOverlay::ApplyState(bool modal, bool peeling, bool visible, bool bucketInHand, bool bucketAvailable) {
    // _stateSeen is false at first, which forces one full pass. Later, OpenHelp or OpenJournal may
    // have cleared _controlsVisible, which also counts as a change here.
    const bool stateChanged = !_stateSeen || modal != _modalOpen || peeling != _peeling || visible != _controlsVisible;
    const bool toolChanged = bucketInHand != _bucketInHand;
    if (stateChanged) _gamepad->ResetInput();
    // The attack control switches between toggling and holding with the tool, so a press begun
    // under the old tool is dropped.
    if (toolChanged) MutableVisual("Attack")->input->Cancel();
    if (!stateChanged && !toolChanged && bucketAvailable == _bucketAvailable) return;
    _bucketInHand = bucketInHand;
    _bucketAvailable = bucketAvailable;
    SetActive(&MutableVisual("Bucket / Hand")->slot->Owner(), bucketAvailable && !peeling);
    SetActive(&MutableVisual("Pour")->slot->Owner(), bucketInHand && bucketAvailable && !peeling);
    _modalOpen = modal;
    _controlsVisible = visible;
    ShowGroup(visible);
    UpdateToolCaptions();
    // The zone lists depend on peeling alone, so a change of menu or tool stops here.
    if (_stateSeen && peeling == _peeling) return;
    _stateSeen = true;
    _peeling = peeling;
    for (SceneObject* zone : _walkZones) SetActive(zone, !peeling);
    for (SceneObject* zone : _peelZones) SetActive(zone, peeling);
}

// Runs each frame apart from ApplyState, since the potatoes in flight can change while the stored
// state does not.
void TouchControlOverlay::UpdateThrowReady(bool visible, bool peeling, bool bucketInHand) {
    const Player* player = OwnerPlayer();
    const bool ready = visible && !peeling && player && !bucketInHand && player->ControlsEnabled() &&
                       TouchShiftLink::Current().HandPotatoesInFlight() > 0;
    for (const char* caption : {"Throw", "Peeled", "Raw"}) SetActive(&MutableVisual(caption)->slot->Owner(), ready);
}

void TouchControlOverlay::UpdatePourLabel() {
    const TouchShiftLink& shift = TouchShiftLink::Current();
    const int stock = shift.BucketStock();
    const bool ready = stock > 0 && shift.BucketAimsAtRawBox();
    // With 5 in stock, aiming at the box changes ready but not the text, so both values are
    // compared. At 0 the label reads Empty and the input stays off.
    if (stock == _displayedStock && ready == _displayedReady) return;
    _displayedStock = stock;
    _displayedReady = ready;
    TouchControlVisual& pour = *MutableVisual("Pour");
    const std::string english = stock != 0 ? fmt::format("Pour {}", stock) : "Empty";
    const std::string chinese = stock != 0 ? fmt::format("倒入 {}", stock) : "空桶";
    pour.label->SetText(_chinese ? chinese : english);
    _labels.Set(*pour.label, english, chinese);
    pour.input->SetInputAvailable(ready);
}

void TouchControlOverlay::UpdateButtonsShown() {
    // Once true it stays true: the device scan stops after the first finger, and lifting it does
    // not hide the buttons.
    bool shown = _buttonsShown || (Engine::Exists() && Engine::Current().IsPhone());
    if (!shown && Engine::Exists()) {
        for (const InputDevice* device : Engine::Current().Input().Devices())
            if (device->Kind() == DeviceKind::Touchscreen &&
                !static_cast<const Touchscreen*>(device)->Fingers().empty())
                shown = true;
    }
    // The alpha is compared too, since a group not yet faded must be hidden even though
    // _buttonsShown is already false.
    if (shown == _buttonsShown && _buttonGroup->Alpha() == (shown ? 1.0f : 0.0f)) return;
    _buttonsShown = shown;
    _buttonGroup->SetAlpha(shown ? 1.0f : 0.0f);
    _buttonGroup->SetBlocksRaycasts(shown);
}
