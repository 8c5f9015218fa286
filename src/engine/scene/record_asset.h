// Content files whose top level is the fields of one record, loaded as shared assets.
#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/content_value.h"
#include "engine/scene/field_readers.h"
#include "engine/scene/load_context.h"

#include <functional>
#include <memory>
#include <string>

namespace Assets {
/// Registers the loader of records of type T; every mistake in a file fails its load. `named`, when
/// given, is told the path of each record it loaded, for records that take their name from their file.
template <typename T>
void RegisterRecordLoader(std::function<void(T&, const std::string& path)> named = nullptr) {
    RegisterLoader<T>([named](const std::string& path, std::string& error) -> std::shared_ptr<T> {
        ContentValue root;
        if (!ContentFiles::ReadValue(path, root, error)) return nullptr;
        auto record = std::make_shared<T>();
        LoadContext context(path);
        ReadFields(root, *record, context);
        if (context.Failed()) {
            for (const std::string& message : context.Errors()) error += (error.empty() ? "" : "; ") + message;
            return nullptr;
        }
        if (named) named(*record, path);
        return record;
    });
}
}  // namespace Assets
