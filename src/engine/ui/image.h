// A picture on a canvas: a sprite drawn whole, nine-sliced, or filled part way (a bar or a ring); a
// plain coloured rectangle without a sprite.
#pragma once

#include "engine/scene/assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

enum class ImageType : uint8_t { Simple, Sliced, Filled };
ENUM_NAMES(ImageType, Simple, Sliced, Filled)

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic {
public:
    AssetRef<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;  ///< Larger makes a sliced border thinner.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  ///< 0 to 1.
    bool fillClockwise = true;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 top, 1 right, 2 bottom, 3 left.
    int fillOrigin = 0;
    AUTHORED_EXTENDS(Image, Graphic, sprite, type, preserveAspect, fillCenter, pixelsPerUnitMultiplier, fillMethod,
                     fillAmount, fillClockwise, fillOrigin)

    void SetSprite(std::shared_ptr<Sprite> value);
    void SetType(ImageType value);
    void SetFillAmount(float amount);

private:
    void Build(UiMesh& mesh, const UiRect& rect, const UiBuildContext& context) override;
    void BuildSimple(UiMesh& mesh, UiRect rect) const;
    void BuildSliced(UiMesh& mesh, const UiRect& rect) const;
    void BuildFilled(UiMesh& mesh, const UiRect& rect) const;
    void BuildRadial(UiMesh& mesh, const UiRect& rect) const;
    Vec2 UvMin() const;
    Vec2 UvMax() const;
    uint16_t Page() const;
};
