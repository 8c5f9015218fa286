/*
 * Asks ZoneVolume at intervals which zone holds the tracked position and stores the answer in
 * state shared by the whole program. Change stores the new zone before raising the event, so a
 * handler that reads Current already sees it.
 */
#include "frame/player/player_zone_tracker.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "frame/player/zone_volume.h"

std::string PlayerZoneTracker::CurrentId() {
    const ZoneVolume* zone = Current();
    return zone ? zone->zoneId : std::string();
}

Transform* PlayerZoneTracker::Target() {
    // Searched again on later polls until something is found, then kept.
    if (!target) {
        if (const AudioListener* listener = World::Current().Find<AudioListener>()) {
            target = &listener->Owner();
        } else if (const Camera* camera = Camera::Main()) {
            target = &camera->Owner();
        }
    }
    return target.Get();
}

void PlayerZoneTracker::Frame() {
    const double now = Time::UnscaledNow();
    if (now < _nextCheck) return;
    _nextCheck = now + checkInterval;
    const Transform* tracked = Target();
    if (!tracked) return;
    ZoneVolume* next = ZoneVolume::At(tracked->Position());
    if (next != Current()) Change(next);
}

void PlayerZoneTracker::Change(ZoneVolume* next) {
    ZoneVolume* previous = Current();
    s_current = next;
    s_changed.Raise(previous, next);
}

void PlayerZoneTracker::Destroyed() {
    // The shared zone outlives this component, so leaving it is announced here.
    if (Current()) Change(nullptr);
}
