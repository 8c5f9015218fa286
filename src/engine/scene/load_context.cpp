/*
 * Builds messages that say where in a content file reading stood, and holds references between
 * objects back until their targets can be looked up. Defer captures the current object and
 * location, and ResolveReferences works through that queue later, adding failures to the same
 * error list. An object that was current during a Defer must stay alive until then.
 */
#include "engine/scene/load_context.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

void LoadContext::SetObject(SceneObject* object) {
    _object = object;
    _objectPath = object ? object->Path() : std::string();
}

std::string LoadContext::Where() const {
    std::string where = _file;
    if (!_objectPath.empty()) where += ": object '" + _objectPath + "'";
    if (!_fields.empty()) {
        where += ": field '";
        for (size_t i = 0; i < _fields.size(); ++i) {
            // List indices attach without a dot: "items", "[2]" and "name" give 'items[2].name'.
            if (i > 0 && _fields[i].front() != '[') where += '.';
            where += _fields[i];
        }
        where += "'";
    }
    return where;
}

void LoadContext::Error(std::string_view message) { _errors.push_back(Where() + ": " + std::string(message)); }

void LoadContext::Defer(std::string path, std::function<bool(SceneObject*)> assign) {
    // Where() is taken now, because the current object and field will have moved on when the
    // reference is resolved.
    _pending.push_back({_object, std::move(path), Where(), std::move(assign)});
}

void LoadContext::ResolveReferences(const std::function<SceneObject*(std::string_view)>& findAbsolute) {
    for (Pending& pending : _pending) {
        SceneObject* target = nullptr;
        // An empty path passes null to assign, whereas a path that finds nothing is an error and
        // assign is not called.
        if (!pending.path.empty()) {
            if (pending.path.front() == '/') {
                target = findAbsolute(std::string_view(pending.path).substr(1));
            } else if (pending.from) {
                target = pending.from->Find(pending.path);
            }
            if (!target) {
                _errors.push_back(pending.where + ": nothing is at '" + pending.path + "'");
                continue;
            }
        }
        if (!pending.assign(target)) {
            _errors.push_back(pending.where + ": '" + pending.path + "' has no component of the referenced type");
        }
    }
    _pending.clear();
}
