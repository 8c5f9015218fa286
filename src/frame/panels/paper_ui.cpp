/*
 * Builds panel parts in layers: MakeRect creates a child object with a UiBox, MakePlate and
 * MakeText put a graphic on such a rectangle, and MakeSheet dresses a plate in a sprite. Headings
 * and buttons are instantiated from templates instead. When a sprite or template cannot be used,
 * the error is logged and a plain replacement is built from the lower layers, so callers still get
 * a working reference.
 */
#include "frame/panels/paper_ui.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"

namespace PaperUI {
SceneObject& MakeCanvas(SceneObject& parent, const std::string& name, int sortingOrder) {
    SceneObject& object = World::Current().CreateObject(name, &parent);
    // The canvas comes back inactive, so nothing built under it shows until the caller activates
    // it.
    object.SetActive(false);
    object.AddComponent<UiBox>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return object;
}

SceneObject& MakeRect(SceneObject& parent, const std::string& name, const UiRect& region) {
    SceneObject& object = World::Current().CreateObject(name, &parent);
    object.AddComponent<UiBox>().SetRegion(region);
    return object;
}

Image& MakePlate(SceneObject& parent, const std::string& name, const UiRect& region, const Color& color,
                 bool catchesInput) {
    Image& image = MakeRect(parent, name, region).AddComponent<Image>();
    image.SetColor(color);
    image.raycastTarget = catchesInput;
    return image;
}

Image& MakeSheet(SceneObject& parent, const std::string& name, const UiRect& region, std::string_view sprite) {
    // White leaves the sprite's own colours untinted, and the sheet itself does not catch
    // pointers.
    Image& image = MakePlate(parent, name, region, {1, 1, 1, 1}, false);
    std::string error;
    if (AssetRef<Sprite> art = Assets::Load<Sprite>(std::string(sprite), error)) {
        image.SetSprite(art.Shared());
        image.SetType(ImageType::Sliced);
    } else {
        image.SetColor(Paper);
        Log::Error("{}", error);
    }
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
    // Text would otherwise take the pointer in place of the button or plate under it.
    text.raycastTarget = false;
    return text;
}

Text& MakeHeading(SceneObject& parent, const UiRect& region) {
    std::string error;
    const AssetRef<Template> stencil = Templates::Load(std::string(HeadingTemplate), error);
    SceneObject* made = stencil ? Templates::Instantiate(*stencil, &parent) : nullptr;
    SceneObject* title = made ? made->Find("Title") : nullptr;
    if (Text* text = title ? title->GetComponent<Text>() : nullptr) {
        // The region goes to the template's root, while the caller gets the Text of its "Title"
        // child.
        made->GetComponent<UiBox>()->SetRegion(region);
        return *text;
    }
    // An empty error means the template loaded but gave no usable title, so the message names the
    // template instead.
    Log::Error("{}", error.empty() ? std::string(HeadingTemplate) + " has no title" : error);
    return MakeText(parent, "Heading", region, 32, true, TextAlign::Center);
}

Button& MakeButton(SceneObject& parent, const std::string& name, const UiRect& region) {
    std::string error;
    const AssetRef<Template> paperwork = Templates::Load(std::string(ButtonTemplate), error);
    SceneObject* made = paperwork ? Templates::Instantiate(*paperwork, &parent) : nullptr;
    Button* button = made ? made->GetComponent<Button>() : nullptr;
    if (!button) {
        Log::Error("{}", error.empty() ? std::string(ButtonTemplate) + " has no button" : error);
        // The plate has to catch input here, since it is the surface a pointer hits on this
        // fallback button.
        Image& plate = MakePlate(parent, name, region, Ink, true);
        button = &plate.Owner().AddComponent<Button>();
        button->targetGraphic = &plate;
        // The child must be called "Label", because LabelOf finds it by that name.
        MakeText(plate.Owner(), "Label", {0.05f, 0.07f, 0.90f, 0.86f}, 24, true, TextAlign::Center).SetColor(Paper);
        return *button;
    }
    made->SetName(name);
    made->GetComponent<UiBox>()->SetRegion(region);
    return *button;
}

// Null when the button has no "Label" child or that child has no Text, so callers must check.
Text* LabelOf(Button& button) {
    SceneObject* label = button.Owner().Find("Label");
    return label ? label->GetComponent<Text>() : nullptr;
}
}  // namespace PaperUI
