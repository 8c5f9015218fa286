/*
 * Keeps a tree of groups and works out for each the gain and filtering its sounds get. A group's
 * property has an authored value, a blended one that snapshot transitions move, and an optional
 * held one set through an exposed name, which wins over the blend. `TransitionTo` sets the ends of
 * a blend and `Update` advances it. Every change ends in `Resolve`, which multiplies each group's
 * factors by its parent's, so the stored results are current between calls.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_math.h"
#include "engine/core/math.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace {
constexpr size_t VolumeIndex = static_cast<size_t>(MixerProperty::Volume);

// Cutoffs stay at or above `MinCutoff`, so the logarithms in `BlendProperty` are always of
// positive numbers.
float ClampProperty(MixerProperty property, float value) {
    if (property == MixerProperty::Volume) return Math::Clamp(value, AudioMath::MinDecibels, AudioMath::MaxDecibels);
    return Math::Clamp(value, AudioMath::MinCutoff, AudioMath::OpenCutoff);
}

/// Volumes move evenly in decibels and cutoffs evenly in octaves, as the ear hears them.
float BlendProperty(size_t property, float from, float to, float t) {
    // Returns the target itself at the end, free of rounding from the logarithms.
    if (t >= 1 || from == to) return to;
    if (property == VolumeIndex) return Math::Lerp(from, to, t);
    // Halfway from 1000 to 4000 Hz is 2000, one octave from each.
    return std::exp2(Math::Lerp(std::log2(from), std::log2(to), t));
}
}  // namespace

// Master takes index 0, which `Index` relies on as its fallback.
AudioMixer::AudioMixer(float masterVolume, float masterCutoff) { AddGroup("Master", {}, masterVolume, masterCutoff); }

MixerGroupId AudioMixer::AddGroup(std::string name, MixerGroupId parent, float volume, float cutoff) {
    if (FindGroup(name)) throw std::invalid_argument(fmt::format("the mixer has two groups named \"{}\"", name));
    // The first group is the root. A later one takes an existing parent, or Master when the id is
    // unknown, so a parent's index is always lower than its child's.
    Group group{std::move(name), _groups.empty() ? -1 : static_cast<int>(Index(parent))};
    group.authored = {ClampProperty(MixerProperty::Volume, volume), ClampProperty(MixerProperty::Cutoff, cutoff)};
    // Both ends of the blend match, so a transition already running leaves a new group at its
    // authored level.
    group.from = group.to = group.current = group.authored;
    _groups.push_back(std::move(group));
    Resolve();
    return {static_cast<int>(_groups.size() - 1)};
}

void AudioMixer::Expose(std::string name, MixerGroupId group, MixerProperty property) {
    if (FindExposed(name)) throw std::invalid_argument(fmt::format("the mixer exposes \"{}\" twice", name));
    _exposed.push_back({std::move(name), static_cast<int>(Index(group)), property});
}

void AudioMixer::AddSnapshot(std::string name, const std::vector<Setting>& settings) {
    if (HasSnapshot(name)) throw std::invalid_argument(fmt::format("the mixer has two snapshots named \"{}\"", name));
    _snapshots.push_back({std::move(name), settings});
}

std::optional<MixerGroupId> AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].name == name) return MixerGroupId{static_cast<int>(i)};
    }
    return std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const Exposed* exposed = FindExposed(name);
    if (!exposed) return false;
    // Held apart from the blend, so the value stays through snapshot changes until `ClearFloat`.
    _groups[static_cast<size_t>(exposed->group)].held[static_cast<size_t>(exposed->property)] =
        ClampProperty(exposed->property, value);
    Resolve();
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Exposed* exposed = FindExposed(name);
    if (!exposed) return std::nullopt;
    return Value({exposed->group}, exposed->property);
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Exposed* exposed = FindExposed(name);
    if (!exposed) return false;
    // The group drops to wherever the blend stands now, which may differ from its level when the
    // value was set.
    _groups[static_cast<size_t>(exposed->group)].held[static_cast<size_t>(exposed->property)].reset();
    Resolve();
    return true;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const int index = FindSnapshot(snapshot);
    if (index < 0) return false;
    for (Group& group : _groups) {
        // Starting from the present blend rather than the last target avoids a jump when one
        // transition interrupts another.
        group.from = group.current;
        // Properties the snapshot does not mention return to their authored values.
        group.to = group.authored;
    }
    for (const Setting& setting : _snapshots[static_cast<size_t>(index)].settings) {
        _groups[Index(setting.group)].to[static_cast<size_t>(setting.property)] =
            ClampProperty(setting.property, setting.value);
    }
    _currentSnapshot = _snapshots[static_cast<size_t>(index)].name;
    _elapsed = 0;
    _duration = std::max(seconds, 0.0f);
    // A zero duration must land here, since `Update` returns at once when no time is left to run.
    Blend(_duration > 0 ? 0.0f : 1.0f);
    return true;
}

void AudioMixer::Update(float deltaSeconds) {
    if (_elapsed >= _duration) return;
    // Capped at the duration, so the last step blends at exactly 1; negative time counts as none.
    _elapsed = std::min(_elapsed + std::max(deltaSeconds, 0.0f), _duration);
    Blend(_elapsed / _duration);
}

float AudioMixer::Value(MixerGroupId id, MixerProperty property) const {
    const Group& group = _groups[Index(id)];
    const auto slot = static_cast<size_t>(property);
    // A held value hides the blended one, which keeps moving underneath.
    return group.held[slot].value_or(group.current[slot]);
}

size_t AudioMixer::Index(MixerGroupId group) const {
    return group.index >= 0 && static_cast<size_t>(group.index) < _groups.size() ? static_cast<size_t>(group.index) : 0;
}

int AudioMixer::FindSnapshot(std::string_view name) const {
    for (size_t i = 0; i < _snapshots.size(); ++i) {
        if (_snapshots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer is into a vector, so it holds only until the next `Expose`.
const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) const {
    for (const Exposed& exposed : _exposed) {
        if (exposed.name == name) return &exposed;
    }
    return nullptr;
}

void AudioMixer::Blend(float t) {
    for (Group& group : _groups) {
        for (size_t p = 0; p < PropertyCount; ++p) group.current[p] = BlendProperty(p, group.from[p], group.to[p], t);
    }
    Resolve();
}

void AudioMixer::Resolve() {
    // Parents come before their children, so one pass carries every group's chain.
    for (size_t i = 0; i < _groups.size(); ++i) {
        Group& group = _groups[i];
        const MixerGroupId id{static_cast<int>(i)};
        // -20 dB under a Master at -20 dB gives 0.1 times 0.1, or 0.01.
        group.gain = AudioMath::DecibelsToGain(Value(id, MixerProperty::Volume));
        group.gainHf = AudioMath::CutoffToGainHf(Value(id, MixerProperty::Cutoff));
        if (group.parent < 0) continue;
        const Group& parent = _groups[static_cast<size_t>(group.parent)];
        group.gain *= parent.gain;
        group.gainHf *= parent.gainHf;
    }
}
