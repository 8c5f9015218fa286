// The brightness setting as a full-screen pass after the composite: every colour raised to 1 / gamma.
// At neutral gamma the pass is switched off, so it costs nothing.
#pragma once

#include <memory>
#include <string>

class Material;

class ScreenGamma {
public:
    static constexpr float NeutralEpsilon = 0.005f;  ///< Closer than this to 1 counts as neutral.
    static constexpr const char* ShaderName = "Hidden/Korvane/ScreenGamma";

    /// Adds the pass to the renderer in force; without a renderer or with a missing shader, brightness
    /// has no effect. An empty name takes `ShaderName`. A second call changes nothing.
    static void Init(const std::string& shaderName = {});
    static void Shutdown();

    static float Value() { return s_value; }
    static void SetValue(float gamma);
    /// Whether the pass draws this frame.
    static bool PassActive();
    /// What the shader is given: 1 / gamma, with gamma no lower than 0.01.
    static float InverseGamma(float gamma);

private:
    static void Refresh();

    static inline std::shared_ptr<Material> s_material;
    static inline float s_value = 1;
};
