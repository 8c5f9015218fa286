/*
 * Adds the component types one by one to the registry passed in, and the sprite loader to
 * `Assets`; a new component type needs its own line here.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/option_stepper.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_group.h"

void RegisterEngineUiComponents(ComponentRegistry& registry) {
    Assets::RegisterLoader<Sprite>(&Sprite::Load);
    registry.Add<UiBox>();
    registry.Add<Canvas>();
    registry.Add<UiGroup>();
    registry.Add<Image>();
    // The operation's name is a string given apart from the method pointer, so renaming the C++
    // method does not change the name it is registered under.
    registry.Add<Text>().Operation("SetText", &Text::SetText);
    registry.Add<RectMask>();
    registry.Add<Button>();
    registry.Add<Toggle>();
    registry.Add<Slider>();
    registry.Add<OptionStepper>();
    // Registered like `SetText` above: `Operation` is chained to the type just added, so it must
    // follow that type's own `Add`.
    registry.Add<ScrollPane>().Operation("SetVerticalNormalizedPosition", &ScrollPane::SetVerticalNormalizedPosition);
    registry.Add<VerticalLayoutGroup>();
    registry.Add<HorizontalLayoutGroup>();
    registry.Add<GridLayoutGroup>();
    registry.Add<LayoutHint>();
    registry.Add<UiEventRouter>();
}
