/*
 * Turns a scene name into live objects in two stages: Prepare reads the file and its includes into
 * content values, and Build replaces the scenes, creates the objects, resolves their references
 * and wakes the roots. Load and LoadAsync queue a request, and Advance serves the front of the
 * queue, building at most one scene per call. LoadNow runs both stages at once and leaves the
 * queue alone. A file that cannot be read fails the load before Build, so the current scenes stay.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/log.h"
#include "engine/scene/content_files.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/world.h"

#include <deque>

/// The loader's view of a load's progress.
struct SceneLoadState {
    // A failed load also counts as done with progress 1, so a caller that polls IsDone must check
    // Failed to tell the outcomes apart.
    static void Fail(SceneLoad& load) {
        load._failed = load._done = true;
        load._progress = 1;
    }
    static void Prepared(SceneLoad& load) {
        load._prepared = true;
        load._progress = 0.9f;
    }
    static void Done(SceneLoad& load) {
        load._done = true;
        load._progress = 1;
    }
};

namespace {
constexpr int MaximumIncludeDepth = 8;

struct SceneFile {
    std::string path;
    ContentValue objects;
};

struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    std::vector<SceneFile> files;
};

struct State {
    std::deque<PendingLoad> queue;
    Event<Scene&> loaded;
};
State& TheState() {
    static State state;
    return state;
}

std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

/// Reads a scene file and the files it includes, depth first, in order.
bool ReadFiles(const std::string& path, int depth, std::vector<SceneFile>& files) {
    std::string error;
    ContentValue document;
    if (!ContentFiles::ReadValue(path, document, error)) {
        Log::Error("{}", error);
        return false;
    }
    for (const std::string& key : document.Keys()) {
        // An unknown key is only reported; the load goes on without it.
        if (key != "include" && key != "objects") Log::Error("{}: a scene file has no key '{}'", path, key);
    }
    const ContentValue includes = document.Get("include");
    for (size_t i = 0; i < includes.Size(); ++i) {
        const std::string included = ScenePath(includes.At(i).String());
        // The named file is at depth 0, so a chain of nine files loads and a tenth is refused. The
        // limit also ends includes that lead back to themselves.
        if (depth >= MaximumIncludeDepth) {
            Log::Error("{}: includes nest too deeply at '{}'", path, included);
            return false;
        }
        if (!ReadFiles(included, depth + 1, files)) return false;
    }
    // Added after its includes, so included objects are built first: if A includes B and C, the
    // order is B, C, A. A file included twice is listed twice.
    files.push_back({path, document.Get("objects")});
    return true;
}

Scene& Build(const std::string& name, const std::vector<SceneFile>& files) {
    World& world = World::Current();
    std::vector<Scene*> old;
    // The scenes to unload are collected first, so that the world's list is not walked while
    // scenes are leaving it. The kept scene is spared.
    for (const auto& scene : world.Scenes()) {
        if (scene.get() != &world.KeptScene()) old.push_back(scene.get());
    }
    for (Scene* scene : old) world.UnloadScene(*scene);
    Scene& scene = world.CreateScene(name);
    world.SetActiveScene(scene);
    // Every file keeps its own context until all are built, so a reference can reach an object of
    // a later file while its errors still name the right one.
    std::vector<LoadContext> contexts;
    contexts.reserve(files.size());
    for (const SceneFile& file : files) {
        contexts.emplace_back(file.path);
        if (!file.objects.IsNull()) ContentLoader::BuildObjects(file.objects, scene, nullptr, contexts.back());
    }
    const auto findAbsolute = [&](std::string_view path) -> SceneObject* {
        // The new scene is searched before the kept one, so its object wins when both have the
        // same path.
        if (SceneObject* found = scene.Find(path)) return found;
        return world.KeptScene().Find(path);
    };
    for (LoadContext& context : contexts) {
        context.ResolveReferences(findAbsolute);
        ContentLoader::ReportErrors(context);
    }
    // Roots are copied first: a waking component may add roots of its own.
    std::vector<Ref<SceneObject>> roots;
    // Weak handles are kept because waking one root may destroy another, which the check below
    // then skips.
    for (const auto& root : scene.Roots()) roots.emplace_back(root.get());
    for (const Ref<SceneObject>& root : roots) {
        if (root) world.Activate(*root);
    }
    return scene;
}

void Prepare(PendingLoad& pending) {
    SceneLoad& load = *pending.load;
    if (ReadFiles(ScenePath(load.SceneName()), 0, pending.files)) {
        SceneLoadState::Prepared(load);
    } else {
        SceneLoadState::Fail(load);
    }
}
}  // namespace

void SceneLoader::Load(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = std::move(name);
    TheState().queue.push_back({load, {}});
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string name) {
    Load(std::move(name));
    // Load appends to the queue, so the last entry is the one just made.
    return TheState().queue.back().load;
}

Scene* SceneLoader::LoadNow(std::string_view name) {
    PendingLoad pending{std::make_shared<SceneLoad>(), {}};
    pending.load->_name = std::string(name);
    Prepare(pending);
    // The files are read before anything is unloaded, so null means that the existing scenes are
    // untouched.
    if (pending.load->_failed) return nullptr;
    Scene& scene = Build(pending.load->_name, pending.files);
    SceneLoadState::Done(*pending.load);
    TheState().loaded.Raise(scene);
    return &scene;
}

bool SceneLoader::Exists(std::string_view name) {
    std::error_code error;
    // With an error code, a file system failure gives false instead of an exception.
    return std::filesystem::exists(ContentFiles::Resolve(ScenePath(name)), error);
}

Event<Scene&>& SceneLoader::Loaded() { return TheState().loaded; }

bool SceneLoader::Busy() { return !TheState().queue.empty(); }

void SceneLoader::Reset() { TheState().queue.clear(); }

void SceneLoader::Advance() {
    State& state = TheState();
    if (state.queue.empty()) return;
    PendingLoad& pending = state.queue.front();
    SceneLoad& load = *pending.load;
    // While activation is held back, later calls skip this block, so the files are read only once.
    if (!load._prepared) {
        Prepare(pending);
        // A background load spends the frame of its preparation; one at once goes straight on.
        if (load.Failed()) {
            state.queue.pop_front();
            return;
        }
        if (!load.AllowActivation()) return;
    }
    if (!load.AllowActivation()) return;
    // Files and handle are taken out before the pop destroys the entry. The queue is then already
    // up to date when components waking in Build ask for another load, which a later Advance
    // serves.
    const std::vector<SceneFile> files = std::move(pending.files);
    const std::shared_ptr<SceneLoad> handle = pending.load;
    state.queue.pop_front();
    Scene& scene = Build(handle->_name, files);
    SceneLoadState::Done(*handle);
    state.loaded.Raise(scene);
}
