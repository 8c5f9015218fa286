// The great pile at dusk as the drawing tests and benchmarks see it: the committed pile with its
// generated meshes and materials over the camp's own yard and mound, and the three views a player gets of it.
#pragma once

#include "engine/core/file_system.h"
#include "engine/render/gltf_mesh_reader.h"
#include "engine/render/material.h"
#include "engine/render/material_file.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_components.h"
#include "engine/render/render_test_scene.h"
#include "engine/scene/content_files.h"
#include "potatoes/pile/pile_drawer.h"
#include "potatoes/pile/potato_pile_store.h"
#include "shared/mound_shape.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Builds a complete drawable scene in its constructor: the pile store, the potato looks, the draw
// settings, the yard's draw items and the camera views. Fill then writes the yard and what one
// camera sees of the pile into a draw list. Looks, settings and yard items hold raw pointers,
// while the shared pointers in the members own the meshes and materials, so the struct must
// outlive a list that was filled from it. Loading problems surface as exceptions during
// construction, before a test can draw a half-built scene.
struct PileTestScene {
    struct View {
        std::string name;
        CameraView camera;
    };

    // Takes a path relative to the generated content and throws with the reader's own message when
    // the file can't be read. The indices all go into submesh 0, and the bounds are worked out
    // last because they depend on the positions.
    static std::shared_ptr<Mesh> ReadMesh(const std::string& file) {
        std::string error;
        const std::optional<GltfMesh> read = ReadGltfMesh((ContentFiles::Generated() / file).string(), &error);
        if (!read) throw std::runtime_error(error);
        auto mesh = std::make_shared<Mesh>(read->name);
        mesh->SetPositions(read->positions);
        mesh->SetNormals(read->normals);
        mesh->SetTriangles(0, read->indices);
        mesh->RecalculateBounds();
        return mesh;
    }

    static std::shared_ptr<const PotatoPileData> CommittedPile() {
        Result<PotatoPileData> data =
            PotatoPileData::Read(FileSystem::Disk(), ContentFiles::Root() / "pile/great_pile.json");
        if (!data.Ok()) throw std::runtime_error(data.Error());
        return std::make_shared<const PotatoPileData>(std::move(data).Value());
    }

    /// The burial depth that the camp's pile is authored with.
    static float AuthoredBurialDepth() {
        // A missing file or a missing key on the way down throws, since at() and parse() do. A
        // component that lacks just hideBuriedBelow gives 0.15 instead. The renderer must stay on
        // the first object of the scene file.
        std::ifstream file(ContentFiles::Root() / "scenes/camp/pile.json");
        const nlohmann::json scene = nlohmann::json::parse(file);
        return scene.at("objects").at(0).at("components").at("PotatoPileRenderer").value("hideBuriedBelow", 0.15f);
    }

    // The eye and the target must differ, since the direction between them is normalized.
    static CameraView LookAt(const Vec3& eye, const Vec3& target) {
        CameraView camera;
        camera.position = eye;
        camera.rotation = Math::LookRotation(glm::normalize(target - eye));
        camera.fieldOfView = 60;
        return camera;
    }

    // Must stay declared above the store: members are initialised in declaration order, and the
    // store's initialiser takes this pointer.
    std::shared_ptr<const PotatoPileData> data = CommittedPile();
    PotatoPileStore store{data, {1.5f, AuthoredBurialDepth(), {1, 1, 1, 1}}};
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::shared_ptr<Mesh> impostor = ReadMesh("models/potatoes/potato_pile_impostor.glb");
    std::shared_ptr<Material> skin = MaterialFile::Read("materials/pile/potato_pile.json");
    std::shared_ptr<Material> impostorSkin = MaterialFile::Read("materials/pile/potato_pile_impostor.json");
    std::vector<PileVariantLook> looks;
    PileDrawSettings settings;
    PileDrawer drawer;
    RenderTestScene yard;
    std::vector<std::vector<std::shared_ptr<Material>>> yardMaterials;
    std::vector<View> views;

    PileTestScene() {
        RegisterRenderAssets();
        store.Build();
        // Variant v puts its near mesh at index 2v and its far mesh at 2v + 1, so variant 1 uses
        // meshes 2 and 3. The raw pointers stay valid when the vector grows, because they point at
        // the meshes and not at the vector's slots.
        for (int v = 0; v < 4; ++v) {
            const std::string name = "models/potatoes/potato_" + std::to_string(v);
            meshes.push_back(ReadMesh(name + "_pile_near.glb"));
            meshes.push_back(ReadMesh(name + "_pile_far.glb"));
            looks.push_back({meshes[meshes.size() - 2].get(), meshes.back().get(), skin.get()});
        }
        settings = {1, 2, nullptr, impostor.get(), impostorSkin.get(), 12, 3, 1.5f, -0.3f, 0.1f};
        // The camp's own yard: its ground, fence and mound, in place of the test yard's boxes.
        yard.items.clear();
        for (const char* part :
             {"models/camp/yard.glb#Yard", "models/camp/yard.glb#YardGround", "models/camp/yard.glb#Mound"}) {
            // Stored in meshes as well, because the draw items keep just a raw pointer.
            const std::shared_ptr<Mesh> mesh = ModelAsset::LoadMesh(part);
            meshes.push_back(mesh);
            yardMaterials.push_back(ModelAsset::MaterialsOf(part, *mesh));
            for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
                DrawItem item;
                item.mesh = mesh.get();
                item.subMesh = sub;
                // The material list is indexed by submesh, and at() throws if a part has fewer
                // materials than submeshes.
                item.material = yardMaterials.back().at(static_cast<size_t>(sub)).get();
                item.isStatic = true;
                yard.items.push_back(item);
            }
        }
        // The mound's centre is a ground-plane point, so its y becomes the world's z.
        const Vec3 top(MoundShape::Center.x, MoundShape::Peak, MoundShape::Center.y);
        const Vec3 door(4.6f, 1.7f, 6.6f);  // The yard shutter in the hall's back wall.
        // Flattened to y = 0, so that steps along it move over the ground without changing height.
        const Vec3 toDoor = glm::normalize(Vec3(door.x - top.x, 0, door.z - top.z));
        views.push_back({"door", LookAt(door, top * Vec3(1, 0.45f, 1))});
        // The eye stands 1.2 outside the mound's radius on the door's side, 1.7 above the ground,
        // and looks at a point 0.8 below the peak.
        views.push_back({"foot", LookAt(top * Vec3(1, 0, 1) + toDoor * (MoundShape::Radius + 1.2f) + Vec3(0, 1.7f, 0),
                                        top + Vec3(0, -0.8f, 0))});
        // The eye is 1.9 above the peak and 0.3 towards the door, and looks to the far side. The
        // target lies 3.3 lower and 3.8 further on, so the view runs down the slope.
        views.push_back(
            {"top", LookAt(top + Vec3(0, 1.9f, 0) + toDoor * 0.3f, top - toDoor * 3.5f + Vec3(0, -1.4f, 0))});
    }

    /// The yard and what `camera` sees of the pile; returns the potatoes drawn.
    int Fill(const CameraView& camera, IVec2 surface, DrawList& list) {
        yard.Fill(list);
        return drawer.Collect(store, looks, settings, camera, surface, list);
    }
};
