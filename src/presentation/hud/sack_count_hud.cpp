/*
 * Each late frame this places the counter above the strip, shows or hides it, and rewrites its
 * text only when the count or the limit differs from what was last shown. Wake must run first,
 * since LateFrame uses the group it sets without a check. Position and alpha are refreshed even on
 * frames where the text stays as it is.
 */
#include "presentation/hud/sack_count_hud.h"

#include "engine/scene/world.h"
#include "engine/ui/layout_hint.h"
#include "frame/loc.h"
#include "potatoes/handling/data_only/sack_machines.h"
#include "potatoes/sacks/patato_sack_interactable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool NearlyEqual(float a, float b) {
    // The tolerance grows with the values: around 100 it is 0.0001. The tiny floor keeps it above
    // zero, so 0 and 0 still pass the strict comparison.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

float StripHeight(const UiBox& strip) {
    const LayoutHint* element = strip.GetComponent<LayoutHint>();
    const float preferred = element ? element->preferredHeight : 0;
    return preferred > 0 ? preferred : strip.Rect().height;
}
}  // namespace

void SackCountHUD::Wake() {
    if (!group) group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    group->SetAlpha(0);
    _rect = GetComponent<UiBox>();
}

void SackCountHUD::Enabled() {
    _shownCount = -1;
    // Forgetting the shown count makes the next LateFrame write the text again, in the new
    // language.
    _locale = Localization::Main().SelectedLocaleChanged().Subscribe([this] { _shownCount = -1; });
}

void SackCountHUD::FollowStrip() {
    UiBox* strip = stackAbove.Get();
    if (!_rect || !strip || strip->Owner().Parent() != _rect->Owner().Parent()) return;
    // The strip's top edge plus the gap: y 20, height 100, pivot 0.5 and gap 8 give 20 + 50 + 8 =
    // 78.
    const float target = strip->anchoredPosition.y + StripHeight(*strip) * (1 - strip->pivot.y) + stackGap;
    if (!NearlyEqual(target, _rect->anchoredPosition.y))
        _rect->SetAnchoredPosition({_rect->anchoredPosition.x, target});
}

void SackCountHUD::LateFrame() {
    if (!packager) packager = World::Current().Find<PotatoPackager>();
    FollowStrip();
    const bool unlocked = packager && packager->MaxSacks() > 0 && packager->PackagingUnlocked();
    group->SetAlpha(unlocked ? 1.0f : 0.0f);
    if (!unlocked || !countText) return;
    const int32_t live = PatatoSackInteractable::LiveCount(), limit = packager->MaxSacks();
    if (live == _shownCount && limit == _shownMax) return;
    _shownCount = live;
    _shownMax = limit;
    countText->SetText(Loc::Text(CountFormat, {live, limit}));
    countText->SetColor(live < limit ? idleColor : fullColor);
}
