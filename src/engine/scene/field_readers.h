// Turning content values into fields of every authored type. Each reader checks the kind of the value
// and reports a wrong one through the context, leaving the field as it was.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/authored.h"
#include "engine/scene/content_value.h"
#include "engine/scene/field_table.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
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

/// The names of an enumeration's values, in the order of `EnumNames<E>::Values`.
template <NamedEnum E>
const std::vector<std::string_view>& EnumValueNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> read;
        for (const auto& entry : EnumNames<E>::Values) read.push_back(entry.first);
        return read;
    }();
    return names;
}

/// Finds the name that `value` gives among `names`.
bool ReadEnumName(const ContentValue& value, const std::vector<std::string_view>& names, size_t& index,
                  LoadContext& context);

template <NamedEnum E>
bool ReadValue(const ContentValue& value, E& out, LoadContext& context) {
    size_t index = 0;
    if (!ReadEnumName(value, EnumValueNames<E>(), index, context)) return false;
    out = EnumNames<E>::Values[index].second;
    return true;
}

/// Whether `value` is an array, reported when it is not.
bool IsList(const ContentValue& value, LoadContext& context);
/// Reads item `index` of the array `value` into `item` under its index in messages.
bool ReadListItem(const ContentValue& value, size_t index, void* item, FieldReader read, LoadContext& context);

template <typename T>
bool ReadValue(const ContentValue& value, std::vector<T>& out, LoadContext& context);

/// Gives a reference field of one target type the object its path names: none when `target` is null;
/// says whether the object has what the field refers to.
using ReferenceBinder = bool (*)(void* field, SceneObject* target);
/// A reference to an object by path from the object that holds the field: "./Child", "../Sibling",
/// "/Root/Child"; null or "" for none. Bound once every object of the file exists.
bool ReadReference(const ContentValue& value, void* field, ReferenceBinder bind, LoadContext& context);

template <typename T>
bool BindReference(void* field, SceneObject* target) {
    Ref<T>& out = *static_cast<Ref<T>*>(field);
    if (!target) {
        out.Reset();
        return true;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        out = target;
        return true;
    } else {
        // A reference to a component takes that component of the object.
        T* component = target->GetComponent<T>();
        out = component;
        return component != nullptr;
    }
}

template <typename T>
bool ReadValue(const ContentValue& value, Ref<T>& out, LoadContext& context) {
    return ReadReference(value, &out, &BindReference<T>, context);
}

/// Loads the asset at `path` into an asset field of one type, or empties the field when `path` is "".
using AssetBinder = bool (*)(void* field, const std::string& path, std::string& error);
/// An asset by its content path; null or "" for none.
bool ReadAsset(const ContentValue& value, void* field, AssetBinder bind, LoadContext& context);

template <typename T>
bool BindAsset(void* field, const std::string& path, std::string& error) {
    AssetRef<T>& out = *static_cast<AssetRef<T>*>(field);
    out = path.empty() ? AssetRef<T>() : Assets::Load<T>(path, error);
    return path.empty() || static_cast<bool>(out);
}

template <typename T>
bool ReadValue(const ContentValue& value, AssetRef<T>& out, LoadContext& context) {
    return ReadAsset(value, &out, &BindAsset<T>, context);
}

template <typename T>
concept AuthoredRecord = std::is_class_v<T> && requires(int& visit) {
    T::DescribeFields(visit);
};

/// The table of the fields that `T::DescribeFields` lists, made on first use.
template <typename T>
const FieldTable& FieldsOf();

/// Reads the keys of `value` into the fields that `T::DescribeFields` lists; unknown keys are errors.
template <typename T>
bool ReadFields(const ContentValue& value, T& target, LoadContext& context) {
    Component* component = nullptr;
    if constexpr (std::is_base_of_v<Component, T>) component = &target;
    return FieldsOf<T>().Read(value, &target, component, context);
}

template <AuthoredRecord T>
bool ReadValue(const ContentValue& value, T& out, LoadContext& context) {
    return ReadFields(value, out, context);
}

namespace detail {
template <typename T>
bool ReadField(const ContentValue& value, void* field, LoadContext& context) {
    return ReadValue(value, *static_cast<T*>(field), context);
}

template <typename T>
constexpr auto ValueNamesOf() {
    if constexpr (NamedEnum<T>) {
        return &EnumValueNames<T>;
    } else {
        return static_cast<const std::vector<std::string_view>& (*)()>(nullptr);
    }
}

/// The one description of every field of C++ type T.
template <typename T>
inline constexpr FieldType FieldTypeOf{KindOfField<T>(), &ReadField<T>, ValueNamesOf<T>()};

/// Fills the table of `T` from the member pointers that its `DescribeFields` lists.
template <typename T>
struct FieldTableBuilder {
    FieldTable& table;

    template <typename Owner, typename Member>
    void operator()(std::string_view name, Member Owner::*member) {
        // A member of a base is a member of T, at the base's place in T.
        Member T::*own = member;
        // The C++ ABI of every target we build for (x86-64 and 64-bit Arm) holds a pointer to a data member
        // as the member's offset in bytes from the start of its class; the size check guards the assumption.
        static_assert(sizeof(own) == sizeof(std::ptrdiff_t));
        table.Add(name, FieldTypeOf<Member>, std::bit_cast<std::ptrdiff_t>(own));
    }
};
}  // namespace detail

template <typename T>
bool ReadValue(const ContentValue& value, std::vector<T>& out, LoadContext& context) {
    if (!IsList(value, context)) return false;
    std::vector<T> read(value.Size());
    bool ok = true;
    for (size_t i = 0; i < read.size(); ++i) {
        ok = ReadListItem(value, i, &read[i], &detail::ReadField<T>, context) && ok;
    }
    out = std::move(read);
    return ok;
}

template <typename T>
const FieldTable& FieldsOf() {
    static const FieldTable table = [] {
        FieldTable fields;
        detail::FieldTableBuilder<T> builder{fields};
        T::DescribeFields(builder);
        return fields;
    }();
    return table;
}
