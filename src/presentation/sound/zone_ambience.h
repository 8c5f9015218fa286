// The scene's ambience director: each group of loops and scatterers plays at full level in its zones,
// and elsewhere drops to a muted level behind a low-pass, as if heard through a wall; the mixer moves
// to the snapshot of the zone the listener is in.
#pragma once

#include "engine/audio/audio_low_pass_filter.h"
#include "engine/scene/component.h"
#include "presentation/sound/ambient_scatterer.h"
#include "presentation/sound/ambient_sound_player.h"

#include <string>
#include <vector>

class ZoneAmbience : public Component {
public:
    struct Group {
        std::string name = "group";              ///< Named in warnings.
        std::vector<std::string> activeInZones;  ///< Zones of full level; empty is everywhere.
        bool activeOutsideAllZones = false;      ///< Also full while the listener is in no zone.
        float mutedLevel = 0;  ///< The players' level elsewhere; 0.15 to 0.25 is a room behind a door.
        std::vector<Ref<AmbientSoundPlayer>> players;
        std::vector<Ref<AmbientScatterer>> scatterers;  ///< Switched off outside the group's zones.
        bool muffleOutsideZone = true;
        std::vector<Ref<AudioLowPassFilter>> lowPass;  ///< When any, only these are driven and none is added.
        float openCutoffHz = 22000, mutedCutoffHz = 800;
        float filterSeconds = 1.5f;  ///< Seconds of the cutoff's sweep between open and muted.
        RECORD(Group, name, activeInZones, activeOutsideAllZones, mutedLevel, players, scatterers, muffleOutsideZone,
               lowPass, openCutoffHz, mutedCutoffHz, filterSeconds)

        float cutoff = -1;  ///< Hertz in force; negative until the first frame.
        std::vector<Ref<AudioLowPassFilter>> filters;
        bool resolved = false;

        /// Whether the group plays at full level in `zone`, empty for none.
        bool ActiveIn(const std::string& zone) const;
    };

    struct ZoneSnapshot {
        std::string snapshot;  ///< A snapshot of the mixer, by name.
        std::vector<std::string> zones;
        bool outsideAllZones = false;
        RECORD(ZoneSnapshot, snapshot, zones, outsideAllZones)

        bool Matches(const std::string& zone) const;
    };

    std::vector<Group> groups;
    std::vector<ZoneSnapshot> snapshots;  ///< The first that matches wins; none keeps the current one.
    float snapshotSeconds = 1.5f;         ///< Seconds of the mixer's move when the zone changes.
    AUTHORED(ZoneAmbience, groups, snapshots, snapshotSeconds)

    /// The snapshot last moved to, or empty.
    const std::string& CurrentSnapshot() const { return _currentSnapshot; }

private:
    void Start() override;
    void Frame() override;
    void Resolve(Group& group);
    void FollowSnapshot(const std::string& zone);
    static void Drive(Group& group, bool active);

    std::string _currentSnapshot;
};
