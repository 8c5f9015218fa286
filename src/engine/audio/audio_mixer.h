// The mixer: a tree of groups under "Master", each with a volume in decibels and a low-pass cutoff in
// hertz; exposed parameters that name one such property; snapshots that move many of them at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A group of one mixer; the default is its master group.
struct MixerGroupId {
    int index = 0;
    friend bool operator==(MixerGroupId, MixerGroupId) = default;
};

enum class MixerProperty : uint8_t { Volume, Cutoff };

class AudioMixer {
public:
    /// A value for one property of one group.
    struct Setting {
        MixerGroupId group;
        MixerProperty property = MixerProperty::Volume;
        float value = 0;
    };

    /// A mixer with only its master group, at `masterVolume` decibels and `masterCutoff` hertz.
    explicit AudioMixer(float masterVolume = 0, float masterCutoff = 22000);

    /// Adds a group below `parent`. Names are unique; a second one throws std::invalid_argument.
    MixerGroupId AddGroup(std::string name, MixerGroupId parent, float volume = 0, float cutoff = 22000);
    /// Makes a group's property settable by `name`. Names are unique.
    void Expose(std::string name, MixerGroupId group, MixerProperty property);
    /// A snapshot holds `settings`; the properties it does not name keep their authored values.
    void AddSnapshot(std::string name, const std::vector<Setting>& settings);

    std::optional<MixerGroupId> FindGroup(std::string_view name) const;
    const std::string& GroupName(MixerGroupId group) const { return _groups[Index(group)].name; }
    bool HasSnapshot(std::string_view name) const { return FindSnapshot(name) >= 0; }

    /// Sets an exposed parameter (decibels or hertz); it holds against every snapshot until cleared.
    /// False, and nothing changes, when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    /// The value in force, or nothing when no parameter has that name.
    std::optional<float> GetFloat(std::string_view name) const;
    /// Hands an exposed parameter back to the snapshots.
    bool ClearFloat(std::string_view name);

    /// Moves every property towards `snapshot` over `seconds`, from wherever it stands now; false
    /// when there is no such snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds);
    /// The snapshot last transitioned to, or empty.
    const std::string& CurrentSnapshot() const { return _currentSnapshot; }

    /// Advances a transition by the unscaled frame time.
    void Update(float deltaSeconds);

    /// An unknown group reads as the master group.
    /// The linear gain that a sound in `group` gets from it and every group above it.
    float Gain(MixerGroupId group) const { return _groups[Index(group)].gain; }
    /// The gain at 5 kHz left by the low-pass of `group` and every group above it.
    float GainHf(MixerGroupId group) const { return _groups[Index(group)].gainHf; }
    /// A property's value in force: decibels or hertz.
    float Value(MixerGroupId id, MixerProperty property) const;

private:
    static constexpr int PropertyCount = 2;
    struct Group {
        std::string name;
        int parent = -1;
        std::array<float, PropertyCount> authored{}, from{}, to{}, current{};
        std::array<std::optional<float>, PropertyCount> held{};
        float gain = 1, gainHf = 1;
    };
    struct Exposed {
        std::string name;
        int group = 0;
        MixerProperty property = MixerProperty::Volume;
    };
    struct Snapshot {
        std::string name;
        std::vector<Setting> settings;
    };

    size_t Index(MixerGroupId group) const;
    int FindSnapshot(std::string_view name) const;
    const Exposed* FindExposed(std::string_view name) const;
    void Blend(float t);
    void Resolve();

    std::vector<Group> _groups;
    std::vector<Exposed> _exposed;
    std::vector<Snapshot> _snapshots;
    std::string _currentSnapshot;
    float _elapsed = 0, _duration = 0;
};
