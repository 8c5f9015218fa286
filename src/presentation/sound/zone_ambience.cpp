/*
 * Reads the player's zone once a frame and uses it both to choose the mixer snapshot and to drive
 * every resolved group. Start first settles which low-pass filters each group owns; Drive then
 * sets player levels, scatterer switches and the cutoff.
 */
#include "presentation/sound/zone_ambience.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/scene_audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "frame/player/player_zone_tracker.h"
#include "frame/player/zone_volume.h"

#include <algorithm>
#include <cmath>

bool ZoneAmbience::Group::ActiveIn(const std::string& zone) const {
    // Tested before the empty zone, so activeOutsideAllZones matters only to groups that list
    // zones.
    if (activeInZones.empty()) return true;
    if (zone.empty()) return activeOutsideAllZones;
    return std::ranges::find(activeInZones, zone) != activeInZones.end();
}

bool ZoneAmbience::ZoneSnapshot::Matches(const std::string& zone) const {
    // Unlike a group, an entry with no zones and no outside flag matches nothing.
    return zone.empty() ? outsideAllZones : std::ranges::find(zones, zone) != zones.end();
}

void ZoneAmbience::Start() {
    for (Group& group : groups) Resolve(group);
}

void ZoneAmbience::Resolve(Group& group) {
    for (const Ref<AudioLowPassFilter>& filter : group.lowPass)
        if (filter) group.filters.push_back(filter);
    // Filters are added only if the authored list gave none; null entries there do not count.
    if (group.muffleOutsideZone && group.filters.empty()) {
        for (const Ref<AmbientSoundPlayer>& player : group.players) {
            if (!player) continue;
            SceneObject& object = player->Owner();
            AudioLowPassFilter* filter = object.GetComponent<AudioLowPassFilter>();
            // A player adds its sources in its own Wake, so this check has to come later, in
            // Start. Without a source a filter would have nothing to muffle.
            if (!filter && !object.GetComponent<AudioSource>()) {
                Log::Warning("[ZoneAmbience] '{}': {} has no AudioSource (no valid layers?) — muffle filter skipped.",
                             group.name, object.Name());
                continue;
            }
            if (!filter) {
                filter = &object.AddComponent<AudioLowPassFilter>();
                filter->cutoffFrequency = group.openCutoffHz;
            }
            group.filters.emplace_back(filter);
        }
    }
    group.resolved = true;
}

void ZoneAmbience::Frame() {
    const std::string zone = PlayerZoneTracker::CurrentId();
    FollowSnapshot(zone);
    for (Group& group : groups) {
        if (group.resolved) Drive(group, group.ActiveIn(zone));
    }
}

void ZoneAmbience::FollowSnapshot(const std::string& zone) {
    SceneAudio* audio = SceneAudio::Current();
    if (!audio) return;
    AudioMixer& mixer = audio->System().Mixer();
    for (const ZoneSnapshot& entry : snapshots) {
        // An entry whose snapshot the mixer lacks is passed over, so a later match can still win.
        if (!mixer.HasSnapshot(entry.snapshot) || !entry.Matches(zone)) continue;
        if (entry.snapshot != _currentSnapshot) {
            // The first move is instant, so the scene opens in its zone's mix instead of sliding
            // into it.
            mixer.TransitionTo(entry.snapshot, _currentSnapshot.empty() ? 0 : snapshotSeconds);
            _currentSnapshot = entry.snapshot;
        }
        return;
    }
}

void ZoneAmbience::Drive(Group& group, bool active) {
    for (const Ref<AmbientSoundPlayer>& player : group.players)
        if (player) player->SetLevel(active ? 1 : group.mutedLevel);
    // Switched only on a change, not every frame.
    for (const Ref<AmbientScatterer>& scatterer : group.scatterers)
        if (scatterer && scatterer->IsEnabled() != active) scatterer->SetEnabled(active);
    if (group.filters.empty()) return;
    const float target = active ? group.openCutoffHz : group.mutedCutoffHz;
    // The first frame jumps straight to the target, with no audible sweep at the start.
    if (group.cutoff < 0) {
        group.cutoff = target;
    } else {
        // A constant rate in hertz: 22000 to 800 over 1.5 seconds is about 14133 a second. The
        // floor of 0.05 avoids dividing by zero.
        const float step = std::abs(group.openCutoffHz - group.mutedCutoffHz) * Time::UnscaledDelta() /
                           std::max(group.filterSeconds, 0.05f);
        // Within one step of the target it lands exactly, so the cutoff cannot overshoot and swing
        // around it.
        group.cutoff = std::abs(target - group.cutoff) <= step
                           ? target
                           : group.cutoff + std::copysign(step, target - group.cutoff);
    }
    for (const Ref<AudioLowPassFilter>& filter : group.filters)
        if (filter) filter->cutoffFrequency = group.cutoff;
}
