/*
 * Owns one material and finds its pass in the current renderer by that material. The gamma value
 * is kept apart from the pass, so it can be set before Init and is picked up there. Init, SetValue
 * and Shutdown all cope with having no renderer.
 */
#include "persistence/settings/screen_gamma.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
// Looked up afresh on each use, because a pointer into the pass list would dangle once the list
// grows or shrinks.
FullScreenPass* FindPass(const Material* material) {
    SceneRenderer* drawing = SceneRenderer::Current();
    if (!drawing || !material) return nullptr;
    auto& passes = drawing->GetRenderer().Passes();
    const auto found =
        std::ranges::find_if(passes, [&](const FullScreenPass& p) { return p.material.get() == material; });
    return found == passes.end() ? nullptr : &*found;
}
}  // namespace

void ScreenGamma::Init(const std::string& shaderName) {
    SceneRenderer* drawing = SceneRenderer::Current();
    if (s_material || !drawing) return;
    try {
        s_material = Material::Create(shaderName.empty() ? ShaderName : shaderName, "Screen Gamma");
    } catch (const std::exception& failure) {
        Log::Warning("Brightness has no effect: {}", failure.what());
        return;
    }
    drawing->GetRenderer().Passes().push_back({s_material, false});
    Refresh();
}

void ScreenGamma::Shutdown() {
    // The material identifies the pass, so the pass is removed before the material is released.
    if (SceneRenderer* drawing = SceneRenderer::Current())
        std::erase_if(drawing->GetRenderer().Passes(),
                      [](const FullScreenPass& p) { return p.material == s_material; });
    s_material.reset();
}

void ScreenGamma::SetValue(float gamma) {
    s_value = gamma;
    Refresh();
}

bool ScreenGamma::PassActive() {
    const FullScreenPass* pass = FindPass(s_material.get());
    return pass && pass->enabled;
}

float ScreenGamma::InverseGamma(float gamma) { return 1 / std::max(gamma, 0.01f); }

void ScreenGamma::Refresh() {
    FullScreenPass* pass = FindPass(s_material.get());
    if (!pass) return;
    // A gamma of 1.004 leaves the pass off; 2 turns it on and hands the shader 0.5. The shader
    // value is left alone while the pass is off.
    pass->enabled = std::fabs(s_value - 1) >= NeutralEpsilon;
    if (pass->enabled) s_material->SetFloat("_InvGamma", InverseGamma(s_value));
}
