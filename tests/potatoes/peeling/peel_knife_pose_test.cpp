// The knives as the peel view holds them, measured on their own models against a potato held where the
// session holds it: with the mouse, the blade put on the point the aim meets stays out of the flesh; under a
// finger, the knife turned to the swipe keeps its handle off the potato.
#include "app/game.h"
#include "carving/carving_fixture.h"
#include "carving/voxel_potato.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "potatoes/peeling/knives/peel_knife.h"
#include "potatoes/peeling/session/peel_aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace {

/// A knife of the camp and what its pose may still cost. A straight edge held square to the line of sight
/// cannot follow a face that turns away from the eye, so at the rim the peeler's wide cross edge dips into
/// the flesh at one end where a knife's point does not.
struct HeldKnife {
    const char* path;
    float sinking;        ///< Share of placements on a whole or a small potato where the knife sinks.
    float carvedSinking;  ///< The same on a carved-down one, whose pits and ridges rise beside the point.
};
constexpr HeldKnife Knives[] = {
    {"peeling/knife_rusty", 0.01f, 0.015f}, {"peeling/knife_paring", 0.01f, 0.015f}, {"peeling/peeler", 0.35f, 0.06f}};

/// A camera at the origin and a potato held 0.25 m in front of it, as the player's hold anchor has it.
class KnifePoseTest : public ::testing::Test {
protected:
    KnifePoseTest() {
        Game::RegisterOnce();
        std::string error;
        Layers::Load(error);
        Time::Reset();
        Camera::SetScreen({1280, 720}, 1);
        camera = &eye.AddComponent<Camera>();
    }
    ~KnifePoseTest() override {
        VoxelPotato::DisposeCache();
        Assets::Clear();
    }

    VoxelPotato& Hold(int variant, float scale) {
        SceneObject& object = world.CreateObject("Potato");
        object.AddComponent<MeshRenderer>();
        VoxelPotato& potato = object.AddComponent<VoxelPotato>();
        potato.Initialize(CarvingFixture::ModelAsset(variant), 0.002f, nullptr, nullptr);
        object.SetPosition({0, 0, 0.25f});
        object.SetLocalScale(Vec3(scale));
        return potato;
    }

    /// The knife of `path` with points over its whole surface, about one every 2 mm², in its own space.
    PeelKnife& Knife(const char* path, std::vector<Vec3>& surface) {
        std::string error;
        const AssetRef<Template> made = Templates::Load(path, error);
        EXPECT_TRUE(made) << error;
        SceneObject* knife = Templates::Instantiate(*made);
        const Mesh& mesh = *knife->GetComponent<MeshRenderer>()->SharedMesh();
        for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
            const std::vector<uint32_t>& list = mesh.Triangles(sub);
            for (size_t i = 0; i + 2 < list.size(); i += 3) {
                const Vec3 a = mesh.Positions()[list[i]], b = mesh.Positions()[list[i + 1]],
                           c = mesh.Positions()[list[i + 2]];
                triangles.push_back({a, b, c});
                const int steps = 1 + int(std::sqrt(glm::length(glm::cross(b - a, c - a)) / 2 / 2e-6f));
                for (int u = 0; u <= steps; ++u)
                    for (int v = 0; u + v <= steps; ++v)
                        surface.push_back(a + (b - a) * (float(u) / float(steps)) +
                                          (c - a) * (float(v) / float(steps)));
            }
        }
        return *knife->GetComponent<PeelKnife>();
    }

    /// The potato turned to each of a spread of poses in turn.
    template <typename Each>
    static void ForEachTurn(SceneObject& potato, Each each) {
        for (int yaw = 0; yaw < 180; yaw += 30)
            for (int pitch = -60; pitch <= 90; pitch += 50) {
                potato.SetRotation(Math::Euler(float(pitch), float(yaw), 0));
                each();
            }
    }

    World world;
    SceneObject& eye = world.CreateObject("Eye");
    Camera* camera = nullptr;
    std::vector<std::array<Vec3, 3>> triangles;  ///< The knife's, in its own space.
};

/// Where the ray meets the triangle, metres along it; none when it misses.
std::optional<float> Meet(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 e1 = b - a, e2 = c - a, p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const Vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) / det;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) / det, t = glm::dot(e2, q) / det;
    if (u < 0 || v < 0 || u + v > 1 || t <= 0) return std::nullopt;
    return t;
}

TEST_F(KnifePoseTest, BladeOnTheAimedPointStaysOutOfTheFleshOnEveryPotato) {
    // A placement sinks when more than a twentieth of the knife lies over a millimetre inside the flesh:
    // the blade then shows through the potato instead of on it. A few at the very rim are the price of a
    // knife that keeps the view's turn; more means the blade leans too far from the line of sight.
    struct Case {
        const char* name;
        int variant;
        float scale;
        int cuts;  ///< Deep passes taken off first, leaving pits and ridges.
    };
    const Case cases[] = {{"whole", 0, 1, 0}, {"small", 2, 0.75f, 0}, {"carved down", 1, 1, 60}};
    for (const HeldKnife& held : Knives) {
        const char* path = held.path;
        std::vector<Vec3> surface;
        PeelKnife& knife = Knife(path, surface);
        for (const Case& c : cases) {
            VoxelPotato& potato = Hold(c.variant, c.scale);
            std::mt19937 random(7);
            std::uniform_real_distribution<float> unit(-1, 1);
            for (int i = 0; i < c.cuts; ++i) {
                const Vec3 from = Vec3(unit(random), unit(random), unit(random)) * 0.2f;
                const_cast<PotatoBody&>(potato.Body())
                    .ApplyBrush(CarvingFixture::Stroke(potato.Body(), from, {1, 0.3f, 0.2f}, 0.03f, 0.012f, 0.006f));
            }
            SceneObject& turned = potato.Owner();
            int placements = 0, sunk = 0;
            ForEachTurn(turned, [&] {
                PeelAim aim;
                for (float x = -0.16f; x <= 0.16f; x += 0.015f)
                    for (float y = -0.26f; y <= 0.26f; y += 0.015f) {
                        aim.SetOffset({x, y});
                        BladeSurfaceHit hit;
                        if (!potato.Raycast(aim.ViewportRay(*camera), 2, hit)) continue;
                        knife.Place(hit.Point, PeelAim::BladeRotation(eye));
                        int inside = 0;
                        for (const Vec3& point : surface) {
                            const Vec3 local = turned.InverseTransformPoint(knife.Owner().TransformPoint(point));
                            if (potato.Body().Current().Sample(local) * c.scale < -0.001f) ++inside;
                        }
                        ++placements;
                        if (inside * 20 > int(surface.size())) ++sunk;
                    }
            });
            EXPECT_LT(float(sunk), (c.cuts ? held.carvedSinking : held.sinking) * float(placements))
                << path << " on a " << c.name << " potato sinks in " << sunk << " of " << placements << " placements";
            world.Destroy(turned);
            world.RunFrame();
        }
        world.Destroy(knife.Owner());
        triangles.clear();
    }
}

TEST_F(KnifePoseTest, SwipedKnifeKeepsItsHandleOffThePotato) {
    // Swipes start on the potato, as a finger's must, and run out in eight directions until they leave it.
    // From the fourth frame of a swipe, when the knife has turned to it, each frame counts the share of the
    // potato's pixels that the knife hides. A handle that trails the swipe lies back across the potato.
    VoxelPotato& potato = Hold(0, 1);
    SceneObject& held = potato.Owner();
    const PixelRect rect = camera->PixelViewport();
    const auto pixel = [&](Vec2 aim) {
        return Vec2(rect.x + (0.5f + aim.x) * rect.width, rect.y + (0.5f + aim.y) * rect.height);
    };
    for (const char* path : {"peeling/knife_rusty", "peeling/knife_paring"}) {
        std::vector<Vec3> surface;
        PeelKnife& knife = Knife(path, surface);
        int frames = 0, hiding = 0;
        float hidden = 0;
        for (int yaw = 0; yaw < 180; yaw += 60) {
            held.SetRotation(Math::Euler(0, float(yaw), 0));
            std::vector<std::pair<Ray, float>> shown;  // Each potato pixel's ray and how far it meets the potato.
            for (float x = -0.2f; x <= 0.2f; x += 0.01f)
                for (float y = -0.3f; y <= 0.3f; y += 0.01f) {
                    const Ray ray = camera->ScreenPointToRay(pixel({x, y}));
                    if (BladeSurfaceHit hit; potato.Raycast(ray, 2, hit)) shown.push_back({ray, hit.Distance});
                }
            for (int start = 0; start < 20; ++start) {
                const float ring = float(start % 5) / 4, angle = float(start) * 2.4f;
                const Vec2 from(0.06f * ring * std::cos(angle), 0.12f * ring * std::sin(angle));
                for (int heading = 0; heading < 8; ++heading) {
                    const Vec2 direction(std::cos(float(heading) * Math::Pi / 4),
                                         std::sin(float(heading) * Math::Pi / 4));
                    PeelAim aim;
                    aim.ClearTouchKnife();
                    for (int step = 0; step < 10; ++step) {
                        aim.SetOffset(from + direction * Vec2(float(rect.height) / float(rect.width), 1) *
                                                 (0.02f * float(step)));
                        if (step > 0) aim.SetTouchDirection(direction);
                        const Ray ray = aim.ViewportRay(*camera);
                        BladeSurfaceHit hit;
                        if (!potato.Raycast(ray, 2, hit)) break;
                        aim.PlaceTouchKnife(knife, eye, ray, true, hit);
                        if (step < 3) continue;
                        std::vector<std::array<Vec3, 3>> placed;
                        for (const auto& t : triangles)
                            placed.push_back({knife.Owner().TransformPoint(t[0]), knife.Owner().TransformPoint(t[1]),
                                              knife.Owner().TransformPoint(t[2])});
                        int covered = 0;
                        for (const auto& [pixelRay, distance] : shown)
                            for (const auto& t : placed)
                                if (const auto at = Meet(pixelRay, t[0], t[1], t[2]); at && *at < distance) {
                                    ++covered;
                                    break;
                                }
                        const float share = float(covered) / float(shown.size());
                        ++frames, hidden += share;
                        if (share > 0.25f) ++hiding;
                    }
                }
            }
        }
        EXPECT_LT(hidden / float(frames), 0.09f) << path << " hides this share of the potato on average";
        EXPECT_LT(float(hiding), 0.04f * float(frames))
            << path << " hides a quarter of the potato in " << hiding << " of " << frames << " frames";
        world.Destroy(knife.Owner());
        triangles.clear();
    }
}

}  // namespace
