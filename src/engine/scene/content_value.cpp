/*
 * Wraps a JSON tree in small read-only values, each a pointer to a node plus shared ownership of
 * the whole document, so a nested value stays usable after the root is gone. Reading is forgiving:
 * a wrong kind, a missing key or an index past the end gives false, 0, an empty string or an empty
 * value instead of throwing, so lookups can be chained and checked once.
 */
#include "engine/scene/content_value.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;  // Keeps the order of components and keys as written.

namespace {
// Serves as the node of an empty value, so the readers need no null check.
const Json& Null() {
    static const Json null;
    return null;
}
const Json& Node(const void* node) { return node ? *static_cast<const Json*>(node) : Null(); }
}  // namespace

ContentKind ContentValue::Kind() const {
    const Json& json = Node(_node);
    if (json.is_boolean()) return ContentKind::Bool;
    if (json.is_number()) return ContentKind::Number;
    if (json.is_string()) return ContentKind::String;
    if (json.is_array()) return ContentKind::Array;
    if (json.is_object()) return ContentKind::Object;
    return ContentKind::Null;
}

std::string_view ContentValue::KindName() const {
    // Indexed by Kind(), so the order must follow ContentKind's.
    static constexpr std::string_view names[] = {"null", "a boolean", "a number", "a string", "an array", "an object"};
    return names[static_cast<int>(Kind())];
}

bool ContentValue::IsInteger() const {
    const Json& json = Node(_node);
    if (json.is_number_integer()) return true;
    if (!json.is_number_float()) return false;
    const double value = json.get<double>();
    // Accepts 3.0 and 1e3 but not 2.5; below this bound, which is under 2^53, a double holds whole
    // numbers exactly.
    return std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15;
}

bool ContentValue::Bool() const { return Node(_node).is_boolean() && Node(_node).get<bool>(); }

double ContentValue::Number() const { return Node(_node).is_number() ? Node(_node).get<double>() : 0.0; }

int64_t ContentValue::Integer() const {
    const Json& json = Node(_node);
    if (json.is_number_integer()) return json.get<int64_t>();
    return IsInteger() ? static_cast<int64_t>(json.get<double>()) : 0;
}

std::string ContentValue::String() const { return Node(_node).is_string() ? Node(_node).get<std::string>() : ""; }

size_t ContentValue::Size() const {
    const Json& json = Node(_node);
    return json.is_array() || json.is_object() ? json.size() : 0;
}

ContentValue ContentValue::At(size_t index) const {
    const Json& json = Node(_node);
    if (!json.is_array() || index >= json.size()) return {};
    return ContentValue(_document, &json[index]);
}

ContentValue ContentValue::Get(std::string_view key) const {
    const Json& json = Node(_node);
    if (!json.is_object()) return {};
    const auto it = json.find(std::string(key));
    // Shares the document, since the pointer leads into its tree.
    return it == json.end() ? ContentValue() : ContentValue(_document, &*it);
}

bool ContentValue::Has(std::string_view key) const {
    const Json& json = Node(_node);
    // True for a key written as null, which Get alone cannot tell from a missing one.
    return json.is_object() && json.contains(std::string(key));
}

std::vector<std::string> ContentValue::Keys() const {
    std::vector<std::string> keys;
    const Json& json = Node(_node);
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    }
    return keys;
}

std::string ContentValue::Dump() const {
    std::string text = Node(_node).dump();
    // Longer text is cut to 77 bytes plus three dots, 80 in all.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

ContentValue ContentValue::Parse(std::string_view text, std::string& error) {
    try {
        // The last two flags make bad input throw, for the catch below, and let content hold
        // comments.
        auto document = std::make_shared<Json>(Json::parse(text, nullptr, true, true));
        const void* root = document.get();
        return ContentValue(std::shared_ptr<const void>(document, document.get()), root);
    } catch (const Json::parse_error& failure) {
        error = failure.what();
        // A file holding just null gives the same kind, so callers must test error.
        return {};
    }
}
