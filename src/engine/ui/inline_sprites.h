// The sprites that texts may show inline with <sprite name=X>, registered by name (button glyphs, icons).
#pragma once

#include "engine/ui/sprite.h"

#include <map>
#include <memory>
#include <string>

class InlineSprites {
public:
    static void Register(const std::string& name, std::shared_ptr<Sprite> sprite) { Table()[name] = std::move(sprite); }
    static void Clear() { Table().clear(); }
    /// Null for a name nobody registered: the text leaves a gap of nothing there.
    static const Sprite* Find(const std::string& name) { return FindShared(name).get(); }
    static std::shared_ptr<Sprite> FindShared(const std::string& name) {
        const auto found = Table().find(name);
        return found == Table().end() ? nullptr : found->second;
    }

private:
    static std::map<std::string, std::shared_ptr<Sprite>>& Table() {
        static std::map<std::string, std::shared_ptr<Sprite>> table;
        return table;
    }
};
