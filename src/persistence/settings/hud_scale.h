// Makes one canvas follow the HUD size setting: a canvas that scales with the screen is laid out for a
// smaller reference screen (so it draws larger); a fixed one gets a larger scale factor.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

class HudScale : public Component {
public:
    Ref<Canvas> scaler;  ///< Empty: the canvas on this object.
    AUTHORED(HudScale, scaler)

    void ApplyScale(float scale);

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;

    Vec2 _baseReference{1280, 720};
    float _baseScaleFactor = 1;
    Subscription _scaleChanged;
};
