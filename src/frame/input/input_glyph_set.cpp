/*
 * Finds a key's entry by scanning the list in order, and registers the loader that builds a glyph
 * set from a content file.
 */
#include "frame/input/input_glyph_set.h"

#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/field_readers.h"

#include <algorithm>
#include <cctype>

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter: std::tolower is undefined for negative values other than EOF, and a
        // plain char above 0x7F may be negative.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

const InputGlyphSet::Entry* InputGlyphSet::Find(std::string_view scheme, std::string_view key) const {
    if (key.empty()) return nullptr;
    const Entry* anyScheme = nullptr;
    for (const Entry& entry : entries) {
        if (!SameIgnoringCase(entry.key, key)) continue;
        if (SameIgnoringCase(entry.scheme, scheme)) return &entry;
        // Only remembered, because a later entry may still match the scheme exactly: for
        // "Gamepad", an entry with an empty scheme loses to a "Gamepad" entry further down.
        if (!anyScheme && entry.scheme.empty()) anyScheme = &entry;
    }
    return anyScheme;
}

void InputGlyphSet::RegisterLoader() {
    Assets::RegisterLoader<InputGlyphSet>(
        [](const std::string& path, std::string& error) -> std::shared_ptr<InputGlyphSet> {
            ContentValue root;
            if (!ContentFiles::ReadValue(path, root, error)) return nullptr;
            auto glyphs = std::make_shared<InputGlyphSet>();
            LoadContext context(path);
            if (!ReadFields(root, *glyphs, context)) {
                // The caller gets the first error alone, and the partly read set is dropped.
                error = context.Errors().front();
                return nullptr;
            }
            return glyphs;
        });
}
