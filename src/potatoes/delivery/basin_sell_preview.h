// The price board beside the sell basin: what the potatoes floating in it would fetch. It fades in as
// the player comes near, recounts a few times a second while it shows, and writes its lines only when
// the figures or the language change.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "potatoes/delivery/basin_sell_summary.h"
#include "potatoes/delivery/still_water_volume.h"

class PotatoDeliveryZone;

class BasinSellPreview : public Component {
public:
    Ref<StillWaterVolume> basin;
    AssetRef<PotatoPriceConfig> priceConfig;  ///< The same rules as the delivery zone's.
    Ref<UiGroup> group;                       ///< Empty: the group on this object, added when missing.
    Ref<Text> priceLine, wasteLine, totalLine;
    Ref<Text> comboLine, bloodLine;  ///< Optional.
    Color wasteColor{1, 1, 1, 1}, totalColor{1, 1, 1, 1}, comboColor{1, 1, 1, 1};
    float showDistance = 0;  ///< Metres from the player at which the board is wholly shown.
    float fadeRange = 0;     ///< Metres further over which it fades out.
    float fadeSpeed = 0;     ///< Opacity a second.
    bool faceCamera = false;
    bool hideWhilePeeling = false;  ///< Hidden while the player peels at a bench.
    float refreshInterval = 0;      ///< Seconds between recounts while shown; at least 0.1.
    float acceptSlack = 0;          ///< Sellable down to the peel threshold minus this.
    float fallbackThreshold = 0;
    AUTHORED(BasinSellPreview, basin, priceConfig, group, priceLine, wasteLine, totalLine, comboLine, bloodLine,
             wasteColor, totalColor, comboColor, showDistance, fadeRange, fadeSpeed, faceCamera, hideWhilePeeling,
             refreshInterval, acceptSlack, fallbackThreshold)

    /// The figures on the board, once it has been written.
    const BasinSellSummary* Shown() const { return _hasRendered ? &_last : nullptr; }
    /// The opacity that the board is fading towards: none from behind a board that does not turn.
    float TargetAlpha();

private:
    void Wake() override;
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void Refresh();
    void FaceCamera();

    Ref<Transform> _player;
    Ref<PotatoDeliveryZone> _delivery;
    double _nextRefresh = 0;
    BasinSellSummary _last;
    bool _hasRendered = false;
    bool _lookedForPlayer = false;
    Subscription _localeChanged;
};
