// Weather and water dressing: the storm's deep snow and its melt overlay, falling snow around the
// camera, a film of particle water, the hopper spout's deform and the waves on the channel. Authored
// data only; the flume that carries potatoes is a live component of its own.
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <string>
#include <vector>

/// The storm's snow over the yard: a voxel volume meshed in chunks that the flame melts.
class SnowField : public Component {
public:
    Vec3 boundsCenter{0}, boundsSize{0};
    float groundY = 0;
    float voxelSize = 0;  ///< Metres; 0.25 is the pile field's.
    float snowDepth = 0, noiseAmplitude = 0, noiseScale = 0, detailNoiseAmplitude = 0, detailNoiseScale = 0;
    float pileCapDepth = 0, pileSplatRadius = 0;
    float edgeFalloff = 0;  ///< 0: a hard edge.
    bool fullDepthAtDoorSide = false;
    float wallZ = 0;  ///< World z of the building's outer wall face.
    float doorwayX = 0, doorwayHalfWidth = 0;
    float spillLength = 0;  ///< 0: no spill.
    float spillHeight = 0, spillRamp = 0, wallLean = 0, wallLeanRamp = 0;
    std::vector<Ref<BoxCollider>> clearBoxes;
    float autoClearFraction = 0;  ///< The share to melt before the rest goes by itself; 0: never.
    float clearCellSize = 0, autoClearDuration = 0;
    AssetRef<Material> material;
    std::string layerName;
    float colliderRadius = 0, colliderRefreshInterval = 0;
    Ref<SceneObject> pileRenderer, player, meltMap;  ///< Empty: found.
    AUTHORED(SnowField, boundsCenter, boundsSize, groundY, voxelSize, snowDepth, noiseAmplitude, noiseScale,
             detailNoiseAmplitude, detailNoiseScale, pileCapDepth, pileSplatRadius, edgeFalloff, fullDepthAtDoorSide,
             wallZ, doorwayX, doorwayHalfWidth, spillLength, spillHeight, spillRamp, wallLean, wallLeanRamp, clearBoxes,
             autoClearFraction, clearCellSize, autoClearDuration, material, layerName, colliderRadius,
             colliderRefreshInterval, pileRenderer, player, meltMap)
};

/// Tags a collider as one snow chunk's.
class SnowChunkCollider : public Component {
public:
    AUTHORED(SnowChunkCollider)
};

/// The wet and melted overlay the flame paints over the snow.
class SnowMeltMap : public Component {
public:
    int32_t resolution = 0;        ///< Texels a side.
    float heatDecayPerSecond = 0;  ///< 0.45 cools in about 2 s.
    float wetDecayPerSecond = 0;   ///< 0.01 dries in about 100 s.
    float decayInterval = 0;
    float heightBand = 0;  ///< Metres: half the wet band around the flame's touch height.
    AUTHORED(SnowMeltMap, resolution, heatDecayPerSecond, wetDecayPerSecond, decayInterval, heightBand)
};

/// Lands falling flakes on the first surface seen from the sky.
class SnowfallRoofCull : public Component {
public:
    static constexpr int32_t Size = 64, Mask = 63;
    static constexpr float CastHeight = 40;  ///< Metres.
    AUTHORED(SnowfallRoofCull)
};

/// Keeps a box of falling snow around the camera.
class FollowingSnowfall : public Component {
public:
    static constexpr float EyeHeight = 2;

    Ref<ParticleSystem> snow;  ///< Empty: the first child system with "snow" in its name.
    float area = 0;
    Vec2 spawnBand{0};  ///< Lowest and highest, from the camera.
    float forwardOffset = 0, velocityLead = 0, densityScale = 0;
    int32_t maxParticles = 0;
    LayerMask collideWith;  ///< Nothing: no cover, the authored lifetime.
    Vec2 meltSeconds{0};
    float coverCell = 0;
    int32_t coverRaysPerFrame = 0;
    float teleportDistance = 0;  ///< A longer jump of the camera refills the box at once.
    AUTHORED(FollowingSnowfall, snow, area, spawnBand, forwardOffset, velocityLead, densityScale, maxParticles,
             collideWith, meltSeconds, coverCell, coverRaysPerFrame, teleportDistance)
};

/// A shallow film of simulated water over a rectangle, flowing along a direction.
class SphFluidSim : public Component {
public:
    struct Particle {
        Vec3 position{0}, velocity{0}, force{0};
        float height = 0, pressure = 0;
    };

    std::string solver;  ///< The compute program.
    AssetRef<Mesh> particleMesh;
    AssetRef<Material> particleMaterial;
    int32_t particleCount = 0;
    float particleRadius = 0;
    Vec3 boundsCenter{0}, boundsSize{0};
    float restHeight = 0;
    Vec3 flowDirection{0};
    float flowForce = 0, smoothingRadiusFactor = 0, gravityStrength = 0, viscosity = 0, boundaryDamping = 0;
    int32_t solverSubsteps = 0;
    float maxSpeed = 0, minHeight = 0;
    float readbackInterval = 0;  ///< Seconds.
    AUTHORED(SphFluidSim, solver, particleMesh, particleMaterial, particleCount, particleRadius, boundsCenter,
             boundsSize, restHeight, flowDirection, flowForce, smoothingRadiusFactor, gravityStrength, viscosity,
             boundaryDamping, solverSubsteps, maxSpeed, minHeight, readbackInterval)
};

/// Floats potatoes that enter its trigger on the simulated water.
class SphFluidInteraction : public Component {
public:
    Ref<SphFluidSim> sim;
    float buoyancy = 0, waterDrag = 0, carryForce = 0;
    float splashSpeedThreshold = 0, splashStrengthPerSpeed = 0, splashRadius = 0;
    AUTHORED(SphFluidInteraction, sim, buoyancy, waterDrag, carryForce, splashSpeedThreshold, splashStrengthPerSpeed,
             splashRadius)
};

/// Deforms the hopper spout's mesh as a sack travels down it and is shot out.
class SpoutCannon : public Component {
public:
    Vec3 barrelBase{0}, barrelTip{0};  ///< Mesh space.
    float reach = 0, blend = 0;
    float bulge = 0;  ///< 1: twice as wide.
    float bulgeLength = 0, recoil = 0, flare = 0, flareLength = 0, wobble = 0, damping = 0, attack = 0;
    AUTHORED(SpoutCannon, barrelBase, barrelTip, reach, blend, bulge, bulgeLength, recoil, flare, flareLength, wobble,
             damping, attack)
};

/// The waves on the water channel's surface, carried along by a flow map.
class WaterChannel : public Component {
public:
    std::string simShader;
    AssetRef<Texture> flowMap;  ///< Red and green: the direction; blue: the speed, 0.5 is 1×.
    int32_t resolutionX = 0, resolutionZ = 0;
    float damping = 0;
    float fixedStep = 0;  ///< Seconds.
    int32_t maxSubstepsPerFrame = 0;
    float flowAdvectSpeed = 0, turbulenceSwirl = 0, agitationStrength = 0;
    AUTHORED(WaterChannel, simShader, flowMap, resolutionX, resolutionZ, damping, fixedStep, maxSubstepsPerFrame,
             flowAdvectSpeed, turbulenceSwirl, agitationStrength)
};
