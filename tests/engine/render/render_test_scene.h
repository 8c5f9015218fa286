// A small yard at dusk that the drawing tests and benchmarks share: snowy ground, bevelled crates and
// posts under a low sun, a warm lamp, fog and sky.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/light_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_environment.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <vector>

// The items hold plain pointers to the box and the materials, which the shared pointers here keep
// alive, so an item must not be used after its scene is gone.
struct RenderTestScene {
    std::shared_ptr<Mesh> box = MeshShapes::BevelledBox(Vec3(1), 0.06f);
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<DrawItem> items;
    std::vector<LightData> lights;
    CameraView camera;

    // Keeps a share in materials, so the constructor may hold a reference to the result after the
    // returned pointer is gone.
    std::shared_ptr<Material> Paint(const Color& color, float smoothness) {
        auto material = Material::Create("Marvolk/Lit");
        material->SetColor("_BaseColor", color);
        material->SetFloat("_Smoothness", smoothness);
        materials.push_back(material);
        return material;
    }

    void Place(const Material& material, const Vec3& position, const Vec3& size, float yaw = 0, bool isStatic = true) {
        DrawItem item;
        item.mesh = box.get();
        item.material = &material;
        // Read from the right: the unit box is sized, then turned, then moved. Sizing after the
        // turn would skew a turned box, and the position would be scaled if it came first.
        item.world =
            glm::translate(Mat4(1), position) * glm::mat4_cast(Math::Euler(0, yaw)) * glm::scale(Mat4(1), size);
        item.isStatic = isStatic;
        items.push_back(item);
    }

    RenderTestScene() {
        const auto& snow = *Paint({0.78f, 0.81f, 0.88f, 1}, 0.3f);
        const auto& timber = *Paint({0.48f, 0.32f, 0.2f, 1}, 0.15f);
        const auto& crate = *Paint({0.62f, 0.46f, 0.28f, 1}, 0.1f);
        const auto& enamel = *Paint({0.55f, 0.12f, 0.09f, 1}, 0.6f);
        const auto& steel = *Paint({0.34f, 0.37f, 0.4f, 1}, 0.5f);
        // Half a metre thick and centred at -0.25, so the snow's surface lies at y = 0. Tests
        // reach items by index, with the snow at 0 and the first crate at 1, so new things belong
        // after these.
        Place(snow, {0, -0.25f, 20}, {80, 0.5f, 80});
        Place(crate, {-1.6f, 0.45f, 6}, {0.9f, 0.9f, 0.9f}, 20);
        // The lower crate ends at 0.45 + 0.45 = 0.9, where this one begins: 1.3 - 0.4.
        Place(crate, {-1.5f, 1.3f, 6.1f}, {0.8f, 0.8f, 0.8f}, 35);
        Place(enamel, {1.4f, 0.5f, 7}, {1.2f, 1.0f, 0.7f}, -15);
        Place(steel, {0.2f, 0.35f, 9}, {2.4f, 0.7f, 0.9f}, 5);
        for (int i = 0; i < 12; ++i)
            Place(timber, {-6.0f + static_cast<float>(i) * 1.1f, 0.9f, 14}, {0.14f, 1.8f, 0.14f});
        Place(timber, {0, 1.5f, 14}, {13.5f, 0.12f, 0.06f});
        // Two rows of three: the remainder picks the column and the quotient the row. Crate 4
        // stands in column 1 of row 1, at x = 4.95 and y = 1.35, on top of crate 1.
        for (int i = 0; i < 6; ++i)
            Place(crate, {4.0f + static_cast<float>(i % 3) * 0.95f, 0.45f + static_cast<float>(i / 3) * 0.9f, 22},
                  Vec3(0.9f), static_cast<float>(i * 7));
        Place(steel, {-3, 3.0f, 30}, {0.4f, 6.0f, 0.4f});
        Place(timber, {-3, 6.2f, 30}, {2.8f, 0.4f, 2.8f}, 10);

        // The sun has to stay first: tests cut the lights down to one to keep it alone.
        lights.push_back({LightType::Directional, {}, SunDirection(), {1.0f, 0.66f, 0.42f, 1}, 1.8f});
        lights.push_back({LightType::Point, {3.2f, 2.2f, 12.6f}, {0, -1, 0}, {1.0f, 0.66f, 0.36f, 1}, 1.6f, 4.5f});
        camera.position = {0, 1.7f, 0};
        camera.rotation = Math::Euler(8, 0);
        camera.fieldOfView = 60;
    }

    /// Where the low sun's light travels: to the right, a little away from the camera, and down.
    static Vec3 SunDirection() { return glm::normalize(Vec3(0.8f, -0.38f, 0.25f)); }

    // Clears the list first, so one list can be filled again for each picture without doubling the
    // items.
    void Fill(DrawList& list) const {
        list.Clear();
        for (const DrawItem& item : items) list.Add(item);
    }

    // Sets fog, sky and ambient colours only. The constructor does not call it, so whoever draws
    // the scene applies it to their own environment.
    static void Dusk(RenderEnvironment& environment) {
        environment.fogColor = {0.42f, 0.48f, 0.6f, 1};
        environment.fogDensity = 0.022f;
        environment.skyZenith = {0.12f, 0.18f, 0.34f, 1};
        environment.skyHorizon = {0.62f, 0.56f, 0.62f, 1};
        environment.ambientSky = {0.34f, 0.42f, 0.6f, 1};
        environment.ambientEquator = {0.28f, 0.3f, 0.36f, 1};
        environment.ambientGround = {0.18f, 0.18f, 0.2f, 1};
    }
};
