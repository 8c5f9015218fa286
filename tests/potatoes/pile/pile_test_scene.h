// The great pile at dusk as the drawing tests and benchmarks see it: the committed pile over a plain
// mound, with the pile's generated meshes, a snowy yard and the three views a player gets of it.
#pragma once

#include "engine/core/file_system.h"
#include "engine/render/gltf_mesh_reader.h"
#include "engine/render/material.h"
#include "engine/render/render_test_scene.h"
#include "engine/scene/content_files.h"
#include "potatoes/pile/pile_drawer.h"
#include "potatoes/pile/potato_pile_store.h"
#include "shared/mound_shape.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct PileTestScene {
    struct View {
        std::string name;
        CameraView camera;
    };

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

    /// The mound as a grid of quads, 0.25 m apart.
    static std::shared_ptr<Mesh> MoundMesh() {
        constexpr int N = 96;
        std::vector<Vec3> positions;
        std::vector<uint32_t> indices;
        const Vec2 low(MoundShape::CenterX - MoundShape::RadiusX * 1.2f,
                       MoundShape::CenterZ - MoundShape::RadiusZ * 1.2f);
        const Vec2 step = Vec2(MoundShape::RadiusX, MoundShape::RadiusZ) * 2.4f / float(N);
        for (int z = 0; z <= N; ++z)
            for (int x = 0; x <= N; ++x) {
                const Vec2 p = low + Vec2(x, z) * step;
                positions.emplace_back(p.x, MoundShape::Height(p.x, p.y) + 0.01f, p.y);
            }
        for (uint32_t z = 0; z < N; ++z)
            for (uint32_t x = 0; x < N; ++x) {
                const uint32_t a = z * (N + 1) + x, b = a + 1, c = a + N + 1, d = c + 1;
                indices.insert(indices.end(), {a, c, b, b, c, d});
            }
        auto mesh = std::make_shared<Mesh>("mound");
        mesh->SetPositions(std::move(positions));
        mesh->SetTriangles(0, std::move(indices));
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        return mesh;
    }

    static CameraView LookAt(const Vec3& eye, const Vec3& target) {
        CameraView camera;
        camera.position = eye;
        camera.rotation = Math::LookRotation(glm::normalize(target - eye));
        camera.fieldOfView = 60;
        return camera;
    }

    std::shared_ptr<const PotatoPileData> data = CommittedPile();
    PotatoPileStore store{data, {1.5f, 0.15f, {1, 1, 1, 1}}};
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::shared_ptr<Mesh> impostor = ReadMesh("models/potatoes/potato_pile_impostor.glb"), mound = MoundMesh();
    std::shared_ptr<Material> skin = Material::Create("Korvane/PotatoTriplanar", "pile skin");
    std::shared_ptr<Material> impostorSkin = Material::Create("Marvolk/PileImpostor", "pile impostor");
    std::vector<PileVariantLook> looks;
    PileDrawSettings settings;
    PileDrawer drawer;
    RenderTestScene yard;
    std::vector<DrawItem> ground;
    std::vector<View> views;

    PileTestScene() {
        store.Build();
        const auto albedo =
            Texture::Load((ContentFiles::Generated() / "textures/potatoes/potato_skin_albedo.png").string());
        skin->SetTexture("_SkinAlbedo", albedo);
        impostorSkin->SetTexture("_SkinAlbedo", albedo);
        for (int v = 0; v < 4; ++v) {
            const std::string name = "models/potatoes/potato_" + std::to_string(v);
            meshes.push_back(ReadMesh(name + "_pile_near.glb"));
            meshes.push_back(ReadMesh(name + "_pile_far.glb"));
            looks.push_back({meshes[meshes.size() - 2].get(), meshes.back().get(), skin.get()});
        }
        settings = {1.2f, 3, nullptr, impostor.get(), impostorSkin.get(), 12, 3, 1.5f, -0.3f};
        const Material& dirt = *yard.Paint({0.36f, 0.33f, 0.32f, 1}, 0.05f);
        yard.items.resize(1);  // The snow; the test yard's crates would stand in the pile.
        DrawItem item;
        item.mesh = mound.get();
        item.material = &dirt;
        item.isStatic = true;
        yard.items.push_back(item);
        const Vec3 top(MoundShape::CenterX, MoundShape::Peak, MoundShape::CenterZ);
        views.push_back({"door", LookAt({-2, 1.7f, MoundShape::CenterZ - 20}, top * Vec3(1, 0.5f, 1))});
        views.push_back(
            {"foot", LookAt({1, 1.7f, MoundShape::CenterZ - MoundShape::RadiusZ - 1.2f}, top + Vec3(0, -0.8f, 0))});
        views.push_back({"top", LookAt(top + Vec3(0.5f, 1.9f, -0.5f), top + Vec3(2.5f, -1.2f, 2.5f))});
    }

    /// The yard and what `camera` sees of the pile; returns the potatoes drawn.
    int Fill(const CameraView& camera, IVec2 surface, DrawList& list) {
        yard.Fill(list);
        return drawer.Collect(store, looks, settings, camera, surface, list);
    }
};
