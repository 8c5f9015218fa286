// Post-processing volumes: which ones reach a view, and in which order their overrides land.
#include "engine/render/post_process_volume.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {
// The volume belongs to the world's object, so the returned reference is good only while that
// object lives. In the profile, the flag beside a value says whether the volume overrides that
// parameter.
PostProcessVolume& Volume(World& world, bool global, float priority, float bloom, Vec3 at = {}) {
    SceneObject& object = world.CreateObject("Volume");
    object.SetPosition(at);
    auto& volume = object.AddComponent<PostProcessVolume>();
    volume.isGlobal = global;
    volume.size = {4, 4, 4};
    volume.priority = priority;
    volume.profile.bloomIntensity = {true, bloom};
    return volume;
}
}  // namespace

TEST(PostProcessVolumeTest, TheHighestPriorityThatReachesTheEyeWinsParameterByParameter) {
    World world;
    PostProcessVolume& camp = Volume(world, true, 0, 0.5f);
    camp.profile.vignette = {true, 0.1f};
    // The size counts full edges: 4 about x = 10 reaches from 8 to 12, so the eye at 13 is outside
    // and falls back to the camp's 0.5.
    Volume(world, false, 5, 0.2f, {10, 0, 0});
    PostProcessVolume& off = Volume(world, true, 1000, 0);
    // With priority 1000 it would force bloom to 0 in every case below if disabled volumes still
    // counted.
    off.SetEnabled(false);
    struct Case {
        Vec3 eye;
        float bloom;
    };
    for (const Case& c : {Case{{0, 0, 0}, 0.5f}, {{10, 1, 1}, 0.2f}, {{13, 0, 0}, 0.5f}}) {
        const PostSettings s = PostProcessVolume::Resolve(world, c.eye);
        EXPECT_EQ(s.bloomIntensity, c.bloom) << c.eye.x;
        EXPECT_EQ(s.vignette, 0.1f) << "a parameter the volume above leaves alone comes from below";
        EXPECT_EQ(s.saturation, PostSettings{}.saturation) << "nobody overrides it";
    }
    off.SetEnabled(true);
    // An override of 0 is a value like any other and beats both 0.2 and 0.5.
    EXPECT_EQ(PostProcessVolume::Resolve(world, {10, 0, 0}).bloomIntensity, 0);
}

TEST(PostProcessVolumeTest, WithoutVolumesTheCompositeKeepsItsDefaults) {
    World world;
    const PostSettings s = PostProcessVolume::Resolve(world, {});
    EXPECT_EQ(s.bloomIntensity, PostSettings{}.bloomIntensity);
    EXPECT_EQ(s.depthOfField, DepthOfFieldMode::Off);
}
