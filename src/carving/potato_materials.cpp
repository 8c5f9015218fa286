/*
 * Derives the skin and flesh materials of carved potatoes by copying a base pair and overlaying
 * the properties that the authored material and the copy both have. For asks SkinFor for the skin
 * and either takes the flesh override or asks FleshFor for a flesh. Both of those start from Base,
 * which makes the shared pair on first need and seeds it from the source given then. Everything
 * made is kept in one process-wide cache, so a material once made is handed out again as it is
 * until Clear empties the cache.
 */
#include "carving/potato_materials.h"

#include "carving/potato_shell_map_library.h"
#include "engine/render/asset_path.h"
#include "engine/render/material.h"

#include <initializer_list>
#include <map>
#include <stdexcept>

namespace {

struct Caches {
    // Both pointers are null until Base succeeds, and again after Clear.
    PotatoMaterials::Pair base;
    // The key is the mesh path alone, so the source and library of the first request for a mesh
    // decide its skin.
    std::map<std::string, std::shared_ptr<Material>> skinByMesh;
    // The key is the source material's Id, so two potatoes with the same source share one flesh
    // whatever their meshes.
    std::map<uint64_t, std::shared_ptr<Material>> fleshBySource;
};

Caches& TheCaches() {
    static Caches caches;
    return caches;
}

bool BothHave(const Material& from, const Material& to, const std::string& name) {
    return from.HasProperty(name) && to.HasProperty(name);
}

void CopyTextures(const Material& from, Material& to, std::initializer_list<const char*> names) {
    // A source without a texture in this slot leaves the target's own, so a derived material keeps
    // what it inherited from its base.
    for (const char* name : names)
        if (BothHave(from, to, name) && from.GetTexture(name)) to.SetTexture(name, from.GetTexture(name));
}

void CopyColors(const Material& from, Material& to, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (BothHave(from, to, name)) to.SetColor(name, from.GetColor(name));
}

void CopyFloats(const Material& from, Material& to, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (BothHave(from, to, name)) to.SetFloat(name, from.GetFloat(name));
}

void CopyFleshTuning(const Material& source, Material& flesh) {
    CopyFloats(source, flesh, {"_FleshSmoothness", "_FleshWetness", "_FleshNoiseScale", "_FleshNoiseStrength"});
    CopyColors(source, flesh, {"_FleshTint", "_FleshColorA", "_FleshColorB", "_RotColor", "_RotEdgeColor"});
}

void CopyAmbientLift(const Material& source, Material& target) {
    CopyColors(source, target, {"_AmbientLiftColor"});
    CopyFloats(source, target, {"_AmbientLiftStrength"});
}

std::shared_ptr<Material> MakeBase(const char* name) {
    try {
        return Material::Create(std::string(PotatoMaterials::ShaderName), name);
    } catch (const AssetError&) {
        throw std::runtime_error("Potato triplanar shader is missing from this build.");
    }
}

std::shared_ptr<Material> SkinFor(const std::string& meshPath, const std::shared_ptr<Material>& source,
                                  const PotatoShellMapLibrary* library) {
    // This runs before the early return because the base skin is the answer when there is no mesh
    // path or no source to derive from.
    const PotatoMaterials::Pair& base = PotatoMaterials::Base(source.get());
    if (meshPath.empty() || !source) return base.skin;
    // The first request inserts a null pointer, and the reference lets the code below fill that
    // slot in place. If making the copy throws, the slot stays null and the next request tries
    // again.
    std::shared_ptr<Material>& skin = TheCaches().skinByMesh[meshPath];
    if (skin) return skin;
    skin = base.skin->Copy("Potato voxel skin " + meshPath);
    // The base may have been seeded from another potato's material, so this source's own look has
    // to be laid over the copy.
    CopyTextures(*source, *skin, {"_SkinAlbedo", "_SkinNormal"});
    CopyColors(*source, *skin, {"_SkinTint", "_RotColor", "_RotEdgeColor"});
    CopyFloats(*source, *skin, {"_SkinSmoothness", "_SkinNormalScale"});
    const std::shared_ptr<Texture> atlas =
        source->HasProperty("_SkinAlbedo") ? source->GetTexture("_SkinAlbedo") : nullptr;
    // The condition groups as (library && atlas), so a missing library or a skin without an albedo
    // gives no entry. TryGet returns entries with a loaded map, so the texture set below is not
    // null.
    if (const auto* entry = library && atlas ? library->TryGet(meshPath, atlas->Name()) : nullptr) {
        skin->SetTexture("_ShellAlbedo", entry->map);
        skin->SetVector("_ShellCenter", Vec4(entry->center, 0));
        skin->SetFloat("_UseShellMap", 1);
    }
    return skin;
}

std::shared_ptr<Material> FleshFor(const std::shared_ptr<Material>& source) {
    const PotatoMaterials::Pair& base = PotatoMaterials::Base(source.get());
    if (!source) return base.flesh;
    std::shared_ptr<Material>& flesh = TheCaches().fleshBySource[source->Id()];
    if (flesh) return flesh;
    // The name comes from the source, not from a mesh, in line with the cache key.
    flesh = base.flesh->Copy("Potato voxel flesh " + source->Name());
    CopyTextures(*source, *flesh, {"_SkinAlbedo"});
    CopyColors(*source, *flesh, {"_SkinTint", "_AmbientLiftColor"});
    CopyFloats(*source, *flesh, {"_SkinThickness", "_AmbientLiftStrength"});
    CopyFleshTuning(*source, *flesh);
    return flesh;
}

}  // namespace

const PotatoMaterials::Pair& PotatoMaterials::Base(const Material* source) {
    Pair& base = TheCaches().base;
    // A base is complete with both halves; anything less is made anew as a pair.
    if (base.skin && base.flesh) return base;
    // The pair is built in a local first: should either MakeBase throw, the cache is left as it
    // was and a later call can retry.
    Pair made{MakeBase("M_PotatoVoxel_Skin"), MakeBase("M_PotatoVoxel_Flesh")};
    made.flesh->SetFloat("_FleshBlend", 1);
    if (source) {
        CopyTextures(*source, *made.skin, {"_SkinAlbedo", "_SkinNormal"});
        CopyColors(*source, *made.skin, {"_SkinTint"});
        CopyFloats(*source, *made.skin, {"_SkinSmoothness", "_SkinNormalScale"});
        CopyFleshTuning(*source, *made.flesh);
        CopyAmbientLift(*source, *made.skin);
        CopyAmbientLift(*source, *made.flesh);
    }
    base = std::move(made);
    // The reference is to the cached pair itself, so it reads as two null pointers after Clear;
    // copy the pair to keep the materials.
    return base;
}

PotatoMaterials::Pair PotatoMaterials::For(const std::string& meshPath, const std::shared_ptr<Material>& source,
                                           const std::shared_ptr<Material>& fleshOverride,
                                           const PotatoShellMapLibrary* library) {
    Pair pair{SkinFor(meshPath, source, library), nullptr};
    // Sharing the base flesh's shader is what lets an override be used directly and uncached. With
    // any other shader it takes the place of the source in FleshFor, which copies just the
    // properties both have.
    const bool sameShader = fleshOverride && fleshOverride->GetShader() == Base(source.get()).flesh->GetShader();
    pair.flesh = sameShader ? fleshOverride : FleshFor(fleshOverride ? fleshOverride : source);
    return pair;
}

// Materials already handed out live on through their shared pointers. The next request builds a
// new base, seeded from whatever source comes with it.
void PotatoMaterials::Clear() { TheCaches() = {}; }
