/*
 * Shows on a board what the basin's contents would sell for, fading it in as the player comes
 * near. Start picks the delivery zone whose acceptance applies; after that LateFrame works out the
 * wanted opacity, moves towards it and, while the board is wanted, recomputes the summary at
 * intervals. The text is rewritten only when the summary differs from the last one or a redraw is
 * forced by enabling the board or changing the language.
 */
#include "potatoes/delivery/basin_sell_preview.h"

#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "frame/player/player.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/peeling/session/peel_session.h"

#include <algorithm>
#include <limits>

namespace {
// An empty text also switches its line off, and a line that is not assigned is skipped.
void Write(const Ref<Text>& line, const std::string& text) {
    Text* target = line.Get();
    if (!target) return;
    target->SetText(text);
    target->SetEnabled(!text.empty());
}

void Paint(const Ref<Text>& line, const Color& color) {
    if (Text* target = line.Get()) target->SetColor(color);
}
}  // namespace

void BasinSellPreview::Wake() {
    // LateFrame uses the group without a check, so one is found or added here. It starts invisible
    // and takes no input.
    if (!group) {
        group = GetComponent<UiGroup>();
        if (!group) group = &Owner().AddComponent<UiGroup>();
    }
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    Paint(wasteLine, wasteColor);
    Paint(totalLine, totalColor);
    Paint(comboLine, comboColor);
    for (const Ref<Text>* line : {&priceLine, &wasteLine, &totalLine, &comboLine, &bloodLine}) Write(*line, {});
}

void BasinSellPreview::Start() {
    // The acceptance filter is the zone nearest the board that prices by the same
    // rules.
    float nearest = std::numeric_limits<float>::infinity();
    // Runs once at the start. Without a matching zone _delivery is left as it was, and the summary
    // is computed with whatever it holds.
    for (PotatoDeliveryZone* zone : World::Current().FindAll<PotatoDeliveryZone>()) {
        if (zone->Owner().OwnerScene() != Owner().OwnerScene() || zone->priceConfig.Get() != priceConfig.Get())
            continue;
        const float distance = glm::length(zone->Owner().Position() - Owner().Position());
        if (distance < nearest) {
            nearest = distance;
            _delivery = zone;
        }
    }
}

void BasinSellPreview::Enabled() {
    _hasRendered = false;
    _nextRefresh = 0;
    // The callback holds this object, so Disabled must drop the subscription. Clearing
    // _hasRendered matters because the same figures need new words after a language change.
    _localeChanged = Localization::Main().SelectedLocaleChanged().Subscribe([this] {
        _hasRendered = false;
        _nextRefresh = 0;
    });
}

void BasinSellPreview::Disabled() { _localeChanged.Reset(); }

float BasinSellPreview::TargetAlpha() {
    if (!basin || !priceConfig) return 0;
    if (hideWhilePeeling && PeelSession::Instance() && PeelSession::Instance()->IsAtStation()) return 0;
    if (!_lookedForPlayer) {
        // The search through the world is made once, on the first call that gets this far; without
        // a player the board stays hidden.
        _lookedForPlayer = true;
        if (Player* player = World::Current().Find<Player>()) _player = &player->Owner();
    }
    if (!_player) return 0;
    const Vec3 away = _player->Position() - Owner().Position();
    // A fixed board is read from its face only: from behind it draws nothing, so it need not refresh.
    if (!faceCamera && glm::dot(away, Owner().Forward()) > 0) return 0;
    const float distance = glm::length(away);
    if (distance <= showDistance) return 1;
    // With a show distance of 4 and a fade range of 2, a player 5 away gets 1 - 1/2 = 0.5. A range
    // of 0 cuts off sharply and avoids dividing by zero.
    return fadeRange > 0 ? Math::Clamp01(1 - (distance - showDistance) / fadeRange) : 0.0f;
}

void BasinSellPreview::LateFrame() {
    const float target = TargetAlpha();
    // Unscaled time keeps the fade and the refresh going when game time is slowed or stopped. The
    // group goes on fading out after the target reaches 0, although the text is no longer
    // refreshed.
    group->SetAlpha(Math::MoveTowards(group->Alpha(), target, std::max(0.0f, fadeSpeed) * Time::UnscaledDelta()));
    if (target <= 0) {
        // Makes the text refresh at once when the board is wanted again.
        _nextRefresh = 0;
        return;
    }
    if (faceCamera) FaceCamera();
    if (Time::UnscaledNow() < _nextRefresh) return;
    // The interval has a floor of 0.1 seconds, so a setting of 0 does not recompute the summary
    // every frame.
    _nextRefresh = Time::UnscaledNow() + std::max(refreshInterval, 0.1f);
    Refresh();
}

void BasinSellPreview::FaceCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 away = Owner().Position() - camera->Owner().Position();
    // The squared length is compared, so this stops within 0.01 units of the camera, where the
    // direction is too short to give a rotation.
    if (glm::dot(away, away) <= 1e-4f) return;
    Owner().SetRotation(Math::LookRotation(away, camera->Owner().Up()));
}

void BasinSellPreview::Refresh() {
    const BasinSellSummary summary =
        BasinSellSummary::Compute(basin.Get(), priceConfig.Get(),
                                  BasinSellSummary::AcceptThreshold(acceptSlack, fallbackThreshold), _delivery.Get());
    // The first pass after a reset writes even an equal summary, because _hasRendered is false.
    if (_hasRendered && summary.SameAs(_last)) return;
    _last = summary;
    _hasRendered = true;
    Write(priceLine, summary.PriceLine());
    Write(wasteLine, summary.WasteLine());
    Write(comboLine, summary.ComboLine());
    Write(bloodLine, summary.BloodLine());
    Write(totalLine, summary.TotalLine());
}
