/*
 * Restyles the labelled buttons of a menu page and enlarges their touch areas. Apply waits a frame
 * and hands over to SkinNow, which loads the shared plate, measures the active controls of the
 * whole canvas and then treats the buttons inside the page. ExpandHitArea works from those
 * measured rectangles, not from the present padding, so skinning a page again does not add up.
 */
#include "frame/panels/android_menu_skin.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_screen.h"
#include "frame/panels/ui_focus.h"

#include <algorithm>

namespace {
/// The outermost canvas above `object`, or null.
Canvas* RootCanvas(SceneObject& object) {
    Canvas* found = nullptr;
    for (SceneObject* at = &object; at; at = at->Parent()) {
        // Each canvas found higher up replaces the one before, which leaves the outermost.
        if (Canvas* canvas = at->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}
}  // namespace

std::shared_ptr<Sprite> AndroidMenuSkin::Plate() {
    if (s_plate) return s_plate;
    UiImageData image;
    std::string error;
    if (!Sprite::ReadImage(PlatePath, image, error)) return nullptr;
    // Only a successful read fills the cache; after a failure the next call reads the file again.
    s_plate = Sprite::Create(image, {PlateBorder, PlateBorder, PlateBorder, PlateBorder}, 100);
    return s_plate;
}

Routine AndroidMenuSkin::Apply(Ref<SceneObject> page) {
    co_await NextFrame();
    // The page may have been destroyed or hidden during the wait.
    if (page && page->ActiveInHierarchy()) SkinNow(*page);
}

bool AndroidMenuSkin::SkinNow(SceneObject& page) {
    const std::shared_ptr<Sprite> plate = Plate();
    if (!plate) return false;
    Canvas* canvas = RootCanvas(page);
    // The rectangles are read right below, so the layout has to be current.
    if (canvas) canvas->ForceLayout();
    SceneObject& root = canvas ? canvas->Owner() : page;
    std::vector<Selectable*> controls;
    // Controls outside the page are measured too, because they limit how far its buttons may grow.
    root.GetComponentsInChildren(controls);
    std::erase_if(controls, [](const Selectable* control) { return !control->IsActiveAndEnabled(); });
    std::vector<UiRect> bounds;
    for (const Selectable* control : controls) {
        const UiBox* rect = control->GetComponent<UiBox>();
        // A control without a rectangle gets an empty one to keep both lists on the same indices;
        // ExpandHitArea ignores it as a neighbour.
        bounds.push_back(rect ? ScreenBounds(*rect) : UiRect{});
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* button = dynamic_cast<Button*>(controls[i]);
        if (!button || !UIFocus::IsInside(&button->Owner(), &page)) continue;
        auto* face = dynamic_cast<Image*>(button->targetGraphic.Get());
        std::vector<Text*> labels;
        button->Owner().GetComponentsInChildren(labels);
        // A button is skinned only if its target graphic is an image on its own object and it has
        // a text below it.
        if (!face || &face->Owner() != &button->Owner() || labels.empty()) continue;
        face->SetSprite(plate);
        face->SetType(ImageType::Sliced);
        face->SetColor({1, 1, 1, 1});
        for (Text* label : labels) label->SetColor(Ivory);
        ExpandHitArea(*face, bounds, i);
    }
    return true;
}

UiRect AndroidMenuSkin::ScreenBounds(const UiBox& rect) { return rect.ScreenRect(); }

void AndroidMenuSkin::ExpandHitArea(Image& face, const std::vector<UiRect>& bounds, size_t index) {
    const UiRect& own = bounds[index];
    if (!face.raycastTarget || own.width <= 0 || own.height <= 0) return;
    // The height is 48/160 inch: 96 pixels at 320 dpi, so a button 60 pixels tall grows by 18 on
    // each side. With no known dpi it is 7.5% of the screen height.
    const float wanted = UiScreen::Dpi() > 0 ? UiScreen::Dpi() * 48 / 160 : float(UiScreen::Size().y) * 0.075f;
    const float grow = std::max((wanted - own.height) * 0.5f, 0.0f);
    const UiRect safe = UiScreen::SafeArea();
    float top = std::min(grow, safe.y + safe.height - (own.y + own.height));
    float bottom = std::min(grow, own.y - safe.y);
    for (size_t i = 0; i < bounds.size(); ++i) {
        const UiRect& other = bounds[i];
        if (i == index || other.width <= 0 || other.height <= 0) continue;
        // Neighbours that share no horizontal span, or only touch at an edge, do not limit the
        // growth.
        if (own.x >= other.x + other.width || own.x + own.width <= other.x) continue;
        if (own.y >= other.y + other.height) {
            // Each side may take half the gap, so two growing neighbours meet in the middle
            // without overlapping: a gap of 20 pixels allows 10.
            bottom = std::min(bottom, (own.y - (other.y + other.height)) * 0.5f);
        } else if (own.y + own.height <= other.y) {
            top = std::min(top, (other.y - (own.y + own.height)) * 0.5f);
        } else {
            // Rectangles that already overlap leave no gap to share, so this button does not grow
            // at all.
            top = bottom = 0;
        }
    }
    const UiBox* rect = face.Rect();
    // Padding is in the box's own units: a box 50 units high that covers 100 pixels gives a factor
    // of 0.5.
    const float toOwnUnits = rect ? rect->Rect().height / own.height : 1;
    Vec4 padding = face.raycastPadding;
    // Negative padding enlarges the area. The lower bound of zero keeps a button that sticks out
    // of the safe area from shrinking.
    padding.y = -toOwnUnits * std::max(bottom, 0.0f);
    padding.w = -toOwnUnits * std::max(top, 0.0f);
    face.SetRaycastPadding(padding);
}
