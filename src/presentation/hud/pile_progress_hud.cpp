/*
 * Puts the quota's numbers and bar on top of the inherited badge, whose Frame decides on showing
 * and calls Refresh. Fill writes the texts and sets _share, skipping a done count it has already
 * written; Frame polls it on a timer and moves the bar toward _share.
 */
#include "presentation/hud/pile_progress_hud.h"

#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/locale/number_format.h"
#include "engine/scene/world.h"
#include "frame/loc.h"
#include "progression/story/data_only/ending.h"

#include <algorithm>
#include <cmath>

void PileProgressHUD::Start() {
    if (!director) director = World::Current().Find<EndGameDirector>();
}

int32_t PileProgressHUD::Target() const { return director ? director->QuotaTarget() : 0; }

int32_t PileProgressHUD::Done() const { return director ? director->QuotaDone() : 0; }

bool PileProgressHUD::ShouldShow() const {
    // Target is 0 without a director, so testing it first guards the dereference after it.
    return Target() > 0 && director->Current() < EndGameDirector::Stage::Inside;
}

// 1 of 8 is 12.5 and reads 12, 3 of 8 is 37.5 and reads 38, and 994 of 1000 reads 99.4. The target
// must not be 0, which Fill rules out beforehand.
std::string PileProgressHUD::Percent(int32_t done, int32_t target, const std::string& culture) {
    const float share = static_cast<float>(done) / static_cast<float>(target);
    const float percent = share * 100;
    if (share >= 0.99f && share < 1) return NumberFormat::Format(percent, "0.0", culture);
    return std::to_string(static_cast<int64_t>(std::nearbyint(percent)));
}

void PileProgressHUD::Refresh() {
    // Forces Fill to write even when the count is unchanged, as after a change of language. If it
    // is still -1 afterwards there is no quota, and the bare title is shown.
    _lastShownDone = -1;
    Fill();
    if (_lastShownDone == -1 && titleText) titleText->SetText(Loc::Text(title));
}

void PileProgressHUD::Fill() {
    const int32_t target = Target(), done = Done();
    if (target <= 0 || done == _lastShownDone) return;
    _lastShownDone = done;
    _share = static_cast<float>(done) / static_cast<float>(target);
    const std::string culture = Localization::Main().Culture();
    if (titleText) titleText->SetText(Loc::Text(title) + "  <b>" + Percent(done, target, culture) + "%</b>");
    if (lineText) {
        lineText->SetText(NumberFormat::Format(done, "N0", culture) + " / " +
                          NumberFormat::Format(target, "N0", culture));
    } else {
        FitToText();
    }
}

void PileProgressHUD::Frame() {
    // Read before the base Frame can change it: on the frame the badge comes up, the bar jumps
    // straight to the share instead of easing from an old amount.
    const bool wasShown = IsShown();
    MailIndicatorHUD::Frame();
    if (!IsShown()) return;
    if (Image* bar = fill.Get()) {
        if (wasShown) {
            // Never slower than 0.2 % of the bar per unit of rate, so the last sliver arrives too.
            const float gap = _share - bar->fillAmount;
            // The step shrinks with the gap: at a rate of 6 and 1/60 s, a gap of 0.5 closes by
            // 0.05.
            const float step = Time::UnscaledDelta() * fillRate * std::max(std::abs(gap), 0.002f);
            bar->SetFillAmount(std::abs(gap) < step ? _share : bar->fillAmount + std::copysign(step, gap));
        } else {
            bar->SetFillAmount(_share);
        }
    }
    if (Time::UnscaledNow() >= _nextPoll) {
        _nextPoll = Time::UnscaledNow() + pollInterval;
        Fill();
    }
}
