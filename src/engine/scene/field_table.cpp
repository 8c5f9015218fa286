/*
 * Walks a type's field table to read a content object into memory, or to describe the fields
 * without an instance. Read first goes through the table, then through the object's keys to catch
 * those no entry claimed.
 */
#include "engine/scene/field_table.h"

#include "engine/scene/component.h"
#include "engine/scene/content_value.h"
#include "engine/scene/field_readers.h"
#include "engine/scene/load_context.h"

#include <fmt/format.h>

#include <algorithm>

void FieldTable::Add(std::string_view name, const FieldType& type, std::ptrdiff_t offset) {
    // The entry keeps a view of the name and the address of the type, so both must outlive the
    // table.
    _entries.push_back({name, &type, offset});
}

std::vector<FieldDescription> FieldTable::Describe() const {
    std::vector<FieldDescription> fields;
    fields.reserve(_entries.size());
    for (const FieldEntry& entry : _entries) {
        fields.push_back({std::string(entry.name), entry.type->kind, {}});
        if (entry.type->valueNames) fields.back().valueNames = entry.type->valueNames();
    }
    return fields;
}

namespace {
/// Reads a key that no field names: "enabled" of a component, else an error.
bool ReadUnlisted(const ContentValue& value, const std::string& key, Component* component, LoadContext& context) {
    FieldScope scope(context, key);
    // `component` is null for plain records, so there "enabled" is an unknown key unless the
    // record lists it.
    if (component && key == "enabled") {
        // Every component may be authored disabled.
        bool enabled = true;
        if (ReadValue(value.Get(key), enabled, context)) component->SetEnabled(enabled);
        return true;
    }
    context.Error("no such field");
    return false;
}
}  // namespace

bool FieldTable::Read(const ContentValue& value, void* target, Component* component, LoadContext& context) const {
    if (!value.IsObject()) {
        context.Error(fmt::format("expected an object, not {}", value.KindName()));
        return false;
    }
    std::vector<std::string_view> seen;
    bool ok = true;
    for (const FieldEntry& entry : _entries) {
        // An absent key isn't an error: the field keeps the value it had.
        if (!value.Has(entry.name)) continue;
        seen.push_back(entry.name);
        FieldScope scope(context, entry.name);
        // The call stands before `&& ok` so that later fields are still read and reported after a
        // failure. The offset counts bytes, hence the char pointer.
        ok = entry.type->read(value.Get(entry.name), static_cast<char*>(target) + entry.offset, context) && ok;
    }
    for (const std::string& key : value.Keys()) {
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        ok = ReadUnlisted(value, key, component, context) && ok;
    }
    return ok;
}
