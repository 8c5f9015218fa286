// Random placed one-shots around the listener by category, at random intervals, from a small pool of
// sources, with a smallest gap between any two so that events never bunch up.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

class AmbientScatterer : public Component {
public:
    struct Category {
        std::string name = "category";
        std::vector<AssetRef<AudioClipContainer>> clips;  ///< Variations: more of them, less repetition.
        Vec2 interval{25, 70};                            ///< Seconds between two events, min and max.
        Vec2 volume{0.65f, 1};                            ///< Linear factor.
        Vec2 pitch{0.94f, 1.06f};
        Vec2 distance{4, 20};         ///< Metres from the listener.
        float spatialBlend = 0.8f;    ///< 0 flat, 1 placed; 0.6 to 0.85 suits sounds behind walls.
        float verticalSpread = 1.5f;  ///< Metres up or down from the listener.
        bool muted = false;
        RECORD(Category, name, clips, interval, volume, pitch, distance, spatialBlend, verticalSpread, muted)

        double nextTime = 0;  ///< Game seconds when it may fire next.
        int lastIndex = -1;   ///< The clip played last.
    };

    std::string output = "Distant";  ///< The mixer group of the one-shots.
    float masterVolume = 1;
    int maxConcurrent = 4;      ///< One-shots at once; also the pool's size.
    float globalMinGap = 1.5f;  ///< Seconds between any two events.
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 3, maxDistance = 60;  ///< Metres.
    std::vector<Category> categories;
    AUTHORED(AmbientScatterer, output, masterVolume, maxConcurrent, globalMinGap, rolloff, minDistance, maxDistance,
             categories)

    /// Fires the first category of this name once, at once, whatever its timer and the gap.
    void FireNow(std::string_view categoryName);
    /// The pool's sources, for a look at what plays.
    const std::vector<Ref<AudioSource>>& Pool() const { return _pool; }

private:
    void Wake() override;
    void Enabled() override;
    void Frame() override;
    void Fire(Category& category);
    /// A clip index that differs from the last one whenever there is a choice.
    static int PickClip(Category& category);

    std::vector<Ref<AudioSource>> _pool;
    Ref<Transform> _listener;
    double _nextAllowed = 0;
};
