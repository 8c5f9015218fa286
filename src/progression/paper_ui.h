// The camp's paperwork look for panels that the booth and the desk build in code: cream plates, dark
// ink, brown buttons. Every rectangle is a region of its parent in fractions, so the panel scales.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <string>

namespace PaperUI {
inline constexpr Color Ink{49 / 255.0f, 35 / 255.0f, 24 / 255.0f, 1};
inline constexpr Color ButtonPlate{84 / 255.0f, 57 / 255.0f, 35 / 255.0f, 1};
inline constexpr Color ButtonInk{1, 235 / 255.0f, 202 / 255.0f, 1};

/// An inactive screen-overlay canvas under `parent`, laid out for 1280 × 720.
SceneObject& MakeCanvas(SceneObject& parent, const std::string& name, int sortingOrder);
/// An empty rectangle over `region` of its parent.
SceneObject& MakeRect(SceneObject& parent, const std::string& name, const UiRect& region);
/// A plate of `color`; `catchesInput` stops pointers reaching what lies behind.
Image& MakePlate(SceneObject& parent, const std::string& name, const UiRect& region, const Color& color,
                 bool catchesInput);
/// Ink text sized between 13 and `largest`, vertically centred.
Text& MakeText(SceneObject& parent, const std::string& name, const UiRect& region, float largest, bool bold,
               TextAlign align = TextAlign::Left);
/// A brown plate button with a centred "Label" text.
Button& MakeButton(SceneObject& parent, const std::string& name, const UiRect& region);
Text* LabelOf(Button& button);
}  // namespace PaperUI
