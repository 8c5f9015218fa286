// What kind of value an authored field takes, as content writes it: the registry keeps one description per
// field, so that content can be checked against a type without making one.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/authored.h"
#include "engine/scene/object.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

enum class FieldKind : uint8_t {
    Bool,
    Integer,
    Number,
    Text,
    Vector2,
    Vector3,
    Vector4,
    Rotation,     ///< Euler degrees or a quaternion.
    Colour,       ///< Components or "#rrggbb".
    Enumeration,  ///< The name of one of `valueNames`.
    List,
    Record,     ///< An object of named fields.
    Reference,  ///< The path of an object in the scene; null for none.
    Asset,      ///< The content path of an asset; null for none.
    Curve,      ///< A list of [time, value] keys.
    Layers,     ///< A list of layer names, "Everything" or "Nothing".
    Calls,      ///< A list of wired calls.
    Path,       ///< A name resolved elsewhere, such as an input action; null for none.
};

struct FieldDescription {
    std::string name;
    FieldKind kind = FieldKind::Record;
    std::vector<std::string_view> valueNames;  ///< The names an enumeration takes.
};

/// The kind of a field type that the rules below do not cover; types with a reader of their own say.
template <typename T>
struct FieldKindOf;

class Curve;
struct LayerMask;
template <typename... Args>
class WiredEvent;

template <>
struct FieldKindOf<Curve> {
    static constexpr FieldKind Value = FieldKind::Curve;
};
template <>
struct FieldKindOf<LayerMask> {
    static constexpr FieldKind Value = FieldKind::Layers;
};
template <typename... Args>
struct FieldKindOf<WiredEvent<Args...>> {
    static constexpr FieldKind Value = FieldKind::Calls;
};

namespace detail {
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <typename T>
struct IsReference : std::false_type {};
template <typename T>
struct IsReference<Ref<T>> : std::true_type {};
template <typename T>
struct IsAsset : std::false_type {};
template <typename T>
struct IsAsset<AssetRef<T>> : std::true_type {};
}  // namespace detail

template <typename T>
constexpr FieldKind KindOfField() {
    if constexpr (requires { FieldKindOf<T>::Value; }) {
        return FieldKindOf<T>::Value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return FieldKind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        return FieldKind::Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return FieldKind::Number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return FieldKind::Text;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return FieldKind::Vector2;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return FieldKind::Vector3;
    } else if constexpr (std::is_same_v<T, Vec4>) {
        return FieldKind::Vector4;
    } else if constexpr (std::is_same_v<T, Quat>) {
        return FieldKind::Rotation;
    } else if constexpr (std::is_same_v<T, Color>) {
        return FieldKind::Colour;
    } else if constexpr (std::is_enum_v<T>) {
        return FieldKind::Enumeration;
    } else if constexpr (detail::IsList<T>::value) {
        return FieldKind::List;
    } else if constexpr (detail::IsReference<T>::value) {
        return FieldKind::Reference;
    } else if constexpr (detail::IsAsset<T>::value) {
        return FieldKind::Asset;
    } else {
        return FieldKind::Record;
    }
}
