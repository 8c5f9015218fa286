/*
 * Polls the packager each frame and shows or hides the bar through its group's alpha, while the
 * caption is rewritten only on enabling and on a change of language.
 */
#include "presentation/hud/packaging_hud.h"

#include "engine/scene/world.h"
#include "frame/loc.h"
#include "potatoes/handling/data_only/sack_machines.h"

void PackagingHUD::Wake() {
    if (!packager) packager = World::Current().Find<PotatoPackager>();
    if (!root) root = &Owner();
    UiGroup* group = root->GetComponent<UiGroup>();
    _group = group ? group : &root->AddComponent<UiGroup>();
    _group->SetAlpha(0);
    _group->SetBlocksRaycasts(false);
    _group->SetInteractable(false);
}

void PackagingHUD::Enabled() {
    _locale = Localization::Main().SelectedLocaleChanged().Subscribe([this] { ApplyLabel(Loc::Text(labelText)); });
    ApplyLabel(Loc::Text(labelText));
}

void PackagingHUD::ApplyLabel(const std::string& text) {
    // An empty text leaves the caption already there in place.
    if (label && !text.empty()) label->SetText(text);
}

void PackagingHUD::LateFrame() {
    const bool packing = packager && packager->IsPackaging();
    _group->SetAlpha(packing ? 1.0f : 0.0f);
    // Written only while packing, so a bar that has just been hidden keeps its last amount.
    if (packing && fill) fill->SetFillAmount(packager->Progress01());
}
