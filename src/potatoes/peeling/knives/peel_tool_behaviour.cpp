/*
 * Loads a tool's brush family from a content file and builds the plain blade's brush. The
 * registered loader reads the file, picks the class by its "kind" and lets Read fill the fields; a
 * null result comes with the reason in `error`.
 */
#include "potatoes/peeling/knives/peel_tool_behaviour.h"

#include "engine/scene/record_asset.h"
#include "potatoes/peeling/knives/y_peeler_behaviour.h"

namespace {
template <typename T>
std::shared_ptr<PeelToolBehaviour> Read(const ContentValue& root, const std::string& path, std::string& error) {
    auto behaviour = std::make_shared<T>();
    LoadContext context(path);
    ReadFields(root, *behaviour, context);
    // Messages are joined into one line, so "a" and "b" become "a; b".
    for (const std::string& message : context.Errors()) error += (error.empty() ? "" : "; ") + message;
    return context.Failed() ? nullptr : behaviour;
}
}  // namespace

BrushOp KnifeBehaviour::BuildBrush(std::span<const Vec3> contacts, std::span<const Vec3> normals,
                                   std::span<const float> depths, float bladeHalfWidthLocal, float, float) const {
    return BrushOp::Lens(contacts, normals, depths, bladeHalfWidthLocal);
}

void PeelToolBehaviour::RegisterLoader() {
    Assets::RegisterLoader<PeelToolBehaviour>(
        [](const std::string& path, std::string& error) -> std::shared_ptr<PeelToolBehaviour> {
            ContentValue root;
            if (!ContentFiles::ReadValue(path, root, error)) return nullptr;
            // A root that is no object, or a kind that is no string, becomes "" and ends in the
            // error below.
            const std::string kind = root.IsObject() && root.Get("kind").IsString() ? root.Get("kind").String() : "";
            if (kind == "Knife") return Read<KnifeBehaviour>(root, path, error);
            if (kind == "YPeeler") return Read<YPeelerBehaviour>(root, path, error);
            error = path + ": kind: expected \"Knife\" or \"YPeeler\"";
            return nullptr;
        });
}
