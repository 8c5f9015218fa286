// The camp's paperwork look for panels built in code (the booth's market, the desk's documents, and the
// desktop's journal and peel readout): paper sheets, dark ink, one red accent and the interface's own
// buttons. Every rectangle is a region of its parent in fractions, so the panel scales.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <string>
#include <string_view>

namespace PaperUI {
inline constexpr Color Ink{49 / 255.0f, 35 / 255.0f, 24 / 255.0f, 1};
inline constexpr Color Paper{218 / 255.0f, 188 / 255.0f, 143 / 255.0f, 1};
inline constexpr Color Accent{0.72f, 0.16f, 0.12f, 1};
/// The dimmed room behind a sheet that takes the screen.
inline constexpr Color Veil{20 / 255.0f, 14 / 255.0f, 10 / 255.0f, 200 / 255.0f};
inline constexpr std::string_view ButtonTemplate = "ui/button";
inline constexpr std::string_view HeadingTemplate = "ui/heading";

/// An inactive screen-overlay canvas under `parent`, laid out for 1280 × 720.
SceneObject& MakeCanvas(SceneObject& parent, const std::string& name, int sortingOrder);
/// An empty rectangle over `region` of its parent.
SceneObject& MakeRect(SceneObject& parent, const std::string& name, const UiRect& region);
/// A plate of `color`; `catchesInput` stops pointers reaching what lies behind.
Image& MakePlate(SceneObject& parent, const std::string& name, const UiRect& region, const Color& color,
                 bool catchesInput);
/// A nine-sliced paper sprite of the interface art ("ui/sheet", "ui/box") over `region`.
Image& MakeSheet(SceneObject& parent, const std::string& name, const UiRect& region, std::string_view sprite);
/// Ink text sized between 13 and `largest`, vertically centred.
Text& MakeText(SceneObject& parent, const std::string& name, const UiRect& region, float largest, bool bold,
               TextAlign align = TextAlign::Left);
/// The stencilled heading of the interface templates (a sprayed band, its cream title and a red rule under
/// it) over `region`; its title.
Text& MakeHeading(SceneObject& parent, const UiRect& region);
/// A paperwork button from the interface templates, with its "Label" text and selection mark.
Button& MakeButton(SceneObject& parent, const std::string& name, const UiRect& region);
Text* LabelOf(Button& button);
}  // namespace PaperUI
