/*
 * Runs a badge from one clock, _since, which restarts at zero whenever the answer of ShouldShow
 * changes. Frame polls that answer, refreshes the texts when the badge comes up or the desk answer
 * flips, and eases the alpha; Place then poses the box and the icon from the clock. AtDesk,
 * ShouldShow and Refresh are virtual, so a derived badge keeps the motion and changes the content.
 */
#include "presentation/hud/mail_indicator_hud.h"

#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "frame/loc.h"
#include "progression/letters/letter_mailbox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float Tau = 2 * std::numbers::pi_v<float>;
}

void MailIndicatorHUD::Wake() {
    if (!group) group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    if (!popRoot) popRoot = GetComponent<UiBox>();
    if (UiBox* root = popRoot.Get()) {
        // Place computes position and scale from these stored values each frame, so slide and pop
        // never add up.
        _restPos = root->anchoredPosition;
        _baseScale = root->Owner().LocalScale();
    }
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
}

// The texts follow a change of language at once, like every text of the display.
void MailIndicatorHUD::Enabled() {
    _locale = Localization::Main().SelectedLocaleChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

bool MailIndicatorHUD::AtDesk() const { return LetterMailbox::UnopenedOnlyAtDesk(); }

bool MailIndicatorHUD::ShouldShow() const { return LetterMailbox::AnyUnopened(); }

void MailIndicatorHUD::Refresh() {
    _deskLine = AtDesk();
    const std::string heading = Loc::Text(_deskLine ? deskTitle : title);
    const std::string second = Loc::Text(_deskLine ? deskLine : line);
    if (Text* text = titleText.Get()) {
        const bool folded = !lineText && !second.empty();
        text->SetText(folded ? heading + "  <size=75%><alpha=#99>" + second : heading);
    }
    if (Text* text = lineText.Get()) {
        text->SetText(second);
        return;
    }
    // Reached only without a separate line label, when the title may carry both texts.
    FitToText();
}

void MailIndicatorHUD::FitToText() {
    if (!fitWidthToText || !titleText || !popRoot) return;
    const UiBox* rect = titleText->GetComponent<UiBox>();
    if (!rect) return;
    const float left = rect->anchoredPosition.x - rect->sizeDelta.x * rect->pivot.x;
    const float right = rect->anchoredPosition.x + rect->sizeDelta.x * (1 - rect->pivot.x);
    // The pivot cancels out and left - right is just -sizeDelta.x: with a sizeDelta.x of -60, a
    // preferred width of 200 and a padding of 10, the box becomes 270 wide.
    const float width = left - right + titleText->PreferredSize().x + fitPadding;
    popRoot->SetSizeDelta({width, popRoot->sizeDelta.y});
}

void MailIndicatorHUD::SetSlot(Vec2 position) {
    _slot = position;
    _hasSlot = true;
}

// The pop is half a sine wave: with the defaults it peaks at 1.35 after 0.25 s and is back at 1
// after 0.5 s. The pulse starts there at its lowest point, so the two join without a jump, and
// first peaks at 1.08 after 1.3 s.
float MailIndicatorHUD::ScaleAt(float since) const {
    if (popTime > 0 && since < popTime)
        return 1 + (popScale - 1) * std::sin(std::numbers::pi_v<float> * since / popTime);
    if (pulsePeriod > 0) {
        const float p = std::clamp(0.5f - 0.5f * std::cos(Tau * (since - popTime) / pulsePeriod), 0.0f, 1.0f);
        return 1 + (pulseScale - 1) * p;
    }
    return 1;
}

void MailIndicatorHUD::Frame() {
    const bool show = ShouldShow();
    if (show != _shown) {
        _shown = show;
        _since = 0;
        if (show) {
            Refresh();
            _shownAt = Time::UnscaledNow();
            // A badge that comes up starts in its slot instead of gliding over from where it last
            // rested.
            if (_hasSlot) _restPos = _slot;
        }
    }
    if (_shown && AtDesk() != _deskLine) Refresh();
    const float dt = Time::UnscaledDelta();
    _since += dt;
    // The exponential makes the glide independent of the frame rate. At a sharpness of 0 the
    // factor is 0, so a shown badge stays put until it next comes up.
    if (_hasSlot) _restPos += (_slot - _restPos) * std::clamp(1 - std::exp(-slotSharpness * dt), 0.0f, 1.0f);
    if (UiGroup* fade = group.Get()) {
        const float target = _shown ? 1.0f : 0.0f;
        const float step = fadeSpeed * dt, alpha = fade->Alpha();
        // Landing on the target within one step keeps the alpha from overshooting and flickering
        // around it.
        fade->SetAlpha(std::abs(target - alpha) <= step ? target : alpha + (target > alpha ? step : -step));
    }
    Place();
}

void MailIndicatorHUD::Place() {
    UiBox* root = popRoot.Get();
    // Hiding snaps to the resting pose at once, so the fade out plays on a still badge.
    if (!_shown) {
        if (icon) icon->Owner().SetLocalRotation(Quat(1, 0, 0, 0));
        if (root) {
            root->SetAnchoredPosition(_restPos);
            root->SetScale(_baseScale);
        }
        return;
    }
    if (root) {
        root->SetScale(_baseScale * ScaleAt(_since));
        root->SetAnchoredPosition(_restPos + Vec2(0, slideOffset * std::exp(-slideSharpness * _since)));
    }
    if (icon) {
        // The swing shrinks linearly, from 14 degrees to 7 at 0.6 s. The time check also keeps a
        // wiggleTime of 0 from dividing by zero.
        const float angle =
            _since < wiggleTime ? (1 - _since / wiggleTime) * wiggleAngle * std::sin(Tau * wiggleRate * _since) : 0.0f;
        icon->Owner().SetLocalRotation(glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
    }
}
