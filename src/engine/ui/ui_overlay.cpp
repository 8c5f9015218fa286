#include "engine/ui/ui_overlay.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

void UiOverlay::DrawOverlay(Renderer&, IVec2 drawableSize) {
    const SceneRenderer* scene = SceneRenderer::Current();
    const Camera* camera = scene && !scene->DrawnCameras().empty() ? scene->DrawnCameras().back().Get() : nullptr;
    if (camera) {
        const Mat4 view = camera->View().ViewProjection(drawableSize);
        _ui.DrawNow(_drawer, drawableSize, &view);
    } else {
        _ui.DrawNow(_drawer, drawableSize, nullptr);
    }
}
