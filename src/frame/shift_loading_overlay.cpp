/*
 * Builds the loading cover, carries it through a scene change and removes it once the shift can be
 * played. StartCoveredReload creates the overlay, dresses it and starts CoveredLoad, which lets
 * the cover show before handing the load to HoldThroughActivation. From there Gate steps a
 * ShiftReadinessGate frame by frame, and either destroys the overlay or leaves it up as a button
 * that leads to ReturnToMenu. BlocksGameplay is static and so shared by all overlays: it is set
 * before the load and cleared on both ways out.
 */
#include "frame/shift_loading_overlay.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "frame/localized_text.h"
#include "frame/panels/ui_focus.h"
#include "frame/shift_readiness_gate.h"

namespace {
constexpr Color ArtworkColor{0.07f, 0.05f, 0.035f, 1};
constexpr int CoverSortingOrder = 32767;

struct CaptionTexts {
    const char* english;
    const char* chinese;
};
constexpr CaptionTexts Preparing{"Preparing your workstation…", "正在准备工位…"};
constexpr CaptionTexts SaveKept{"Save could not load and was kept · Tap to return",
                                "无法读取存档，原文件已保留 · 点此返回"};
constexpr CaptionTexts Unavailable{"Shift unavailable · Tap to return", "工位未能准备就绪 · 点此返回主菜单"};

UiBox& AddRect(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax) {
    auto* rect = object.GetComponent<UiBox>();
    if (!rect) rect = &object.AddComponent<UiBox>();
    rect->SetAnchors(anchorMin, anchorMax);
    return *rect;
}

Canvas* FirstCanvas(SceneObject& root) { return root.GetComponentInChildren<Canvas>(true); }
}  // namespace

SceneObject* ShiftLoadingOverlay::FirstSelected() const {
    if (!_failed || !_caption) return nullptr;
    return &_caption->Owner();
}

// Meant to run once per overlay: it adds new artwork on each call, and it moves the caption away
// from CaptionPath, so a later lookup by that path would not find it.
void ShiftLoadingOverlay::PrepareMobileCover() {
    const std::string& locale = Localization::Main().SelectedLocale();
    // An empty locale counts as Chinese, like the field's initial value; "zh-Hans" does too, while
    // "en" gives the English captions.
    _chinese = locale.empty() || locale.starts_with("zh");
    Canvas* canvas = FirstCanvas(Owner());
    if (!canvas) {
        Log::Error("[Shift loading] The overlay '{}' has no canvas; the cover cannot be drawn.", Name());
        return;
    }
    SceneObject* captionObject = canvas->Owner().Find(CaptionPath);
    _caption = captionObject ? captionObject->GetComponent<Text>() : nullptr;

    World& world = World::Current();
    SceneObject& artwork = world.CreateObject("Loading artwork", &canvas->Owner());
    AddRect(artwork, {0, 0}, {1, 1}).SetSizeDelta({0, 0});
    artwork.AddComponent<Image>().SetColor(ArtworkColor);
    SceneObject& potato = world.CreateObject("Potato", &artwork);
    UiBox& potatoRect = AddRect(potato, {0.5f, 0.62f}, {0.5f, 0.62f});
    potatoRect.SetSizeDelta({290, 288});
    auto& picture = potato.AddComponent<Image>();
    picture.raycastTarget = false;
    std::string error;
    // Missing art costs only the picture: the warning is logged and the cover goes on with its
    // background and caption.
    if (AssetRef<Sprite> art = Assets::Load<Sprite>(CoverArtPath, error)) {
        picture.SetSprite(art.Shared());
    } else {
        Log::Warning("[Shift loading] {}", error);
    }
    // The artwork was created after the canvas's existing children and would be drawn over them;
    // as first sibling it lies behind.
    artwork.SetAsFirstSibling();

    if (UiGroup* cover = group.Get()) {
        cover->SetAlpha(1);
        cover->SetBlocksRaycasts(true);
    }
    if (UiBox* turning = spinner.Get()) turning->Owner().SetActive(false);
    if (Text* caption = _caption.Get()) {
        // The cover writes its own caption; a table entry bound to it would overwrite it on a language change.
        if (auto* binding = caption->Owner().GetComponent<LocalizedText>()) binding->SetEnabled(false);
        // Directly under the canvas, the caption takes its anchors from the canvas and no longer
        // from its former parent.
        caption->Owner().SetParent(&canvas->Owner(), false);
        UiBox& rect = AddRect(caption->Owner(), {0.5f, 0.3f}, {0.5f, 0.3f});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({920, 92});
        rect.SetPivot({0.5f, 0.5f});
        caption->autoSize = false;
        caption->SetFontSize(46);
        caption->align = TextAlign::Center;
        caption->SetText(_chinese ? Preparing.chinese : Preparing.english);
    }
}

bool ShiftLoadingOverlay::StartCoveredReload(const std::string& sceneName) {
    std::string error;
    const AssetRef<Template> resource = Templates::LoadResource(ResourcePath, error);
    if (!resource) return false;
    SceneObject* object = Templates::Instantiate(*resource);
    auto* overlay = object ? object->GetComponent<ShiftLoadingOverlay>() : nullptr;
    if (!overlay) {
        // The instance already stands in the world, so it is removed before the caller falls back
        // to a plain load.
        if (object) World::Current().Destroy(*object);
        return false;
    }
    object->SetActive(true);
    overlay->PrepareMobileCover();
    overlay->StartRoutine(overlay->CoveredLoad(sceneName));
    return true;
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine ShiftLoadingOverlay::CoveredLoad(std::string sceneName) {
    BlocksGameplay = true;
    // Waiting out the current frame and starting in the next gives the cover a chance to be drawn
    // before loading begins.
    co_await EndOfFrame();
    co_await NextFrame();
    HoldThroughActivation(SceneLoader::LoadAsync(std::move(sceneName)));
}

void ShiftLoadingOverlay::HoldThroughActivation(std::shared_ptr<SceneLoad> operation) {
    // Without this the overlay would go away with the old scene, and the Gate routine with it.
    World::Current().KeepAcrossScenes(Owner());
    // Set here as well, since a caller may hand over its own load without passing through
    // CoveredLoad.
    BlocksGameplay = true;
    if (Canvas* canvas = FirstCanvas(Owner())) canvas->SetSortingOrder(CoverSortingOrder);
    if (UiGroup* cover = group.Get()) cover->SetBlocksRaycasts(true);
    StartRoutine(Gate(std::move(operation)));
}

Routine ShiftLoadingOverlay::Gate(std::shared_ptr<SceneLoad> operation) {
    // A plain loop, not a wait on a condition: the compiler destroys a lambda that a co_await
    // expression makes twice, and a captured handle would free the load early.
    while (!operation->IsDone()) co_await NextFrame();
    // Created only after the load is done: the constructor looks for the warm-up in the current
    // world, and loading time must not use up the deadline.
    ShiftReadinessGate gate(Time::RealNow());
    co_await NextFrame();
    ShiftReadinessGate::Outcome outcome = ShiftReadinessGate::Outcome::Waiting;
    while (true) {
        // A failed load skips Step, so the flags logged below keep the values of the last step, or
        // their initial ones if there was none.
        outcome = operation->Failed() ? ShiftReadinessGate::Outcome::Failed : gate.Step(Time::Delta(), Time::RealNow());
        if (gate.WarmProgressChanged()) ShowProgress(gate);
        if (outcome == ShiftReadinessGate::Outcome::Failed) break;
        // A ready shift still finishes this frame under the cover before it lifts; a waiting one
        // goes on to the next frame, which keeps Step to once a frame.
        co_await EndOfFrame();
        if (outcome == ShiftReadinessGate::Outcome::Ready) break;
        co_await NextFrame();
    }
    if (outcome == ShiftReadinessGate::Outcome::Ready) {
        Log::Info("[Shift loading] Ready: save, {} carve variants, touch movement and grounded motor.",
                  gate.WarmProgress());
        BlocksGameplay = false;
        World::Current().Destroy(Owner());
        co_return;
    }
    Log::Warning("[Shift loading] Not ready: player={}, input={}, save={}, carve={}, grounded={}.",
                 Log::Bool(gate.PlayerFound()), Log::Bool(gate.InputReady()), Log::Bool(gate.SaveReady()),
                 Log::Bool(gate.CarveReady()), Log::Bool(gate.Grounded()));
    // Gameplay stays blocked on this road until ReturnToMenu clears the flag.
    ShowMobileFailure(gate.SaveFailed());
}

// With 3 of 12 variants warmed, the English caption ends in "3/12". Without a warm-up the total is
// 0 and the plain caption stays.
void ShiftLoadingOverlay::ShowProgress(const ShiftReadinessGate& gate) {
    Text* caption = _caption.Get();
    if (!caption || gate.WarmTotal() <= 0) return;
    caption->SetText(fmt::format("{} {}/{}", _chinese ? Preparing.chinese : Preparing.english, gate.WarmProgress(),
                                 gate.WarmTotal()));
}

void ShiftLoadingOverlay::ShowMobileFailure(bool saveFailed) {
    // Must be set before the focus push at the end, because FirstSelected returns null until the
    // overlay has failed.
    _failed = true;
    Text* caption = _caption.Get();
    if (!caption) return;
    const CaptionTexts& texts = saveFailed ? SaveKept : Unavailable;
    caption->SetText(_chinese ? texts.chinese : texts.english);
    caption->raycastTarget = true;
    SceneObject& object = caption->Owner();
    auto* button = object.GetComponent<Button>();
    if (!button) button = &object.AddComponent<Button>();
    button->targetGraphic = caption;
    // The handler captures this overlay, so the subscription is held in a member of the same
    // object.
    _captionClick = button->onClick.Subscribe([this] { ReturnToMenu(); });
    if (UiGroup* cover = group.Get()) cover->SetInteractable(true);
    // The failed cover becomes a focus scope: the desktop frees the mouse, and Submit or the gamepad's
    // south presses the caption.
    UIFocus::Push(this);
}

void ShiftLoadingOverlay::ReturnToMenu() {
    BlocksGameplay = false;
    SceneLoader::Load(MenuScene);
    // The overlay is kept across scenes, so loading the menu would not remove it.
    World::Current().Destroy(Owner());
}

void ShiftLoadingOverlay::Destroyed() {
    // Also reached by overlays that lifted normally and never pushed themselves as a focus scope.
    UIFocus::Pop(this);
    const Scene* scene = Owner().OwnerScene();
    // Only an overlay in the kept scene clears the shared flag here; one destroyed in an ordinary
    // scene leaves a block that another overlay may be holding.
    if (BlocksGameplay && scene && scene == &World::Current().KeptScene()) BlocksGameplay = false;
}
