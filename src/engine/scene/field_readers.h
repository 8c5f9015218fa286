// Turning content values into fields of every authored type. Each reader checks the kind of the value
// and reports a wrong one through the context, leaving the field as it was.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/authored.h"
#include "engine/scene/content_value.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

bool ReadValue(const ContentValue& value, bool& out, LoadContext& context);
bool ReadValue(const ContentValue& value, float& out, LoadContext& context);
bool ReadValue(const ContentValue& value, double& out, LoadContext& context);
bool ReadValue(const ContentValue& value, std::string& out, LoadContext& context);
bool ReadValue(const ContentValue& value, Vec2& out, LoadContext& context);
bool ReadValue(const ContentValue& value, Vec3& out, LoadContext& context);
bool ReadValue(const ContentValue& value, Vec4& out, LoadContext& context);
/// Euler angles in degrees [pitch, yaw, roll], or a quaternion [x, y, z, w].
bool ReadValue(const ContentValue& value, Quat& out, LoadContext& context);
/// [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
bool ReadValue(const ContentValue& value, Color& out, LoadContext& context);
bool ReadInteger(const ContentValue& value, int64_t low, int64_t high, int64_t& out, LoadContext& context);

template <std::integral T>
requires(!std::is_same_v<T, bool>) bool ReadValue(const ContentValue& value, T& out, LoadContext& context) {
    int64_t wide = 0;
    if (!ReadInteger(value, static_cast<int64_t>(std::numeric_limits<T>::min()),
                     static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX)), wide,
                     context)) {
        return false;
    }
    out = static_cast<T>(wide);
    return true;
}

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::Values;
};

template <NamedEnum E>
bool ReadValue(const ContentValue& value, E& out, LoadContext& context) {
    if (!value.IsString()) {
        context.Error(fmt::format("expected the name of a value, not {}", value.KindName()));
        return false;
    }
    const std::string name = value.String();
    for (const auto& [valueName, enumValue] : EnumNames<E>::Values) {
        if (valueName == name) {
            out = enumValue;
            return true;
        }
    }
    std::string known;
    for (const auto& entry : EnumNames<E>::Values) known += (known.empty() ? "" : ", ") + std::string(entry.first);
    context.Error(fmt::format("'{}' is not one of {}", name, known));
    return false;
}

template <typename T>
bool ReadValue(const ContentValue& value, std::vector<T>& out, LoadContext& context) {
    if (!value.IsArray()) {
        context.Error(fmt::format("expected an array, not {}", value.KindName()));
        return false;
    }
    std::vector<T> read(value.Size());
    bool ok = true;
    for (size_t i = 0; i < read.size(); ++i) {
        FieldScope scope(context, fmt::format("[{}]", i));
        ok = ReadValue(value.At(i), read[i], context) && ok;
    }
    out = std::move(read);
    return ok;
}

/// A reference to an object by path from the object that holds the field: "./Child", "../Sibling",
/// "/Root/Child"; null or "" for none. A reference to a component takes that component of the object.
template <typename T>
bool ReadValue(const ContentValue& value, Ref<T>& out, LoadContext& context) {
    if (value.IsNull()) {
        out.Reset();
        return true;
    }
    if (!value.IsString()) {
        context.Error(fmt::format("expected the path of an object, not {}", value.KindName()));
        return false;
    }
    context.Defer(value.String(), [&out](SceneObject* target) {
        if (!target) {
            out.Reset();
            return true;
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = target;
            return true;
        } else {
            T* component = target->GetComponent<T>();
            out = component;
            return component != nullptr;
        }
    });
    return true;
}

/// An asset by its content path; null or "" for none.
template <typename T>
bool ReadValue(const ContentValue& value, AssetRef<T>& out, LoadContext& context) {
    if (value.IsNull() || (value.IsString() && value.String().empty())) {
        out = {};
        return true;
    }
    if (!value.IsString()) {
        context.Error(fmt::format("expected the path of an asset, not {}", value.KindName()));
        return false;
    }
    std::string error;
    out = Assets::Load<T>(value.String(), error);
    if (!out) context.Error(error);
    return static_cast<bool>(out);
}

/// Reads the keys of `value` into the fields that `T::DescribeFields` lists; unknown keys are errors.
template <typename T>
bool ReadFields(const ContentValue& value, T& target, LoadContext& context);

template <typename T>
concept AuthoredRecord = std::is_class_v<T> && requires(int& visit) {
    T::DescribeFields(visit);
};

template <AuthoredRecord T>
bool ReadValue(const ContentValue& value, T& out, LoadContext& context) {
    return ReadFields(value, out, context);
}

namespace detail {
template <typename T>
struct FieldReaderVisitor {
    const ContentValue& value;
    T& target;
    LoadContext& context;
    std::vector<std::string>& seen;
    bool ok = true;

    template <typename Owner, typename Member>
    void operator()(const char* name, Member Owner::*member) {
        if (!value.Has(name)) return;
        seen.emplace_back(name);
        FieldScope scope(context, name);
        ok = ReadValue(value.Get(name), static_cast<Owner&>(target).*member, context) && ok;
    }
};
}  // namespace detail

template <typename T>
bool ReadFields(const ContentValue& value, T& target, LoadContext& context) {
    if (!value.IsObject()) {
        context.Error(fmt::format("expected an object, not {}", value.KindName()));
        return false;
    }
    std::vector<std::string> seen;
    detail::FieldReaderVisitor<T> visitor{value, target, context, seen};
    T::DescribeFields(visitor);
    bool ok = visitor.ok;
    for (const std::string& key : value.Keys()) {
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        if constexpr (std::is_base_of_v<Component, T>) {
            // Every component may be authored disabled.
            if (key == "enabled") {
                bool enabled = true;
                FieldScope scope(context, key);
                if (ReadValue(value.Get(key), enabled, context)) target.SetEnabled(enabled);
                continue;
            }
        }
        FieldScope scope(context, key);
        context.Error("no such field");
        ok = false;
    }
    return ok;
}
