// What reading one content file needs: where it is (file, object, field) for messages, and the
// references between objects that are resolved once every object of the file exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

class LoadContext {
public:
    explicit LoadContext(std::string file) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    void SetObject(SceneObject* object);
    SceneObject* Object() const { return _object; }

    /// Names the field being read for messages; nests for records and lists.
    void PushField(std::string_view name) { _fields.emplace_back(name); }
    void PopField() { _fields.pop_back(); }
    std::string Where() const;

    /// Records an error that names the file, the object and the field.
    void Error(std::string_view message);
    const std::vector<std::string>& Errors() const { return _errors; }
    bool Failed() const { return !_errors.empty(); }

    /// A reference to resolve later: `assign` gets the object at `path` seen from the current object, or
    /// null for an empty path, and says whether the object fits.
    void Defer(std::string path, std::function<bool(SceneObject*)> assign);
    /// Resolves the deferred references; absolute paths ("/Hall/Booth") search `scenes` roots through `find`.
    void ResolveReferences(const std::function<SceneObject*(std::string_view)>& findAbsolute);

private:
    struct Pending {
        SceneObject* from;
        std::string path;
        std::string where;
        std::function<bool(SceneObject*)> assign;
    };

    std::string _file;
    SceneObject* _object = nullptr;
    std::string _objectPath;
    std::vector<std::string> _fields;
    std::vector<std::string> _errors;
    std::vector<Pending> _pending;
};

/// Reads a field under its own name in messages.
class FieldScope {
public:
    FieldScope(LoadContext& context, std::string_view name) : _context(context) { context.PushField(name); }
    ~FieldScope() { _context.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    LoadContext& _context;
};
