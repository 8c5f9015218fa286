/*
 * Builds panel parts as scene objects, each helper resting on a simpler one: a button is a plate
 * with a text, and plates and texts are rectangles. The helpers keep no state; they return
 * references to parts created under the given parent in the current world.
 */
#include "progression/paper_ui.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace PaperUI {
SceneObject& MakeCanvas(SceneObject& parent, const std::string& name, int sortingOrder) {
    SceneObject& object = World::Current().CreateObject(name, &parent);
    // Switched off before its components are added, so a half-built panel is not active; the
    // caller activates it when ready.
    object.SetActive(false);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return object;
}

SceneObject& MakeRect(SceneObject& parent, const std::string& name, const UiRect& region) {
    SceneObject& object = World::Current().CreateObject(name, &parent);
    object.AddComponent<RectTransform>().SetRegion(region);
    return object;
}

Image& MakePlate(SceneObject& parent, const std::string& name, const UiRect& region, const Color& color,
                 bool catchesInput) {
    Image& image = MakeRect(parent, name, region).AddComponent<Image>();
    image.SetColor(color);
    image.raycastTarget = catchesInput;
    return image;
}

Text& MakeText(SceneObject& parent, const std::string& name, const UiRect& region, float largest, bool bold,
               TextAlign align) {
    Text& text = MakeRect(parent, name, region).AddComponent<Text>();
    text.SetAutoSize(13, largest);
    text.SetFontSize(largest);
    text.SetBold(bold);
    text.align = align;
    text.verticalAlign = TextVerticalAlign::Middle;
    text.SetColor(Ink);
    // Text lets pointers through, so a click on a button's label reaches the plate beneath it.
    text.raycastTarget = false;
    return text;
}

Button& MakeButton(SceneObject& parent, const std::string& name, const UiRect& region) {
    // The plate must catch input, as it is the button's surface for pointers.
    Image& plate = MakePlate(parent, name, region, ButtonPlate, true);
    Button& button = plate.Owner().AddComponent<Button>();
    button.targetGraphic = &plate;
    Text& label = MakeText(plate.Owner(), "Label", {0.05f, 0.07f, 0.90f, 0.86f}, 24, true, TextAlign::Center);
    label.SetColor(ButtonInk);
    return button;
}

// Relies on the child name "Label" given in MakeButton; a button without such a child gives null.
Text* LabelOf(Button& button) {
    SceneObject* label = button.Owner().Find("Label");
    return label ? label->GetComponent<Text>() : nullptr;
}
}  // namespace PaperUI
