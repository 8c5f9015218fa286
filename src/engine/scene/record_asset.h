// Assets that are one authored record in a JSON file of their own.
#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/field_readers.h"

#include <memory>
#include <string>

namespace RecordAsset {
/// Reads the record at `path`; null and the first problem, naming the file, when it cannot.
template <typename T>
std::shared_ptr<T> Load(const std::string& path, std::string& error) {
    std::string text;
    if (!ContentFiles::ReadText(path, text, error)) return nullptr;
    const ContentValue root = ContentValue::Parse(text, error);
    if (!error.empty()) {
        error = path + ": " + error;
        return nullptr;
    }
    auto record = std::make_shared<T>();
    LoadContext context(path);
    if (!ReadFields(root, *record, context)) {
        error = context.Errors().front();
        return nullptr;
    }
    return record;
}

/// Lets content name a record of this type by the path of its file.
template <typename T>
void Register() {
    Assets::RegisterLoader<T>(&Load<T>);
}
}  // namespace RecordAsset
