// Small builders for the touch layer's interface, which it makes in code: rectangles, images and texts
// that let touches through, and the capsule buttons of its panels.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_rect.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Button;
class Image;
class UiBox;
class SceneObject;
class Sprite;
class Text;

namespace TouchUiParts {
inline constexpr Color PanelInk{1, 242 / 255.0f, 218 / 255.0f, 1};

UiBox& Rect(SceneObject& parent, std::string name);
/// An image that touches pass through, with `sprite` (may be null).
Image& AddImage(SceneObject& parent, std::string name, std::shared_ptr<Sprite> sprite);
/// A centred, auto-sized text from (0.06, bottom) to (0.94, top) of its parent, passing touches through.
Text& MakeDetail(SceneObject& parent, std::string name, float bottom, float top, float size, std::string_view content);
/// A capsule button at `region` running `action` on a click; its label through `label`.
Button& MakeCapsuleButton(SceneObject& parent, std::string name, const UiRect& region, std::shared_ptr<Sprite> capsule,
                          std::function<void()> action, Text*& label, Subscriptions& keep);
}  // namespace TouchUiParts
