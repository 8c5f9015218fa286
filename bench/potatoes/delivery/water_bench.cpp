// The water's own work in one physics step: the channel and the basin of the camp, with the camp's
// tuning, and 120 clean potatoes afloat in the channel. Only the time inside the water's step hooks is
// counted; the simulation around them is not. A potato that reaches the channel's end is put back at its
// start between steps, so the stream stays full.
#include "engine/core/profiler.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"
#include "engine/render/mesh_renderer.h"
#include "potatoes/delivery/clean_peel.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/delivery/still_water_volume.h"
#include "potatoes/delivery/water_channel_flow.h"
#include "potatoes/peeling/potato_instance.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstring>

namespace {

// Builds a straight channel with potatoes in it and a basin beside it, then advances the world one
// fixed step per iteration. Stream owns the hand-driven clock, the world and the list of potatoes,
// and its constructor runs the flow in before timing begins. After each step the benchmark closes
// the profiler frame, adds up the samples named for the water and passes the sum on as the
// iteration's time. Length runs along z, and Surface is the height of the channel's water line.
constexpr float Length = 30, Surface = 0.24f;
constexpr int Potatoes = 120;

void AddBox(World& world, const Vec3& center, const Vec3& size, bool trigger = false) {
    SceneObject& object = world.CreateObject("Box");
    object.SetPosition(center);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size, box.isTrigger = trigger;
    // The object is already active when the collider is added, so the new size and trigger flag
    // are applied afterwards by Refresh(). The objects with more settings are instead created
    // inactive and activated once they are complete.
    box.Refresh();
}

// The clock lambda captures this object's address, so a Stream must stay where it was constructed.
// The physics is declared after the world it refers to, and so is destroyed before it.
struct Stream {
    double now = 0;
    World world;
    ScenePhysics physics{world};
    std::vector<PotatoInstance*> potatoes;

    Stream() {
        Time::Reset();
        Time::SetRealClock([this] { return now; });
        AddBox(world, {0, 0.04f, Length / 2}, {0.6f, 0.08f, Length + 1});
        // The walls' inner faces stand at x = -0.24 and 0.24, leaving 0.48 between them, a little
        // more than the 0.44 water width. Their tops at 0.35 rise above the water line at 0.24.
        for (float side : {-0.27f, 0.27f}) AddBox(world, {side, 0.175f, Length / 2}, {0.06f, 0.35f, Length + 1});
        SceneObject& hatch = world.CreateInactiveObject("Hatch", world.ActiveScene(), nullptr);
        // The hatch lies 5 beyond the channel's end. Step() moves potatoes back before they get
        // there, so the number afloat stays constant.
        hatch.SetPosition({0, 0.25f, Length + 5});
        hatch.AddComponent<BoxCollider>().isTrigger = true;
        auto& zone = hatch.AddComponent<PotatoDeliveryZone>();
        world.Activate(hatch);
        SceneObject& basin = world.CreateInactiveObject("Basin", world.ActiveScene(), nullptr);
        // The basin's water spans x from -1.95 to -0.85, clear of the channel, and no potato is
        // placed in it.
        basin.SetPosition({-1.4f, 0, 2});
        auto& still = basin.AddComponent<StillWaterVolume>();
        still.boxCenter = {0, 0.54f, 0}, still.boxSize = {1.1f, 0.36f, 0.7f}, still.buoyancy = 600,
        still.waterDrag = 18;
        world.Activate(basin);
        SceneObject& channelObject = world.CreateInactiveObject("Channel", world.ActiveScene(), nullptr);
        auto& spline = channelObject.AddComponent<SplineContainer>();
        spline.splines = {{{{0, Surface, 0}, {0, Surface, Length}}}};
        auto& channel = channelObject.AddComponent<WaterChannelFlow>();
        channel.flowSpline = &spline, channel.deliveryZone = &zone;
        channel.channelWidth = 0.44f, channel.channelHeight = 0.16f, channel.splineBakeSpacing = 0.25f;
        channel.flowForce = 8, channel.centeringForce = 20, channel.lateralDrag = 3, channel.stallBoost = 2.5f;
        channel.rideHeight = 0.3f, channel.crowdedFlowMultiplier = 1.6f, channel.calmCount = 10;
        channel.crowdedCount = 40, channel.flowRampSpeed = 0.5f, channel.buoyancy = 20, channel.waterDrag = 8;
        channel.rejectedDrag = 2;
        world.Activate(channelObject);
        const AssetRef<Mesh> model = CarvingFixture::ModelAsset();
        std::shared_ptr<CarveSnapshot> clean;
        for (int i = 0; i < Potatoes; ++i) {
            SceneObject& object = world.CreateInactiveObject("Potato", world.ActiveScene(), nullptr);
            // Three lanes, 20 rows and two layers hold the 120 potatoes. Number 64 is in lane 1,
            // row 1 of the upper layer, at (0, 0.52, 0.72). All start above the water line and
            // drop in.
            object.SetPosition(
                {0.12f * float(i % 3 - 1), 0.4f + 0.12f * float(i / 60), 0.5f + 0.22f * float(i / 3 % 20)});
            object.AddComponent<MeshRenderer>().mesh = model;
            auto& body = object.AddComponent<RigidBody>();
            body.mass = 0.2f, body.friction = 0.8f, body.rollingFriction = 0.004f, body.angularDamping = 0.3f;
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.radius = 0.033f, capsule.height = 0.103f, capsule.direction = 0;
            auto& potato = object.AddComponent<PotatoInstance>();
            potato.carveVoxelSize = 0.003f;
            world.Activate(object);
            // Only the first potato is really peeled. Its exported snapshot becomes the carving of
            // the other 119, which saves setup time and makes them all equally clean.
            if (clean) {
                potato.EnsureCarveable(clean.get());
            } else {
                PeelAllRound(potato.EnsureCarveable(), 3);
                clean = potato.EnsureCarveable().ExportSnapshot();
            }
            potatoes.push_back(&potato);
        }
        // Lets the potatoes fall in and the stream get moving, so the timed steps do not measure
        // the initial drop.
        for (int i = 0; i < 150; ++i) Step();
    }
    // The clock must be removed while the time it reads still exists.
    ~Stream() { Time::SetRealClock(nullptr); }

    void Step() {
        for (PotatoInstance* potato : potatoes) {
            PhysicsBody& body = *potato->Body()->Body();
            const Pose pose = body.GetPose();
            // A potato past z = 29 goes back by 28, for example from 29.3 to 1.3. Its rotation and
            // its place across the channel are kept, and no velocity is set here.
            if (pose.position.z > Length - 1) body.SetPose({pose.position - Vec3(0, 0, Length - 2), pose.rotation});
        }
        // The clock moves by one fixed step per frame, so that frames and physics steps go
        // together.
        now += Time::FixedDelta;
        world.RunFrame();
    }
};

int64_t WaterNanoseconds() {
    int64_t total = 0;
    for (const Profiler::Sample& sample : Profiler::Samples())
        if (std::strncmp(sample.name, "Water.", 6) == 0) total += sample.frameNanoseconds;
    return total;
}

void WaterStep(benchmark::State& state) {
    Stream stream;
    // The channel runs along z, so the mean of that velocity component is the speed of the stream.
    const auto meanSpeed = [&] {
        double speed = 0;
        for (PotatoInstance* potato : stream.potatoes) speed += potato->Body()->Body()->Velocity().z;
        return speed / Potatoes;
    };
    // The label is read after the first thousand timed steps (or the last, in a shorter run), so that it
    // does not depend on how many steps were timed.
    constexpr int64_t LabelStep = 1000;
    double speed = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        stream.Step();
        // Closes the profiler's frame before its samples are read on the next line.
        Profiler::EndFrame();
        // The library expects seconds: 250,000 ns become 0.00025, shown as 250 microseconds.
        state.SetIterationTime(static_cast<double>(WaterNanoseconds()) * 1e-9);
        if (++steps == LabelStep) speed = meanSpeed();
    }
    if (steps < LabelStep) speed = meanSpeed();
    state.SetLabel(fmt::format("mean speed {:.3f} m/s", speed));
}
BENCHMARK(WaterStep)->Name("Water/Step")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
