/*
 * Builds the touch layer's object tree, connects it to the language, the input scheme and the
 * journal key, and opens and closes its panels. Attach makes the canvas and the virtual gamepad
 * and hands the pad to CreateZones, which creates the containers first, then surfaces, controls
 * and panels, because the later steps hang on objects made before them. Opening help or the
 * journal resets the pad and hides the controls at once; closing leaves it to LateFrame to show
 * them again. CreateZones registers the layer as a modal panel and subscribes it to events, and
 * Destroyed undoes both.
 */
#include "frame/input/touch/touch_control_overlay.h"

#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_system.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inline_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/input_scheme_tracker.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch/touch_ui_parts.h"
#include "frame/input/touch/touch_zone_table.h"
#include "frame/input/touch_gamepad.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/player.h"

#include <algorithm>

namespace {
constexpr int CanvasSortingOrder = 1000;
constexpr UiEdges PlateBorder{33, 33, 33, 33};

// The image is fully transparent but still a raycast target, which lets an invisible area react to
// fingers.
SceneObject& Surface(SceneObject& parent, const char* name, TouchGamepad& pad, TouchGamepadZone::Mode mode) {
    Image& image = TouchUiParts::AddImage(parent, name, nullptr);
    image.Rect()->Stretch();
    image.SetColor({0, 0, 0, 0});
    image.raycastTarget = true;
    image.Owner().AddComponent<TouchGamepadZone>().Configure(pad, mode, TouchZoneTable::DpadUp);
    return image.Owner();
}
}  // namespace

void TouchControlOverlay::Attach(Transform& owner, InputActionMap& playerMap) {
    // A second call stops here, before the mask is set again or another layer is made.
    if (owner.GetComponentInChildren<TouchControlOverlay>(true)) return;
    playerMap.SetBindingMask(std::string("Gamepad"));
    SceneObject& layer = World::Current().CreateObject("Touch Controls", &owner);
    layer.AddComponent<UiBox>();
    Canvas& canvas = layer.AddComponent<Canvas>();
    canvas.renderMode = CanvasMode::ScreenOverlay;
    canvas.SetSortingOrder(CanvasSortingOrder);
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    layer.AddComponent<UiGroup>();
    TouchGamepad& pad = layer.AddComponent<TouchGamepad>();
    layer.AddComponent<TouchControlOverlay>().CreateZones(pad);
}

void TouchControlOverlay::CreateZones(TouchGamepad& pad) {
    // BuildControls and UpdateSafeArea below dereference this pointer, so it is set first.
    _gamepad = &pad;
    BuildContainers();
    ModalPanels::Register(this);
    _sprites.keycap = Sprite::Create(TouchVisualStyle::KeycapPixels(), {6, 8, 6, 8});
    _sprites.capsule = Sprite::Create(TouchVisualStyle::CapsulePixels(), {31, 31, 31, 31});
    // _sprites points into this object, so the overlay must stay at its address while the faces
    // are in use.
    _sprites.faces = &_faces;
    _subscriptions.Add(Localization::Main().SelectedLocaleChanged().Subscribe([this] { UpdateLocale(); }));
    _subscriptions.Add(
        InputSchemeTracker::OnSchemeChanged().Subscribe([this](const std::string&) { UpdateKeyHints(); }));
    // Both surfaces are added before the controls, so they come first among the children of
    // _buttons.
    _freeLook = &Surface(_buttons->Owner(), "Free Look", pad, TouchGamepadZone::Mode::FreeLook);
    _directPeel = &Surface(_buttons->Owner(), "Direct Peel", pad, TouchGamepadZone::Mode::PeelSwipe);
    _directPeel->SetActive(false);
    BuildControls();
    RestoreSavedPositions();
    for (SceneObject* zone : _peelZones) zone->SetActive(false);
    // The desktop shows the journal and the peel readout in the paperwork of its other panels.
    const bool paper = Engine::Exists() && !Engine::Current().IsPhone();
    _panels.Build(_buttons->Owner(), _safeAreaRect->Owner(), _sprites.capsule, _labels,
                  {[this] { OpenHelp(); }, [this] { Close(); }, [this] { BeginLayoutEdit(); }}, paper);
    // The lambdas read _bucketAvailable and _chinese when called, so the editor sees the current
    // values, not those at build time.
    _editor.Build(_safeAreaRect->Owner(), {&_visuals, &_labels, _sprites.capsule, [this] { Close(); },
                                           [this] { return _bucketAvailable; }, [this] { return _chinese; }});
    _readout.Build(_controls->Owner(), Owner(), _safeAreaRect->Owner(),
                   TouchVisualStyle::LoadSprite("P27Touch/MenuPlate", PlateBorder), paper);
    // The event is raised behind the menu gate, so it can open the journal but not close it;
    // PutJournalAwayOnItsKey does that.
    if ((_journalInput = Owner().GetComponentInParent<PlayerInputReader>()))
        _subscriptions.Add(_journalInput->OnJournalPressed.Subscribe([this] { OpenJournal(); }));
    // The subscriptions report later changes, so the first state is applied by hand.
    // UpdateKeyHints skips its layout while _lastSafeArea is still empty, and UpdateSafeArea then
    // lays the controls out.
    UpdateLocale();
    UpdateKeyHints();
    UpdateSafeArea();
    if (Engine::Exists() && Engine::Current().IsPhone()) LendGlyphsToPrompts();
}

void TouchControlOverlay::LendGlyphsToPrompts() {
    for (size_t index = 0; index < TouchGlyphCount; ++index) {
        const auto glyph = static_cast<TouchGlyph>(index);
        if (std::shared_ptr<Sprite> sprite = TouchVisualStyle::Glyph(glyph))
            InlineSprites::Register("touch/" + std::string(TouchGlyphName(glyph)), std::move(sprite));
    }
    InputSchemeTracker::NotifyBindingsChanged();
}

void TouchControlOverlay::BuildContainers() {
    _safeAreaRect = &TouchUiParts::Rect(Owner(), "Safe Area");
    _controls = &TouchUiParts::Rect(_safeAreaRect->Owner(), "Gameplay Controls");
    _controls->Stretch();
    _group = &_controls->Owner().AddComponent<UiGroup>();
    // The buttons have a group of their own, so that the desktop can keep them transparent while the
    // readouts beside them show.
    _buttons = &TouchUiParts::Rect(_controls->Owner(), "Touch Buttons");
    _buttons->Stretch();
    _buttonGroup = &_buttons->Owner().AddComponent<UiGroup>();
}

// The zone lists point to the slots' scene objects, not into the visual, so they stay valid when
// it is moved into _visuals. That vector grows only here; pointers returned by Visual rely on
// this.
void TouchControlOverlay::BuildControls() {
    for (const TouchZoneSpec& row : TouchZoneTable::Controls) {
        TouchControlVisual visual = TouchControlVisual::Build(_buttons->Owner(), row, *_gamepad, _sprites);
        const auto [english, chinese] = TouchZoneTable::LabelFor(row.caption, row.chinese);
        _labels.Add(*visual.label, english, chinese);
        SceneObject& slot = visual.slot->Owner();
        if (row.role == TouchLayoutRole::Walk) _walkZones.push_back(&slot);
        if (row.role == TouchLayoutRole::Peel) _peelZones.push_back(&slot);
        if (row.role == TouchLayoutRole::Conditional) slot.SetActive(false);
        // Pour accepts no input until UpdatePourLabel finds stock and a box to pour into.
        if (row.caption == "Pour") visual.input->SetInputAvailable(false);
        _visuals.push_back(std::move(visual));
    }
}

void TouchControlOverlay::RestoreSavedPositions() {
    // Entries are in the order of _visuals, so the indices RestoreSaved returns fit both vectors.
    std::vector<TouchLayoutEntry> entries;
    for (const TouchControlVisual& visual : _visuals)
        entries.push_back({visual.caption, visual.defaultRegion, visual.Region()});
    for (size_t moved : TouchLayoutStore::RestoreSaved(entries, Preferences::Main()))
        _visuals[moved].SetRegion(entries[moved].region);
    // Throw takes over Pour's place, moved or not. They do not collide: Pour needs the bucket in
    // hand, Throw needs it not to be.
    if (const TouchControlVisual* pour = Visual("Pour")) MutableVisual("Throw")->SetRegion(pour->Region());
}

const TouchControlVisual* TouchControlOverlay::Visual(std::string_view caption) const {
    const auto found =
        std::find_if(_visuals.begin(), _visuals.end(), [&](const auto& v) { return v.caption == caption; });
    return found == _visuals.end() ? nullptr : &*found;
}

TouchControlVisual* TouchControlOverlay::MutableVisual(std::string_view caption) {
    return const_cast<TouchControlVisual*>(Visual(caption));
}

std::vector<UiRect> TouchControlOverlay::ShownButtonRects() const {
    std::vector<UiRect> rects;
    // Hiding a group makes it transparent but leaves its objects active, so ActiveInHierarchy
    // alone would still report hidden buttons.
    if (!_buttonsShown || !_controlsVisible) return rects;
    for (const TouchControlVisual& visual : _visuals)
        if (visual.slot->Owner().ActiveInHierarchy()) rects.push_back(visual.slot->ScreenRect());
    const SceneObject* help = _panels.HelpButton();
    if (help && help->ActiveInHierarchy()) rects.push_back(help->GetComponent<UiBox>()->ScreenRect());
    return rects;
}

void TouchControlOverlay::Start() { HideDesktopDisplay(); }

void TouchControlOverlay::HideDesktopDisplay() {
    const Scene* scene = Owner().OwnerScene();
    if (!scene) return;
    // Only the first root named "UI" holds the display; later ones are not looked at.
    const auto root = std::find_if(scene->Roots().begin(), scene->Roots().end(),
                                   [](const auto& object) { return object->Name() == "UI"; });
    if (root == scene->Roots().end()) return;
    for (const char* path : {"HUD/ToolHUD", "HUD/AutoHoldToggle", "HUD/AutoRotateToggle", "FocusUI"}) {
        SceneObject* part = (*root)->Find(path);
        if (!part) continue;
        auto* group = part->GetComponent<UiGroup>();
        if (!group) group = &part->AddComponent<UiGroup>();
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
}

void TouchControlOverlay::Destroyed() {
    _subscriptions.Clear();
    ModalPanels::Unregister(this);
}

bool TouchControlOverlay::IsOpen() const { return _editor.IsEditing() || _panels.HelpOpen() || _panels.JournalOpen(); }

// Does not show the controls itself: the next LateFrame finds no open panel, and ApplyState
// restores them if play allows it.
void TouchControlOverlay::Close() {
    if (!IsOpen()) return;
    if (_editor.IsEditing()) _editor.End();
    _panels.ShowHelp(false);
    _panels.ShowJournal(false, _chinese);
    _gamepad->ResetInput();
}

void TouchControlOverlay::OpenHelp() {
    _gamepad->ResetInput();
    ShowGroup(false);
    // Keeps the flag in step with the group. If help is closed again before the next LateFrame,
    // the new visible value differs from this false and ApplyState still restores the group.
    _controlsVisible = false;
    _panels.ShowHelp(true);
}

void TouchControlOverlay::OpenJournal() {
    // Ignored at the bench, under a menu and while help or the editor is open, so the journal does
    // not open on top of them.
    if (IsOpen() || !_controlsVisible || _peeling) return;
    _gamepad->ResetInput();
    ShowGroup(false);
    _controlsVisible = false;
    _journalOpenedOnFrame = Time::FrameCount();
    _panels.ShowJournal(true, _chinese);
}

void TouchControlOverlay::BeginLayoutEdit() {
    _gamepad->ResetInput();
    _panels.ShowHelp(false);
    _editor.Begin(_peeling);
}

// Alpha and raycasts change together, so invisible controls take no touches. _buttonGroup inside
// this group is switched separately, and the buttons show only when both groups do.
void TouchControlOverlay::ShowGroup(bool shown) {
    _group->SetAlpha(shown ? 1.0f : 0.0f);
    _group->SetBlocksRaycasts(shown);
}
