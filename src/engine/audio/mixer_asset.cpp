/*
 * Turns the JSON text of a mixer file into an AudioMixer, checking names, types and fields as it
 * goes. Load reads the file and passes its text to Parse, which hands the parsed tree to a Parser
 * made for that one call. The Parser fills its own mixer in the order groups, exposed parameters,
 * snapshots, start snapshot, since the later sections refer to the earlier ones by name. The first
 * problem found throws with the file name and place, so no half-built mixer is returned.
 */
#include "engine/audio/mixer_asset.h"

#include "engine/audio/audio_math.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace MixerAsset {
namespace {

using Json = nlohmann::json;

// Good for one Build, which moves the mixer out. It keeps only a reference to the file name, so
// that string must outlive it.
class Parser {
public:
    explicit Parser(const std::string& fileName) : _fileName(fileName) {}

    AudioMixer Build(const Json& root) {
        Expect(root.is_object(), "the file", "an object");
        CheckFields(root, "the file", {"groups", "exposed", "snapshots", "startSnapshot"});
        // Must come first: ReadMaster replaces the whole mixer, so anything added before it would
        // be lost.
        if (root.contains("groups")) ReadMaster(root["groups"]);
        for (const Json& entry : Array(root, "exposed", "the file")) ReadExposed(entry);
        for (const Json& entry : Array(root, "snapshots", "the file")) ReadSnapshot(entry);
        if (root.contains("startSnapshot")) {
            const std::string start = String(root["startSnapshot"], "startSnapshot");
            if (!_mixer.TransitionTo(start, 0))
                Fail("startSnapshot", fmt::format("no snapshot is named \"{}\"", start));
        }
        // The mixer is a member, so without the move it would be copied on return.
        return std::move(_mixer);
    }

private:
    // Being marked as never returning lets Property end in a call to this without a return value.
    [[noreturn]] void Fail(std::string_view where, std::string_view what) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", _fileName, where, what));
    }
    void Expect(bool condition, std::string_view where, std::string_view type) const {
        if (!condition) Fail(where, fmt::format("expected {}", type));
    }
    void CheckFields(const Json& object, std::string_view where, std::initializer_list<std::string_view> known) const {
        for (const auto& item : object.items()) {
            // A misspelt field such as "volum" is an error here; otherwise it would be ignored and
            // the default would apply unnoticed.
            if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
                Fail(where, fmt::format("unknown field \"{}\"", item.key()));
            }
        }
    }
    const Json& Array(const Json& object, const char* key, std::string_view where) const {
        // The result is a reference that callers iterate over, so the empty array for an absent
        // key has to outlive the call.
        static const Json Empty = Json::array();
        // Indexing a const object with a key it lacks is undefined in this library, so each lookup
        // here comes after a contains check.
        if (!object.contains(key)) return Empty;
        Expect(object[key].is_array(), fmt::format("{} \"{}\"", where, key), "an array");
        return object[key];
    }
    std::string String(const Json& value, std::string_view where) const {
        Expect(value.is_string(), where, "a string");
        return value.get<std::string>();
    }
    float Number(const Json& object, const char* key, float fallback, std::string_view where) const {
        // Only an absent key gets the fallback; an explicit null is present, is not a number and
        // fails.
        if (!object.contains(key)) return fallback;
        Expect(object[key].is_number(), fmt::format("{} \"{}\"", where, key), "a number");
        return object[key].get<float>();
    }
    MixerGroupId Group(const Json& value, std::string_view where) const {
        const std::string name = String(value, where);
        const auto group = _mixer.FindGroup(name);
        if (!group) Fail(where, fmt::format("no group is named \"{}\"", name));
        return *group;
    }
    MixerProperty Property(const Json& value, std::string_view where) const {
        const std::string name = String(value, where);
        if (name == "volume") return MixerProperty::Volume;
        if (name == "cutoff") return MixerProperty::Cutoff;
        Fail(where, fmt::format("unknown property \"{}\"; a group has \"volume\" and \"cutoff\"", name));
    }

    void ReadMaster(const Json& master) {
        Expect(master.is_object(), "groups", "an object");
        CheckFields(master, "group \"Master\"", {"name", "volume", "cutoff", "children"});
        // The name may be left out, but if it is given it can only be "Master".
        if (master.contains("name") && String(master["name"], "groups \"name\"") != "Master") {
            Fail("groups", "the top group is named \"Master\"");
        }
        // The master's values go in through the constructor, so the default mixer is replaced
        // before children are added.
        _mixer = AudioMixer(Number(master, "volume", 0, "group \"Master\""),
                            Number(master, "cutoff", AudioMath::OpenCutoff, "group \"Master\""));
        // The empty braces make a default MixerGroupId, which is the master group.
        for (const Json& child : Array(master, "children", "group \"Master\"")) ReadGroup(child, {});
    }

    void ReadGroup(const Json& group, MixerGroupId parent) {
        const std::string parentWhere = fmt::format("a child of group \"{}\"", _mixer.GroupName(parent));
        Expect(group.is_object() && group.contains("name"), parentWhere, "an object with a \"name\"");
        const std::string name = String(group["name"], parentWhere);
        const std::string where = fmt::format("group \"{}\"", name);
        CheckFields(group, where, {"name", "volume", "cutoff", "children"});
        // Tested before AddGroup, whose own std::invalid_argument would not name the file or the
        // place.
        if (_mixer.FindGroup(name)) Fail(where, "a second group of this name");
        const MixerGroupId id = _mixer.AddGroup(name, parent, Number(group, "volume", 0, where),
                                                Number(group, "cutoff", AudioMath::OpenCutoff, where));
        // Children come after their parent because they need its id; the nesting of the file
        // becomes the recursion.
        for (const Json& child : Array(group, "children", where)) ReadGroup(child, id);
    }

    void ReadExposed(const Json& entry) {
        Expect(entry.is_object() && entry.contains("name"), "exposed", "an object with a \"name\"");
        const std::string name = String(entry["name"], "exposed \"name\"");
        const std::string where = fmt::format("exposed \"{}\"", name);
        CheckFields(entry, where, {"name", "group", "property"});
        // Serves as an existence test: GetFloat gives a value for every exposed name and nothing
        // for others.
        if (_mixer.GetFloat(name)) Fail(where, "exposed twice");
        Expect(entry.contains("group") && entry.contains("property"), where, "a \"group\" and a \"property\"");
        _mixer.Expose(name, Group(entry["group"], where), Property(entry["property"], where));
    }

    void ReadSnapshot(const Json& entry) {
        Expect(entry.is_object() && entry.contains("name"), "snapshots", "an object with a \"name\"");
        const std::string name = String(entry["name"], "snapshots \"name\"");
        const std::string where = fmt::format("snapshot \"{}\"", name);
        CheckFields(entry, where, {"name", "groups"});
        if (_mixer.HasSnapshot(name)) Fail(where, "a second snapshot of this name");
        std::vector<AudioMixer::Setting> settings;
        if (entry.contains("groups")) {
            Expect(entry["groups"].is_object(), where, "\"groups\" as an object");
            for (const auto& item : entry["groups"].items()) {
                const std::string groupWhere = fmt::format("{} group \"{}\"", where, item.key());
                // The key is a plain string, which converts to a temporary Json value so that
                // Group can look it up like any other name.
                const MixerGroupId group = Group(item.key(), groupWhere);
                Expect(item.value().is_object(), groupWhere, "an object");
                CheckFields(item.value(), groupWhere, {"volume", "cutoff"});
                // CheckFields has already limited the keys to the two property names, and each key
                // comes from the object itself, so the fallback of 0 is not reached. A group that
                // lists only "volume" adds one setting and leaves its cutoff out of the snapshot.
                for (const auto& value : item.value().items()) {
                    settings.push_back({group, Property(value.key(), groupWhere),
                                        Number(item.value(), value.key().c_str(), 0, groupWhere)});
                }
            }
        }
        _mixer.AddSnapshot(name, settings);
    }

    const std::string& _fileName;
    AudioMixer _mixer;
};

}  // namespace

AudioMixer Parse(std::string_view text, const std::string& fileName) {
    // With exceptions turned off, bad text comes back as a discarded value, which lets the error
    // be reported in the same form as the others.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) throw std::runtime_error(fmt::format("{}: not valid JSON", fileName));
    return Parser(fileName).Build(root);
}

AudioMixer Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot open the mixer file", path));
    std::stringstream text;
    // An empty file leaves the text empty, and Parse then reports it as not valid JSON.
    text << file.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace MixerAsset
