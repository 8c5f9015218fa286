// Makes menu panels usable with a finger on the phone: their plain buttons get a dark nine-slice plate
// with ivory text, and each button's touch area grows up and down to a comfortable finger height,
// never past the safe area nor past the middle of the gap to a neighbour in the same column.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/ui_rect.h"

#include <memory>
#include <vector>

class Image;
class SceneObject;
class UiBox;
class Sprite;

class AndroidMenuSkin {
public:
    static constexpr Color Ivory{1, 240.0f / 255, 210.0f / 255, 1};
    static constexpr const char* PlatePath = "P27Touch/MenuPlate.png";
    static constexpr float PlateBorder = 29;  ///< Pixels on every side.

    /// Waits a frame, then skins the buttons under `page` if it still shows: a panel runs it when it has
    /// finished showing, and the main menu when it shows one of its plain pages.
    static Routine Apply(Ref<SceneObject> page);
    /// The skin itself, at once; false when the plate cannot be read (it is tried again next time).
    static bool SkinNow(SceneObject& page);
    /// A rectangle on the screen, in pixels from the bottom left.
    static UiRect ScreenBounds(const UiBox& rect);
    /// Grows the touch area of the button `index` of `bounds`, whose face is `face`.
    static void ExpandHitArea(Image& face, const std::vector<UiRect>& bounds, size_t index);

private:
    static std::shared_ptr<Sprite> Plate();
    static inline std::shared_ptr<Sprite> s_plate;
};
