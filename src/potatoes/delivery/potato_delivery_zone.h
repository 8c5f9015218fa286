// The trigger at the end of the water channel where clean potatoes are sold: a potato that enters free
// of the player's hands is either accepted (priced, paid for, counted and taken away, with an effect and
// a sound) or refused (a sound, and a push back against the flow).
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/core/event.h"
#include "engine/render/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "potatoes/economy/potato_price_config.h"

#include <cstdint>
#include <vector>

class Collider;
class PotatoInstance;

class PotatoDeliveryZone : public Component {
public:
    float acceptSlack = 0.07f;        ///< The zone accepts down to the clean threshold minus this.
    float fallbackThreshold = 0.97f;  ///< The clean threshold when no upgrade ladder gives one.
    int64_t baseIncome = 10;          ///< Hundredths a potato without `priceConfig`.
    AssetRef<PotatoPriceConfig> priceConfig;
    Ref<ParticleSystem> acceptVfx;                           ///< Moved to a sold potato and played.
    float rejectPushSpeed = 0;                               ///< m/s given to a refused potato; 0 pushes nothing.
    Vec3 rejectDirection{0, 0, 0};                           ///< In the world; zero pushes along the zone's back.
    std::vector<AssetRef<AudioClipContainer>> acceptSounds;  ///< One picked at random a sale.
    float soundCooldown = 0.07f;                             ///< Seconds: a batch of sales is heard as one.
    float soundMinDistance = 2, soundMaxDistance = 14;       ///< Metres.
    AssetRef<AudioClipContainer> rejectSound;
    AUTHORED(PotatoDeliveryZone, acceptSlack, fallbackThreshold, baseIncome, priceConfig, acceptVfx, rejectPushSpeed,
             rejectDirection, acceptSounds, soundCooldown, soundMinDistance, soundMaxDistance, rejectSound)

    const PotatoPriceConfig* PriceConfig() const { return priceConfig.Get(); }
    /// The clean share a potato must reach: the threshold minus the slack, never below one half.
    float AcceptThreshold() const;
    /// Whether the zone would buy `potato`: a cut potato of the camp's stock, peeled clean to the
    /// threshold. Blood and rot only lower the price.
    bool WouldAccept(const PotatoInstance* potato) const;
    /// What `potato` would be paid now: its price and its combo bonus.
    int64_t PayoutFor(const PotatoInstance& potato) const;

    /// Raised after each sale with the hundredths paid.
    Event<PotatoInstance&, int64_t>& Delivered() { return _delivered; }

private:
    void Wake() override;
    void Entered(Collider& other);
    void Accept(PotatoInstance& potato);
    void Reject(PotatoInstance& potato);
    void PlayAcceptSound(const Vec3& position);
    void PlayAt(const AudioClipContainer& container, const Vec3& position, float pitch);

    Subscriptions _triggers;
    double _nextSoundTime = 0;
    Event<PotatoInstance&, int64_t> _delivered;
};
