/*
 * Builds the touch layer's widgets as scene objects in code. Everything starts from a bare
 * rectangle under a parent, to which images, texts and buttons are added as further components of
 * the same object. The scene object tree holds the results, and callers get plain references.
 */
#include "frame/input/touch/touch_ui_parts.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"

UiBox& TouchUiParts::Rect(SceneObject& parent, std::string name) {
    SceneObject& object = World::Current().CreateObject(std::move(name), &parent);
    return object.AddComponent<UiBox>();
}

Image& TouchUiParts::AddImage(SceneObject& parent, std::string name, std::shared_ptr<Sprite> sprite) {
    UiBox& rect = Rect(parent, std::move(name));
    Image& image = rect.Owner().AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.raycastTarget = false;
    return image;
}

Text& TouchUiParts::MakeDetail(SceneObject& parent, std::string name, float bottom, float top, float size,
                               std::string_view content) {
    // With a zero size delta the box spans exactly its anchors, so the text scales with its
    // parent.
    UiBox& rect = Rect(parent, std::move(name));
    rect.SetAnchors({0.06f, bottom}, {0.94f, top});
    rect.SetSizeDelta({0, 0});
    Text& text = rect.Owner().AddComponent<Text>();
    text.SetAutoSize(9, size);
    text.align = TextAlign::Center;
    text.verticalAlign = TextVerticalAlign::Middle;
    text.raycastTarget = false;
    text.SetColor(PanelInk);
    text.SetText(std::string(content));
    return text;
}

Button& TouchUiParts::MakeCapsuleButton(SceneObject& parent, std::string name, const UiRect& region,
                                        std::shared_ptr<Sprite> capsule, std::function<void()> action, Text*& label,
                                        Subscriptions& keep) {
    UiBox& rect = Rect(parent, std::move(name));
    rect.SetRegion(region);
    // The image is not made through AddImage, which turns raycastTarget off and would let clicks
    // pass through the button.
    Image& image = rect.Owner().AddComponent<Image>();
    image.SetSprite(std::move(capsule));
    image.SetType(ImageType::Sliced);
    Button& button = rect.Owner().AddComponent<Button>();
    button.targetGraphic = &image;
    // The click subscription goes into `keep`, so the caller holds it together with its others.
    keep.Add(button.onClick.Subscribe(std::move(action)));
    label = &MakeDetail(rect.Owner(), "Label", 0, 1, 22, "");
    return button;
}
