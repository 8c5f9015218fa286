/*
 * Checks content values and converts them into field values, reporting a mismatch through the load
 * context and returning false. The vector, rotation and colour readers share one array check,
 * while lists, references and assets come here through type-erased helpers. Those helpers take a
 * void pointer and a function pointer, and the templates in the header supply the typed half.
 * Assets are bound during the read, but a reference path is only queued, so its outcome comes
 * later.
 */
#include "engine/scene/field_readers.h"

#include <algorithm>
#include <cmath>

namespace {
// The first loop checks every element before the second writes one, so a bad last element can't
// leave `out` half changed. The count must match exactly.
bool ReadNumbers(const ContentValue& value, float* out, size_t count, LoadContext& context) {
    if (!value.IsArray() || value.Size() != count) {
        context.Error(fmt::format("expected an array of {} numbers, not {}", count, value.Dump()));
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!value.At(i).IsNumber()) {
            context.Error(fmt::format("expected an array of {} numbers, not {}", count, value.Dump()));
            return false;
        }
    }
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(value.At(i).Number());
    return true;
}

// Gives 0 to 15 for a digit of either case and -1 for other characters, which the colour reader
// tests for before it uses the result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ReadValue(const ContentValue& value, bool& out, LoadContext& context) {
    if (value.Kind() != ContentKind::Bool) {
        context.Error(fmt::format("expected true or false, not {}", value.Dump()));
        return false;
    }
    out = value.Bool();
    return true;
}

bool ReadValue(const ContentValue& value, double& out, LoadContext& context) {
    if (!value.IsNumber()) {
        context.Error(fmt::format("expected a number, not {}", value.Dump()));
        return false;
    }
    out = value.Number();
    return true;
}

bool ReadValue(const ContentValue& value, float& out, LoadContext& context) {
    double wide = 0;
    if (!ReadValue(value, wide, context)) return false;
    // A double beyond the range of float can't be cast with a defined result, so the limit sits a
    // little below the largest float, about 3.4e38. The test is on magnitude: 1e39 and -1e39 are
    // both refused.
    if (std::fabs(wide) > 3.0e38) {
        context.Error(fmt::format("{} is too large for this field", value.Dump()));
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

// Both bounds are inclusive. The header's template passes the limits of the field's own type and
// narrows afterwards, so for a uint8_t field 255 passes and 256 is reported instead of wrapping to
// 0.
bool ReadInteger(const ContentValue& value, int64_t low, int64_t high, int64_t& out, LoadContext& context) {
    if (!value.IsInteger()) {
        context.Error(fmt::format("expected a whole number, not {}", value.Dump()));
        return false;
    }
    const int64_t read = value.Integer();
    if (read < low || read > high) {
        context.Error(fmt::format("{} is outside {} to {}", read, low, high));
        return false;
    }
    out = read;
    return true;
}

bool ReadValue(const ContentValue& value, std::string& out, LoadContext& context) {
    if (!value.IsString()) {
        context.Error(fmt::format("expected a string, not {}", value.Dump()));
        return false;
    }
    out = value.String();
    return true;
}

bool ReadValue(const ContentValue& value, Vec2& out, LoadContext& context) {
    // The address of x is used as the start of a float array, so the vector types must keep their
    // components adjacent and in x, y, z, w order.
    return ReadNumbers(value, &out.x, 2, context);
}
bool ReadValue(const ContentValue& value, Vec3& out, LoadContext& context) {
    return ReadNumbers(value, &out.x, 3, context);
}
bool ReadValue(const ContentValue& value, Vec4& out, LoadContext& context) {
    return ReadNumbers(value, &out.x, 4, context);
}

bool ReadValue(const ContentValue& value, Quat& out, LoadContext& context) {
    float numbers[4];
    // The length picks the form: four elements are a quaternion, and everything else goes to the
    // three-angle check. An array of five is therefore reported as not being 3 numbers.
    if (value.IsArray() && value.Size() == 4) {
        if (!ReadNumbers(value, numbers, 4, context)) return false;
        // Content puts w last but the constructor takes it first, so [0, 0, 0, 1] becomes w = 1,
        // the identity.
        const Quat read(numbers[3], numbers[0], numbers[1], numbers[2]);
        // Normalizing divides by the length, so a quaternion near zero has to be refused first.
        // Others needn't be of unit length: [0, 0, 0, 2] is stored as the identity.
        if (glm::length(read) < 1e-6f) {
            context.Error("a rotation of zero length");
            return false;
        }
        out = glm::normalize(read);
        return true;
    }
    if (!ReadNumbers(value, numbers, 3, context)) return false;
    out = Math::Euler(numbers[0], numbers[1], numbers[2]);
    return true;
}

bool ReadValue(const ContentValue& value, Color& out, LoadContext& context) {
    if (value.IsString()) {
        const std::string text = value.String();
        // Only lengths 7 and 9 get through, which keeps text[i + 1] inside the string and the
        // channel index below 4.
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float channels[4] = {0, 0, 0, 1};
            bool ok = true;
            for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
                const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
                ok = ok && high >= 0 && low >= 0;
                // Each pair of digits is one byte scaled to 0 to 1: in "#a0c8ff", a0 is 160 and
                // gives about 0.627. Alpha stays 1 without a fourth pair. A bad digit makes a
                // meaningless number here, which `ok` keeps from reaching the field.
                channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
            }
            if (ok) {
                out = {channels[0], channels[1], channels[2], channels[3]};
                return true;
            }
        }
        context.Error(fmt::format("'{}' is not a colour such as \"#a0c8ff\"", text));
        return false;
    }
    float channels[4] = {0, 0, 0, 1};
    // Three components leave alpha at 1. Any other shape is checked against four, so the message
    // for a wrong one asks for 4 numbers.
    const size_t count = value.IsArray() && value.Size() == 3 ? 3 : 4;
    if (!ReadNumbers(value, channels, count, context)) return false;
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ReadEnumName(const ContentValue& value, const std::vector<std::string_view>& names, size_t& index,
                  LoadContext& context) {
    if (!value.IsString()) {
        context.Error(fmt::format("expected the name of a value, not {}", value.KindName()));
        return false;
    }
    const std::string name = value.String();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) {
        // The index is a position in `names`. The enum reader uses it on EnumNames<E>::Values, so
        // both lists must keep the same order. Matching is exact, including case.
        index = static_cast<size_t>(found - names.begin());
        return true;
    }
    context.Error(fmt::format("'{}' is not one of {}", name, fmt::join(names, ", ")));
    return false;
}

bool IsList(const ContentValue& value, LoadContext& context) {
    if (value.IsArray()) return true;
    context.Error(fmt::format("expected an array, not {}", value.KindName()));
    return false;
}

bool ReadListItem(const ContentValue& value, size_t index, void* item, FieldReader read, LoadContext& context) {
    // The scope has to last through the read, so that errors reported inside the item carry its
    // index.
    FieldScope scope(context, fmt::format("[{}]", index));
    return read(value.At(index), item, context);
}

bool ReadReference(const ContentValue& value, void* field, ReferenceBinder bind, LoadContext& context) {
    if (value.IsNull()) return bind(field, nullptr);
    if (!value.IsString()) {
        context.Error(fmt::format("expected the path of an object, not {}", value.KindName()));
        return false;
    }
    // The closure keeps the raw field pointer, so the field must stay at its address until the
    // path is resolved. The list reader allows for this: it sizes its vector before reading items,
    // and moving it out keeps the elements in place. True here means only that the path was
    // queued.
    context.Defer(value.String(), [field, bind](SceneObject* target) { return bind(field, target); });
    return true;
}

bool ReadAsset(const ContentValue& value, void* field, AssetBinder bind, LoadContext& context) {
    std::string error;
    // Null and "" both bind an empty path, which BindAsset turns into an empty field without
    // loading anything.
    if (value.IsNull() || (value.IsString() && value.String().empty())) return bind(field, "", error);
    if (!value.IsString()) {
        context.Error(fmt::format("expected the path of an asset, not {}", value.KindName()));
        return false;
    }
    if (bind(field, value.String(), error)) return true;
    context.Error(error);
    return false;
}
