#include "engine/ui/ui_components.h"

#include "engine/scene/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/option_stepper.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

void RegisterEngineUiComponents(ComponentRegistry& registry) {
    Assets::RegisterLoader<Sprite>(&Sprite::Load);
    registry.Add<RectTransform>();
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<Image>();
    registry.Add<Text>().Operation("SetText", &Text::SetText);
    registry.Add<RectMask>();
    registry.Add<Button>();
    registry.Add<Toggle>();
    registry.Add<Slider>();
    registry.Add<OptionStepper>();
    registry.Add<ScrollRect>().Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    registry.Add<VerticalLayoutGroup>();
    registry.Add<HorizontalLayoutGroup>();
    registry.Add<GridLayoutGroup>();
    registry.Add<LayoutElement>();
    registry.Add<EventSystem>();
}
