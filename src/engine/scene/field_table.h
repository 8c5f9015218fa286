// The authored fields of one type as a table: a name, the field's type and where it sits, one entry a
// field. Reading content walks the table, so a type costs a table and each C++ type of field one reader,
// shared by every field and every type that has one.
#pragma once

#include "engine/scene/field_kind.h"

#include <cstddef>
#include <string_view>
#include <vector>

class Component;
class ContentValue;
class LoadContext;

/// Reads a content value into the field at `field`, or reports a wrong one and leaves the field.
using FieldReader = bool (*)(const ContentValue& value, void* field, LoadContext& context);

/// How one C++ type of field is read and described; one constant per type, shared by its fields.
struct FieldType {
    FieldKind kind = FieldKind::Record;
    FieldReader read = nullptr;
    /// The names an enumeration takes; null for every other kind.
    const std::vector<std::string_view>& (*valueNames)() = nullptr;
};

struct FieldEntry {
    std::string_view name;
    const FieldType* type = nullptr;
    std::ptrdiff_t offset = 0;  ///< Bytes from the start of the type whose table holds the entry.
};

class FieldTable {
public:
    void Add(std::string_view name, const FieldType& type, std::ptrdiff_t offset);
    const std::vector<FieldEntry>& Entries() const { return _entries; }
    std::vector<FieldDescription> Describe() const;

    /// Reads the keys of `value` into the fields of `target`, an object of the table's type; unknown keys
    /// are errors. When the target is a component, `component` is it, and "enabled" sets whether it is.
    bool Read(const ContentValue& value, void* target, Component* component, LoadContext& context) const;

private:
    std::vector<FieldEntry> _entries;
};
