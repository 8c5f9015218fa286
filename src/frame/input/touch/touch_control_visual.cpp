/*
 * Each control is assembled once by Build from its table row, then placed by Layout and tinted by
 * Refresh from the state of its input zone. The region lives in the slot's anchors, and face,
 * caption and keycap are placed inside it. Layout reads whether the keycap is active, so
 * ShowKeyHint has to run before it. Pills and round buttons take separate paths through building
 * and layout.
 */
#include "frame/input/touch/touch_control_visual.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch/touch_ui_parts.h"
#include "frame/input/touch/touch_zone_table.h"

#include <algorithm>

namespace {
constexpr Color FaceInk{241 / 255.0f, 217 / 255.0f, 175 / 255.0f, 1};
constexpr Color KeyInk{28 / 255.0f, 22 / 255.0f, 17 / 255.0f, 1};
constexpr Color Clear{0, 0, 0, 0};

// The anchors leave 6% free at each side, and with a zero size delta the text fills the remaining
// 88% of the parent. The text is no raycast target, so a touch on it still reaches the hit image.
Text& AddLabel(SceneObject& parent, const char* name, float low, float high, Color ink) {
    UiBox& rect = TouchUiParts::Rect(parent, name);
    rect.SetAnchors({0.06f, 0}, {0.94f, 1});
    rect.SetSizeDelta({0, 0});
    Text& text = rect.Owner().AddComponent<Text>();
    text.SetAutoSize(low, high);
    text.SetBold(true);
    text.wrap = false;
    text.overflow = TextOverflow::Ellipsis;
    text.verticalAlign = TextVerticalAlign::Middle;
    text.raycastTarget = false;
    text.SetColor(ink);
    return text;
}

// Widths are in Layout's unit u: at u = 2 the "Jump" keycap asks for 124 canvas units, and Layout
// cuts that to the room beside the face.
float KeycapWidthUnits(const std::string& caption) {
    if (caption == "Move") return 76;
    if (caption == "Jump") return 62;
    return caption == "Crouch" ? 52 : 27;
}
}  // namespace

std::shared_ptr<Sprite> TouchFaceSprites::Get(const std::string& name) {
    auto found = _faces.find(name);
    // A null sprite is stored like a found one, and SetFace takes null to mean the control has no
    // picture of its own.
    if (found == _faces.end()) found = _faces.emplace(name, TouchVisualStyle::LoadSprite("P28Touch/" + name)).first;
    return found->second;
}

TouchControlVisual TouchControlVisual::Build(SceneObject& parent, const TouchZoneSpec& row, TouchGamepad& pad,
                                             const Sprites& sprites) {
    TouchControlVisual v;
    v.caption = std::string(row.caption);
    v.defaultRegion = row.region;
    v.isPill = TouchZoneTable::IsPill(row.caption);
    v.slot = &TouchUiParts::Rect(parent, v.caption);
    v.slot->SetRegion(row.region);
    SceneObject& slot = v.slot->Owner();
    Image& hit = TouchUiParts::AddImage(slot, "Touch Hit", nullptr);
    hit.Rect()->Stretch();
    // Fully transparent, yet still a raycast target: this image is the touch area of the whole
    // slot.
    hit.SetColor(Clear);
    hit.raycastTarget = true;
    // The zone sits on the hit image's own object because it looks up the Graphic there to switch
    // touches on and off.
    v.input = &hit.Owner().AddComponent<TouchGamepadZone>();
    v.input->Configure(pad, row.mode, row.button);
    v.circle = &TouchUiParts::Rect(slot, "Control Face");
    v.plate = &TouchUiParts::AddImage(v.circle->Owner(), "Metal Face", v.isPill ? sprites.capsule : nullptr);
    v.plate->Rect()->Stretch();
    if (v.isPill) v.plate->SetType(ImageType::Sliced);
    v.icon = &TouchUiParts::AddImage(v.circle->Owner(), "Action", nullptr);
    TouchVisualStyle::SetGlyph(*v.icon, TouchZoneTable::IconFor(row.caption));
    v.label = &AddLabel(slot, "Label", 9, 24, FaceInk);
    v.label->SetOutline(0.13f, KeyInk);
    // A caption too long for its line beside a small button goes onto two rather than be cut.
    v.label->wrap = !v.isPill;
    Image& keycap = TouchUiParts::AddImage(slot, "Keycap", sprites.keycap);
    keycap.SetType(ImageType::Sliced);
    v.keycap = &keycap.Owner();
    v.badge = &AddLabel(*v.keycap, "Key", 9, 17, KeyInk);
    v.badge->align = TextAlign::Center;
    v.badge->characterSpacing = v.caption == "Move" ? 5 : 0;
    v.badge->SetText(std::string(TouchZoneTable::BadgeFor(row.caption)));
    // The keycap starts hidden, so a Layout before the first ShowKeyHint gives the caption the
    // keyless placement.
    v.keycap->SetActive(false);
    // Only "Move" gets a knob; it stays null elsewhere, which Layout and Refresh test for.
    if (v.caption == "Move")
        v.knob = &TouchUiParts::AddImage(v.circle->Owner(), "Stick Knob", sprites.faces->Get("Knob"));
    // A pill keeps its sliced capsule and visible icon, which SetFace would replace or hide.
    if (!v.isPill) v.SetFace(*sprites.faces, v.caption, TouchZoneTable::IconFor(row.caption));
    return v;
}

void TouchControlVisual::SetFace(TouchFaceSprites& faces, const std::string& name, TouchGlyph glyph) {
    std::shared_ptr<Sprite> own = faces.Get(name);
    if (own) {
        plate->SetSprite(own);
    } else {
        // Without its own picture, a Rotate control uses the glyph itself as its plate, so the
        // separate icon is switched off below to avoid drawing it twice.
        plate->SetSprite(glyph == TouchGlyph::Rotate ? TouchVisualStyle::Glyph(glyph) : faces.Get("Move"));
    }
    TouchVisualStyle::SetGlyph(*icon, glyph);
    if (own || glyph == TouchGlyph::Rotate || glyph == TouchGlyph::Move) icon->SetEnabled(false);
}

// Example for a keyed button with u = 1 and a slot of 256 by 108: the face is min(140.8, 106.9) =
// 106.9 wide, the caption starts at (10 + 106.9) / 256 = 0.46 and is 30 / 108 = 0.28 of the slot
// high.
void TouchControlVisual::Layout(float u, Vec2 safeArea) {
    // A caption shrinks well below its largest size (and beside a button takes two lines) rather than be cut:
    // a pill's has a third of a small capsule, a button's the narrow room beside it.
    label->SetAutoSize(8 * u, 23 * u);
    badge->SetAutoSize(9 * u, 16 * u);
    UiBox* keyRect = keycap->GetComponent<UiBox>();
    if (isPill) {
        circle->Stretch(2);
        icon->Rect()->SetRegion({0.09f, 0.18f, 0.2f, 0.64f});
        // Without its keycap a pill's caption takes the keycap's room as well.
        label->Rect()->SetRegion({0.33f, 0.1f, keycap->ActiveSelf() ? 0.31f : 0.6f, 0.8f});
        keyRect->SetRegion({0.65f, 0.26f, 0.29f, 0.48f});
        return;
    }
    const UiRect area{0, 0, Region().width * safeArea.x, Region().height * safeArea.y};
    const bool big = caption == "Move" || caption == "Rotate";
    const float d = std::min(area.width * (big ? 0.65f : 0.55f), area.height * 0.99f);
    // Anchor and pivot both sit at the middle of the left edge, so the face grows to the right and
    // stays vertically centred.
    circle->SetAnchors({0, 0.5f}, {0, 0.5f});
    circle->SetPivot({0, 0.5f});
    circle->SetAnchoredPosition({0, 0});
    circle->SetSizeDelta({d, d});
    icon->Rect()->SetRegion({0.21f, 0.21f, 0.58f, 0.58f});
    if (knob) {
        UiBox& rect = *knob->Rect();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({d * 0.48f, d * 0.48f});
    }
    // The floor of 1 on the divisor keeps an empty slot from dividing by zero.
    const float h = std::min(0.42f, 30 * u / std::max(area.height, 1.0f));
    const float x = std::clamp((10 * u + d) / std::max(area.width, 1.0f), 0.0f, 1.0f), w = std::max(1 - x, 0.0f);
    const bool keyed = keycap->ActiveSelf();
    // "Move" has its caption just below the middle and its keycap above; other buttons have them
    // the other way round, and without a keycap their caption is centred.
    const float bottom = caption == "Move" ? 0.5f - h : (keyed ? 0.51f : 0.5f - h / 2);
    label->Rect()->SetRegion({x, bottom, w, h});
    if (!keyed) return;
    const float k = std::min(0.32f, 21 * u / std::max(area.height, 1.0f));
    const float kw = std::min(w, u * KeycapWidthUnits(caption) / std::max(area.width, 1.0f));
    keyRect->SetRegion({x, caption == "Move" ? 0.51f : 0.48f - k, kw, k});
}

void TouchControlVisual::Refresh() {
    const bool available = input->InputAvailable(), pressed = input->IsPressed();
    Color face{1, 1, 1, 1};
    if (!available) face = {0.62f, 0.64f, 0.61f, 0.78f};
    if (available && pressed) face = {1, 0.8f, 0.55f, 1};
    plate->SetColor(face);
    icon->SetColor(available ? Color{1, 1, 1, 1} : Color{218 / 255.0f, 208 / 255.0f, 188 / 255.0f, 155 / 255.0f});
    if (!knob) return;
    // The stick value is at most 1 long, so the knob travels a quarter of the face's width. With
    // its own half width of 0.24 that makes 0.49, just inside the face's edge.
    const Vec2 offset = pressed ? input->StickValue() * circle->Rect().width * 0.25f : Vec2(0);
    knob->Rect()->SetAnchoredPosition(offset);
}

void TouchControlVisual::ShowKeyHint(bool shown) {
    shown = shown && !badge->GetText().empty();
    if (keycap->ActiveSelf() != shown) keycap->SetActive(shown);
}

void TouchControlVisual::SetRegion(const UiRect& region) { slot->SetRegion(region); }

UiRect TouchControlVisual::Region() const { return UiRect::FromMinMax(slot->anchorMin, slot->anchorMax); }
