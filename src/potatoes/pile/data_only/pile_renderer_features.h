// The pile renderer's settings for features it does not draw: collapse and sinking, loose grains,
// relaxing slopes, the crust over an occupancy field with its shadows, and batch culling. Content that
// sets them loads; nothing reads them.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"

// The limits are static constants and take no room in an instance; the settings are plain members,
// and each of them has its place in the RECORD list at the end. Every number and switch has an
// initialiser, so a new object starts with usable values for them.
struct PileRendererFeatures {
    static constexpr float SinkRestOffset = 0.0005f;  ///< Metres.
    static constexpr int32_t GrainHashSize = 8192, GrainStaticHashSize = 32768;
    static constexpr int32_t GrainMaxCapsules = 64, GrainMaxPlates = 16;
    static constexpr int32_t GrainMaxEvents = 4096, GrainMaxPendingEvents = 65536;
    // The literal 1.0f makes this a float division, about 0.0167; 1 / 60 in integers would give 0.
    static constexpr float GrainEventSpot = 0.06f, GrainStep = 1.0f / 60;
    static constexpr int32_t GrainMaxSubsteps = 2;
    static constexpr float GrainFlushInterval = 0.4f;
    static constexpr int32_t GrainCellKeepFrames = 30;
    static constexpr float GrainGroundCell = 0.25f, GrainGroundMargin = 10, GrainTouch = 1.15f, GrainBeside = 0.6f;
    static constexpr int32_t RelaxMargin = 1, RelaxMaxSteps = 600, RelaxMaxMoves = 8192, RelaxGroundHits = 4;
    static constexpr float CrustRadiusApprox = 0.05f;
    static constexpr int32_t BurialRebuildsPerFrame = 16;
    static constexpr float PotatoLodScale = 0.5f;
    static constexpr int32_t PotatoThinStrideFactor = 2, PotatoCrustRefreshFactor = 4, PotatoRebuildCooldownFactor = 3;
    // Twelve floats are four fewer than the sixteen of a full 4 × 4 matrix, so a whole Mat4 does
    // not fit in that room.
    static constexpr int32_t VisibleRebuildEntriesPerFrame = 12000, FloatsPerMatrix = 12;

    // Collapse and sinking.
    bool collapseEnabled = true;
    float collapseSpread = 1.5f, collapsePacking = 0.6f, collapseSmoothing = 0.2f;
    // Grains.
    bool grainsEnabled = true;
    int32_t maxAwakeGrains = 8192;
    float potatoBodyRadius = 0.107f;  ///< Metres.
    float grainEaseSpeed = 0.4f;
    int32_t grainIterations = 3;
    float grainContactKeep = 0.9f, grainFriction = 0.6f, grainBounce = 0.2f, grainWakeSpeed = 1.2f;
    float grainShoveSpeed = 1.5f, grainSleepSpeed = 0.3f, grainSleepDelay = 0.4f, grainMaxAge = 12;
    // Relax.
    bool relaxEnabled = true;
    // The standard trigonometric functions take radians, so this needs converting first: 60
    // degrees are about 1.047.
    float reposeAngle = 60;  ///< Degrees.
    float floatSlack = 0.3f, relaxInterval = 0.12f;
    int32_t reposeShedPerStep = 3;
    // There is no initialiser here: the starting value is the one LayerMask gives itself.
    LayerMask relaxGroundMask;
    // Crust, occupancy field and shadows.
    bool disableCrust = false;
    float crustDistance = 25, voxelSize = 0.25f, crustRefreshSeconds = 0.25f;
    AssetRef<Material> crustMaterial;
    bool shadowCasting = true;
    float shadowDistance = 15;
    int32_t crustShadowCasting = 1;
    bool staticShadowProxies = false;
    // Batch drawing and culling.
    AssetRef<Mesh> thinMesh;
    bool occlusionCulling = true;
    float occlusionNearDistance = 8;
    bool logVisibility = false;
    // Counted in frames, so its length follows the frame rate: 2 frames last about 33 ms at 60
    // frames a second and 67 ms at 30.
    int32_t visibleRebuildCooldownFrames = 2;
    bool useBatchRendererGroup = true;
    // The names are listed by hand, so a member added, renamed or removed above must be changed
    // here as well.
    RECORD(PileRendererFeatures, collapseEnabled, collapseSpread, collapsePacking, collapseSmoothing, grainsEnabled,
           maxAwakeGrains, potatoBodyRadius, grainEaseSpeed, grainIterations, grainContactKeep, grainFriction,
           grainBounce, grainWakeSpeed, grainShoveSpeed, grainSleepSpeed, grainSleepDelay, grainMaxAge, relaxEnabled,
           reposeAngle, floatSlack, relaxInterval, reposeShedPerStep, relaxGroundMask, disableCrust, crustDistance,
           voxelSize, crustRefreshSeconds, crustMaterial, shadowCasting, shadowDistance, crustShadowCasting,
           staticShadowProxies, thinMesh, occlusionCulling, occlusionNearDistance, logVisibility,
           visibleRebuildCooldownFrames, useBatchRendererGroup)
};
