/*
 * Measures the panel's two end positions once, then polls the player's distance until the shutter
 * opens for good. Frame calls Open, which starts Roll or snaps the panel; both use the positions
 * from Wake, so Wake must run first.
 */
#include "presentation/world/rolling_shutter.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "frame/player/player.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>

void RollingShutter::Wake() {
    if (!panel) return;
    _closedPosition = panel->LocalPosition();
    const float length = glm::length(localDirection);
    // Too short a direction becomes zero, which leaves the open position equal to the closed one.
    const Vec3 direction = length > 1e-5f ? localDirection / length : Vec3(0);
    _openPosition = _closedPosition + (panel->LocalRotation() * direction) * distance;
}

void RollingShutter::Frame() {
    if (locked || _isOpen || Time::Now() < _nextPoll) return;
    _nextPoll = Time::Now() + std::max(0.0f, pollInterval);
    if (!_player) {
        Player* player = World::Current().Find<Player>();
        if (!player) return;
        _player = &player->Owner();
    }
    const Vec3 offset = _player->Position() - Owner().Position();
    if (glm::dot(offset, offset) <= triggerRadius * triggerRadius) Open();
}

void RollingShutter::Open() {
    if (_isOpen) return;
    // Set before the report and the event, so a listener that calls Open again returns at once.
    _isOpen = true;
    if (panel) {
        if (openDuration > 0 && IsActiveAndEnabled())
            StartRoutine(Roll());
        else
            panel->SetLocalPosition(_openPosition);
    }
    if (QuestManager* quests = QuestManager::Instance(); quests && !questFlag.empty()) quests->ReportFlag(questFlag);
    onOpened.Invoke();
}

void RollingShutter::Disabled() {
    StopAllRoutines();
    // Stopping Roll can leave the panel partway, so it jumps to its end.
    if (_isOpen && panel) panel->SetLocalPosition(_openPosition);
}

Routine RollingShutter::Roll() {
    for (float elapsed = 0; elapsed < openDuration; elapsed += Time::Delta()) {
        const float t = elapsed / openDuration;
        const float eased = openCurve.Empty() ? t * t * (3 - 2 * t) : openCurve.Evaluate(t);
        panel->SetLocalPosition(glm::mix(_closedPosition, _openPosition, std::clamp(eased, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    // The loop stops short of t = 1, so the end is set here.
    panel->SetLocalPosition(_openPosition);
}
