// Diagnostics, test and tooling pieces, declared with their data: balance telemetry, frame-spike
// capture, support reports, a developer cheat window, carving test rigs, a debug ray, a panel test tool,
// play-time tuning and a light-map viewer. Nothing is recorded, captured or sent: the game opens no connection.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <string>
#include <vector>

/// Would record the balance of a run, one record a peeled potato, and upload it.
class BalanceTelemetry : public Component {
public:
    static constexpr float StoryPollSeconds = 0.5f;
    static constexpr const char* StoneId = "stone";
    static constexpr float UploadEverySeconds = 180;
    static constexpr const char* ManifestName = "uploaded.txt";  ///< The files already uploaded.
    static constexpr const char* InstallIdPref = "telemetry.installId";
    static constexpr float HeartbeatSeconds = 60, RebindSeconds = 2, IdleAfterSeconds = 10;
    static constexpr int32_t WarmupPerGroup = 2;
    static constexpr float HandlingSeconds = 3;

    /// One peeled potato.
    struct PeelRecord {
        int32_t PotatoId = 0;
        std::string Group, Knife;
        int32_t Tier = 0;
        float Threshold = 0, Start = 0, ThresholdAt = 0, End = 0, BladeSeconds = 0, Peeled = 0, Waste = 0;
        std::string Outcome;
    };

    std::string uploadUrl;  ///< The endpoint records would go to; authored, never contacted.
    std::string uploadKey;  ///< The key an upload would carry; authored, never sent.
    AUTHORED(BalanceTelemetry, uploadUrl, uploadKey)
};

/// Would record frame-time spikes and a running baseline into rotating files.
class SpikeCapture : public Component {
public:
    static constexpr const char* Arg = "-spikecapture";  ///< The command-line switch.
    static constexpr float BaselineSeconds = 10;
    static constexpr float LoadGraceSeconds = 3;  ///< Ignored after a scene load.
    static constexpr float RelativeFloorMs = 25;
    static constexpr int32_t TimingLagFrames = 4, MaxKeptChunks = 40;
    static constexpr int64_t ProfilerMemoryBytes = 268435456;

    /// One spike waiting to be written.
    struct PendingSpike {
        int32_t WriteAtFrame = 0;
        float Time = 0, FrameMs = 0, MainMs = 0;
        int32_t GcCollections = 0;
        int64_t GcAlloc = 0;
        bool Load = false;
        std::string Chunk;
    };
    /// One output file.
    struct Chunk {
        std::string Path;
        bool Keep = false;
    };
    AUTHORED(SpikeCapture)
};

/// A support archive of logs, saves and system details, with a mail draft.
namespace SupportReport {
inline constexpr const char* FolderName = "support";
enum class Kind : int32_t { Bug, Translation };
enum class Client : int32_t { Gmail, Outlook, MailApp };
struct Draft {
    std::string Zip, Address, Subject, Body;
};
}  // namespace SupportReport

/// A developer cheat window with tabs for money, world, upgrades, story and quests.
class DevCheatPanel : public Component {
public:
    enum class Tab : int32_t { General, World, Upgrades, Story, Quests };
    static constexpr const char* KeyKnifeInfo = "Dev.ShowKnifeInfo";
    static constexpr const char* KeyTab = "Dev.PanelTab";
    static constexpr float PanelWidth = 400;
    static constexpr const char* PoisonNoteId = "note_poison";
    static constexpr const char* PoisonMemorialId = "poison_memorial";
    static constexpr const char* PoisonDinnerId = "poison_dinner";
    static constexpr float PingRayLength = 30;
    static constexpr const char* PlaceholderKeyId = "key";
    static constexpr const char* NoteId = "note";
    static constexpr const char* StoneId = "stone";
    AUTHORED(DevCheatPanel)
};

/// Commands that voxelize a sphere or a mesh and stamp it.
class SdfSmokeTest : public Component {
public:
    float voxelSize = 0, sphereRadius = 0;
    AssetRef<Mesh> testMesh;
    float skinThickness = 0;
    AUTHORED(SdfSmokeTest, voxelSize, sphereRadius, testMesh, skinThickness)
};

/// A carving rig that holds a voxelized potato before a camera and carves where the player aims.
class SdfTestRig : public Component {
public:
    Ref<Camera> viewCamera;
    float holdDistance = 0;
    AssetRef<Mesh> sourceMesh;  ///< Empty: an analytic sphere.
    float sphereRadius = 0;
    float voxelSize = 0;  ///< Metres; grows past 128 voxels an axis.
    float skinThickness = 0, brushRadius = 0, brushRadiusStep = 0, minBrushRadius = 0, maxBrushRadius = 0;
    float cutDepth = 0;  ///< Metres below the surface of the brush's centre line.
    AssetRef<Material> skinMaterial, fleshMaterial;
    float rotateSpeed = 0;
    AUTHORED(SdfTestRig, viewCamera, holdDistance, sourceMesh, sphereRadius, voxelSize, skinThickness, brushRadius,
             brushRadiusStep, minBrushRadius, maxBrushRadius, cutDepth, skinMaterial, fleshMaterial, rotateSpeed)
};

/// Would cast a ray from a camera each frame and log what it hits.
class DebugRaycaster : public Component {
public:
    Ref<Camera> cam;
    float range = 0;
    LayerMask layerMask;
    bool triggerInteraction = false;
    bool onlyLogOnChange = false;
    AUTHORED(DebugRaycaster, cam, range, layerMask, triggerInteraction, onlyLogOnChange)
};

/// Commands that open and close the upgrade panel and the pause menu.
class UITest : public Component {
public:
    AUTHORED(UITest)
};

/// Would carry values tuned during play back into the scene.
class PlayTuningPersist : public Component {
public:
    bool persistTransform = false;
    std::vector<Ref<Component>> components;  ///< Empty: every component on the object.
    std::vector<Ref<Transform>> transforms;
    AUTHORED(PlayTuningPersist, persistTransform, components, transforms)
};

/// Would show a terrain's light maps on screen.
class TerrainLightmapDebug : public Component {
public:
    AssetRef<Texture> colorMap, dirMap;
    AUTHORED(TerrainLightmapDebug, colorMap, dirMap)
};
