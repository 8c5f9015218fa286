// Rendering helpers declared beside the live visual fix-ups: text decals, scorch marks, depth of field
// while peeling, light layers and particles by zone, a shader warm-up and an overlay camera. Authored
// data only.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

/// A full-screen fog pass of the renderer; its settings only.
struct FullscreenFogFeature {
    struct Settings {
        AssetRef<Material> material;
        int32_t injectionPoint = 0;  ///< Where in the frame the pass would run.
        RECORD(Settings, material, injectionPoint)
    };
};

/// A text rendered into a texture and projected as a decal.
class TextDecal : public Component {
public:
    LocalizedString text;
    std::string font;
    float fontSize = 0;
    Color textColor;
    int32_t textureWidth = 0, textureHeight = 0;
    AssetRef<Material> decalMaterialTemplate;
    float decalWidth = 0, decalHeight = 0, projectionDepth = 0;
    bool autoAspectRatio = false;
    float drawDistance = 0;
    int32_t textRenderLayer = 0;  ///< A layer no other object uses.
    // What the decal would make for itself, authored empty.
    Ref<SceneObject> projectorObject, projector;
    AssetRef<Material> runtimeMaterial, cachedMaterialTemplate;
    AssetRef<Texture> renderTexture;
    Ref<SceneObject> renderRoot;
    Ref<Camera> renderCamera;
    Ref<Canvas> renderCanvas;
    Ref<Text> tmpText;
    bool dirty = false;
    AUTHORED(TextDecal, text, font, fontSize, textColor, textureWidth, textureHeight, decalMaterialTemplate, decalWidth,
             decalHeight, projectionDepth, autoAspectRatio, drawDistance, textRenderLayer, projectorObject, projector,
             runtimeMaterial, cachedMaterialTemplate, renderTexture, renderRoot, renderCamera, renderCanvas, tmpText,
             dirty)
};

/// A pool of scorch decals.
class ScorchMarks : public Component {
public:
    static constexpr int32_t TextureSize = 256;
    AUTHORED(ScorchMarks)
};

/// Depth of field while a peel session runs.
class PeelDepthOfField : public Component {
public:
    Ref<SceneObject> peelSession;  ///< Empty: found in the scene.
    AUTHORED(PeelDepthOfField, peelSession)
};

/// Rendering layers added to every renderer while the player is outdoors.
class ZoneLightLayers : public Component {
public:
    std::vector<std::string> indoorZones;
    LayerMask outdoorLayers;
    AUTHORED(ZoneLightLayers, indoorZones, outdoorLayers)
};

/// Kills particles inside given zones.
class ZoneParticles : public Component {
public:
    std::vector<std::string> killInZones;
    std::vector<Ref<ParticleSystem>> particles;  ///< Empty: those of the object and its children.
    float padding = 0;                           ///< Metres.
    AUTHORED(ZoneParticles, killInZones, particles, padding)
};

/// Compiles shader variants a slice at a time while the menu is up.
class ShaderWarmupService : public Component {
public:
    static constexpr const char* ResourcesFolder = "ShaderWarmup/";

    std::string collectionName;
    float frameBudgetMs = 0;
    int32_t variantsPerSlice = 0;
    bool runInEditor = false, logSummary = false;
    AUTHORED(ShaderWarmupService, collectionName, frameBudgetMs, variantsPerSlice, runInEditor, logSummary)
};

/// An overlay camera that mirrors its base camera.
class OverlayCameraSync : public Component {
public:
    Ref<Camera> baseCamera;  ///< Empty: the nearest camera up the parents.
    AUTHORED(OverlayCameraSync, baseCamera)
};
