// A read-only view of one value of a content file, so that field readers need no JSON library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ContentKind : uint8_t { Null, Bool, Number, String, Array, Object };

class ContentValue {
public:
    ContentValue() = default;

    ContentKind Kind() const;
    bool IsNull() const { return Kind() == ContentKind::Null; }
    bool IsNumber() const { return Kind() == ContentKind::Number; }
    bool IsInteger() const;
    bool IsString() const { return Kind() == ContentKind::String; }
    bool IsArray() const { return Kind() == ContentKind::Array; }
    bool IsObject() const { return Kind() == ContentKind::Object; }

    bool Bool() const;
    double Number() const;
    int64_t Integer() const;
    std::string String() const;
    size_t Size() const;
    ContentValue At(size_t index) const;
    /// A member of an object; a null value when it is absent.
    ContentValue Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;
    /// The value as compact JSON, for messages.
    std::string Dump() const;
    std::string_view KindName() const;

    /// Parses a document; on failure returns a null value and sets `error`.
    static ContentValue Parse(std::string_view text, std::string& error);

private:
    ContentValue(std::shared_ptr<const void> document, const void* node)
        : _document(std::move(document)), _node(node) {}
    std::shared_ptr<const void> _document;  ///< Keeps the parsed file alive.
    const void* _node = nullptr;
};
