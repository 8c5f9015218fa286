/*
 * Draws canvases through the render device from its own copies of the atlas pages and the canvas
 * batches, each uploaded again when its version differs from the one recorded. `BeginFrame` has to
 * come before `DrawWorld` and `DrawScreen`, since it brings the page textures up to date that
 * their commands name by index. `Draw` keeps that order for a whole frame, with world canvases
 * first and overlays over them. Meshes are kept by canvas instance id until the drawer is
 * destroyed.
 */
#include "engine/ui/ui_device_drawer.h"

#include "engine/render/asset_path.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_atlas.h"

#include <glm/gtc/matrix_transform.hpp>

UiDeviceDrawer::UiDeviceDrawer(RenderDevice& device) : _device(device) {
    const auto shader = Shader::Find("Marvolk/UI");
    std::string log;
    _program = _device.CreateProgram(shader->VertexSource(), shader->FragmentSource(), log);
    if (!_program) throw AssetError("the shader \"Marvolk/UI\" does not compile: " + log);
    _screenLocation = _device.UniformLocation(_program, "u_Screen");
    _atlasLocation = _device.UniformLocation(_program, "u_Atlas");
}

UiDeviceDrawer::~UiDeviceDrawer() {
    // For a page, the field `mesh` holds a texture, hence the different destroy call from the
    // canvases below.
    for (const Uploaded& page : _pages) _device.DestroyTexture(page.mesh);
    for (const auto& [canvas, uploaded] : _canvases) _device.DestroyMesh(uploaded.mesh);
    _device.DestroyProgram(_program);
}

void UiDeviceDrawer::UploadPages() {
    const auto& pages = UiAtlas::Main().Pages();
    // Entry `i` here stands for atlas page `i`, which lets `DrawCanvas` look up a command's page
    // directly.
    _pages.resize(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        if (_pages[i].version == pages[i].version) continue;
        // A changed page gets a new texture with all its pixels, however small the change was.
        if (_pages[i].mesh) _device.DestroyTexture(_pages[i].mesh);
        _pages[i].mesh = {};
        // Recorded before the check below, so a page given back is dealt with once and then
        // skipped until it changes again.
        _pages[i].version = pages[i].version;
        if (!pages[i].InUse()) continue;
        TextureDesc desc;
        desc.size = {UiAtlas::PageSize, UiAtlas::PageSize};
        desc.repeat = false;
        _pages[i].mesh = _device.CreateTexture(desc, pages[i].rgba);
    }
}

void UiDeviceDrawer::Upload(const Canvas& canvas, Uploaded& uploaded) {
    const UiBatch& batch = canvas.Batch();
    if (uploaded.version == batch.version) return;
    if (!uploaded.mesh) uploaded.mesh = _device.CreateMesh();
    // The lists are members, so clearing them keeps their memory for the next canvas. They split
    // the batch's vertices into the separate streams the upload takes, with z set to 0.
    _positions.clear();
    _uvs.clear();
    _colors.clear();
    for (const UiVertex& vertex : batch.vertices) {
        _positions.emplace_back(vertex.position, 0.0f);
        _uvs.push_back(vertex.uv);
        _colors.push_back(vertex.color);
    }
    MeshUpload upload;
    upload.positions = _positions;
    upload.uv0 = _uvs;
    upload.colors = _colors;
    upload.indices = batch.indices;
    upload.dynamic = true;
    _device.UploadMesh(uploaded.mesh, upload);
    uploaded.version = batch.version;
}

void UiDeviceDrawer::DrawCanvas(const Canvas& canvas, const Mat4& transform) {
    // An empty canvas returns before the lookup below, which would otherwise create an entry for
    // it.
    if (canvas.Batch().commands.empty()) return;
    Uploaded& uploaded = _canvases[canvas.InstanceId()];
    Upload(canvas, uploaded);
    _device.SetMatrix(_screenLocation, transform);
    for (const UiDrawCommand& command : canvas.Batch().commands) {
        // A page that was given back has no texture; commands that still name it are left out, and
        // do not count as draw calls.
        if (command.page >= _pages.size() || !_pages[command.page].mesh) continue;
        _device.SetTexture(0, _atlasLocation, _pages[command.page].mesh);
        _device.DrawMesh(uploaded.mesh, command.firstIndex, command.indexCount, 0, 1);
        ++_drawCalls;
    }
}

void UiDeviceDrawer::BeginFrame() {
    _drawCalls = 0;
    UploadPages();
}

void UiDeviceDrawer::DrawWorld(const Canvas& canvas, const Mat4& viewProjection) {
    // A world canvas reads from its front only: seen from behind its text would be mirrored. Its quads
    // wind counter-clockwise as read, and the device's front faces are the clockwise ones. It is drawn
    // among the see-through things, so it writes no depth that would hide those behind it.
    _device.SetState({BlendMode::Alpha, CullMode::Front, true, false});
    _device.UseProgram(_program);
    const InstanceData one;
    _device.SetInstances(std::span<const InstanceData>(&one, 1));
    // The batch is in canvas units: the object's matrix takes it into the world first, then
    // `viewProjection` to the screen.
    DrawCanvas(canvas, viewProjection * canvas.Owner().LocalToWorld());
}

void UiDeviceDrawer::DrawScreen(const std::vector<Canvas*>& canvases, IVec2 screen) {
    _device.BindTarget(0, {0, 0, screen.x, screen.y});
    _device.SetState({BlendMode::Alpha, CullMode::Off, false, false});
    _device.UseProgram(_program);
    const InstanceData one;
    _device.SetInstances(std::span<const InstanceData>(&one, 1));
    // Pixels with the origin at the bottom left and y upwards, as the canvases are laid out: on a
    // screen of 1920 by 1080, (960, 540) lands in the middle at (0, 0).
    const Mat4 pixels = glm::ortho(0.0f, float(screen.x), 0.0f, float(screen.y), -1.0f, 1.0f);
    // Overlays are drawn in the order of the list, without sorting, so a later canvas covers an
    // earlier one.
    for (const Canvas* canvas : canvases) {
        if (canvas->renderMode == CanvasMode::ScreenOverlay) DrawCanvas(*canvas, pixels);
    }
}

void UiDeviceDrawer::Draw(const std::vector<Canvas*>& canvases, IVec2 screen, const Mat4* worldViewProjection) {
    BeginFrame();
    // A null matrix leaves the world canvases out, and the overlays are drawn all the same. The
    // target is bound here because `DrawWorld`, unlike `DrawScreen`, draws into whatever is bound.
    if (worldViewProjection) {
        _device.BindTarget(0, {0, 0, screen.x, screen.y});
        for (const Canvas* canvas : canvases)
            if (canvas->renderMode == CanvasMode::World) DrawWorld(*canvas, *worldViewProjection);
    }
    DrawScreen(canvases, screen);
}
