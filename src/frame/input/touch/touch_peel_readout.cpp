/*
 * Shows peeling progress on a plate and marks the blade's place on screen. Update turns a
 * TouchPeelState into a TouchPeelReading, whose rounded integers supply the texts and the bar, and
 * rewrites the plate when the reading differs from the one displayed. UpdateReticle works apart
 * from it, asking TouchShiftLink for the blade point. Build comes first, since the updates use the
 * objects it makes, and the hint has no words until SetLanguage; the plate takes its language from
 * Update.
 */
#include "frame/input/touch/touch_peel_readout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/input/touch/touch_ui_parts.h"
#include "frame/panels/paper_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
// Fractions become whole tenths of a percent: 0.1234 gives 123, which Percent prints as 12.3. A
// tiny change often leaves the integer as it was, which spares Update a redraw.
int64_t Tenths(float fraction) { return int64_t(std::nearbyint(double(fraction) * 1000.0)); }

// The sign is written apart because integer division would lose it: -5 / 100 is 0, but -5 must
// read -0.05. With 12345 the result is 123.45.
std::string Rubles(int64_t hundredths) {
    const int64_t whole = (hundredths < 0 ? -hundredths : hundredths);
    return fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", whole / 100, whole % 100);
}

std::string Percent(int64_t tenths) { return fmt::format("{:.1f}", double(tenths) / 10.0); }

/// The plate's colours in one look: its texts, the bar's track, and the bar on the way to the goal and once
/// it is reached.
struct PlateLook {
    Color headline, details, track, onTheWay, atTheGoal;
};
constexpr Color Cream{1, 242 / 255.0f, 218 / 255.0f, 1};
/// Amber on the way, the pale green of clean flesh at the goal, on the phone's dark plate.
constexpr PlateLook TouchLook{Cream,
                              {Cream.r, Cream.g, Cream.b, 0.72f},
                              {Cream.r, Cream.g, Cream.b, 0.18f},
                              {231 / 255.0f, 163 / 255.0f, 81 / 255.0f, 1},
                              {0.62f, 0.8f, 0.5f, 1}};
/// Ink on card, as the display's objective plate; the camp's red on the way and a darker green at the goal.
constexpr PlateLook PaperLook{
    PaperUI::Ink, {0.45f, 0.36f, 0.26f, 1}, {1, 1, 1, 1}, PaperUI::Accent, {0.3f, 0.5f, 0.22f, 1}};
constexpr Color Timber{0.46f, 0.31f, 0.19f, 0.96f};
constexpr Color Card{0.95f, 0.9f, 0.79f, 1};
}  // namespace

TouchPeelReading TouchPeelReading::From(const TouchPeelState& state, bool chinese) {
    TouchPeelReading reading;
    reading.peeled = Tenths(state.peeledFraction);
    reading.goal = Tenths(state.completeThreshold);
    reading.rot = Tenths(state.rotRemaining);
    reading.waste = Tenths(state.wasteFraction);
    reading.yield = Tenths(state.remainingFraction);
    reading.blood = state.blood;
    reading.chinese = chinese;
    // Without a price the estimate stays empty and Details leaves it out. Otherwise the price is
    // scaled by the share of the goal reached, at most 1; the 1e-5 floor prevents a division by
    // zero. Peeled 0.45 of a 0.9 goal is 0.5; a base price of 10000, one multiplier of 0.9 and the
    // others 1 make 4500, and a combo bonus of 200, added unscaled, gives 4700, shown as 47.00₽.
    if (state.price) {
        const double share =
            std::clamp(double(state.peeledFraction) / std::max(double(state.completeThreshold), 1e-5), 0.0, 1.0);
        const TouchPeelState::Price& p = *state.price;
        const double value = share * p.paidBasePrice * p.wasteMultiplier * p.bloodMultiplier * p.rotMultiplier;
        reading.estimate = state.comboBonus + int64_t(std::nearbyint(value));
    }
    return reading;
}

std::string TouchPeelReading::Headline() const {
    return chinese ? fmt::format("已削 {}% / 目标 {}%", Percent(peeled), Percent(goal))
                   : fmt::format("Peeled {}% / goal {}%", Percent(peeled), Percent(goal));
}

// Must hold a line break, which Update finds and replaces; without one, find would return npos and
// replace would throw.
std::string TouchPeelReading::Details() const {
    const std::string estimateText =
        estimate ? (chinese ? "　估价 " : "   Est. ") + Rubles(*estimate) + "₽" : std::string();
    if (chinese) {
        return fmt::format("腐烂 {}%　血污 {}\n损耗 {}%　出成 {}%{}", Percent(rot), blood, Percent(waste),
                           Percent(yield), estimateText);
    }
    return fmt::format("Rot {}%   Blood {}\nWaste {}%   Yield {}%{}", Percent(rot), blood, Percent(waste),
                       Percent(yield), estimateText);
}

std::string TouchPeelReading::Text() const { return Headline() + (chinese ? "　" : "   ") + Details(); }

// Works on the rounded tenths, so the bar agrees with the printed figures: 0.8996 against a goal
// of 0.9 gives 900 / 900 and a full bar. A goal of 0 counts as reached, which also avoids the
// division.
float TouchPeelReading::TowardsGoal() const {
    return goal <= 0 ? 1.0f : std::clamp(float(double(peeled) / double(goal)), 0.0f, 1.0f);
}

void TouchPeelReadout::Build(SceneObject& controls, SceneObject& canvasRoot, SceneObject& safeArea,
                             std::shared_ptr<Sprite> plate, bool paper) {
    // Set first, because BuildPlate and BuildCard read it.
    _paper = paper;
    BuildPlate(controls, std::move(plate));
    UiBox& reticle = TouchUiParts::Rect(canvasRoot, "Blade Reticle");
    // Both anchors at the bottom-left corner make the anchored position a distance from that
    // corner, which UpdateReticle relies on.
    reticle.SetAnchors({0, 0}, {0, 0});
    reticle.SetSizeDelta({34, 34});
    _reticle = &reticle.Owner().AddComponent<Text>();
    _reticle->SetAutoSize(9, 28);
    _reticle->align = TextAlign::Center;
    _reticle->verticalAlign = TextVerticalAlign::Middle;
    // The mark must not catch the swipes made across the potato.
    _reticle->raycastTarget = false;
    _reticle->SetColor(TouchUiParts::PanelInk);
    reticle.Owner().SetActive(false);
    _hint = &TouchUiParts::MakeDetail(safeArea, "Blade Hint", 0.9f, 0.97f, 20, "");
    _hint->Owner().SetActive(false);
}

// Returns the outer image, which BuildPlate then positions. In the paper look the sprite passed in
// is not used, and the inset of 5 leaves the timber showing as an edge.
Image& TouchPeelReadout::BuildCard(SceneObject& controls, std::shared_ptr<Sprite> plate) {
    if (!_paper) {
        Image& card = TouchUiParts::AddImage(controls, "Peel Progress Plate", std::move(plate));
        card.SetType(ImageType::Sliced);
        card.SetColor({0.16f, 0.11f, 0.07f, 0.88f});
        return card;
    }
    // A timber edge around a paper card, as the objective plate is made.
    Image& card = PaperUI::MakeSheet(controls, "Peel Progress Plate", {0, 0, 1, 1}, "ui/plate");
    card.SetColor(Timber);
    Image& paper = PaperUI::MakeSheet(card.Owner(), "Paper", {0, 0, 1, 1}, "ui/plate");
    paper.Rect()->Stretch(5);
    paper.SetColor(Card);
    return card;
}

void TouchPeelReadout::BuildPlate(SceneObject& controls, std::shared_ptr<Sprite> plate) {
    const PlateLook& look = _paper ? PaperLook : TouchLook;
    _plate = &BuildCard(controls, std::move(plate));
    // A little narrower than half the safe area, so that it meets neither the rotate caption on the left
    // nor the knife buttons on the right.
    _plate->Rect()->SetAnchors({0.26f, 0.15f}, {0.73f, 0.25f});
    // With no extra size the anchors alone decide it: 0.47 of the width and 0.1 of the height.
    _plate->Rect()->SetSizeDelta({0, 0});
    SceneObject& owner = _plate->Owner();
    _text = &TouchUiParts::MakeDetail(owner, "Peel Progress", 0.56f, 0.94f, 24, "");
    _text->SetBold(true);
    _text->align = TextAlign::Left;
    _text->SetColor(look.headline);
    const UiRect bar{0.06f, 0.4f, 0.88f, 0.13f};
    Image& track = _paper ? PaperUI::MakeSheet(owner, "Peel Bar", bar, "ui/track")
                          : TouchUiParts::AddImage(owner, "Peel Bar", nullptr);
    track.Rect()->SetRegion(bar);
    track.SetColor(look.track);
    _fill = &TouchUiParts::AddImage(track.Owner(), "Fill", nullptr);
    _fill->Rect()->Stretch(_paper ? 2.0f : 0.0f);
    _fill->SetType(ImageType::Filled);
    _fill->fillMethod = FillMethod::Horizontal;
    _fill->SetFillAmount(0);
    _details = &TouchUiParts::MakeDetail(owner, "Peel Details", 0.06f, 0.36f, 16, "");
    _details->align = TextAlign::Left;
    _details->SetColor(look.details);
    owner.SetActive(false);
}

bool TouchPeelReadout::PlateShown() const { return _plate && _plate->Owner().ActiveSelf(); }

bool TouchPeelReadout::ReticleShown() const { return _reticle && _reticle->Owner().ActiveSelf(); }

void TouchPeelReadout::Update(const std::optional<TouchPeelState>& state, bool chinese) {
    if (PlateShown() != state.has_value()) _plate->Owner().SetActive(state.has_value());
    // _displayed and the texts stay as they are while the plate is hidden, so an equal reading
    // needs no redraw on return.
    if (!state) return;
    const TouchPeelReading reading = TouchPeelReading::From(*state, chinese);
    if (_displayed == reading) return;
    _displayed = reading;
    _text->SetText(reading.Headline());
    std::string details = reading.Details();
    details.replace(details.find('\n'), 1, chinese ? "　" : "   ");
    _details->SetText(details);
    const float share = reading.TowardsGoal();
    _fill->SetFillAmount(share);
    const PlateLook& look = _paper ? PaperLook : TouchLook;
    _fill->SetColor(share >= 1 ? look.atTheGoal : look.onTheWay);
}

void TouchPeelReadout::UpdateReticle(bool show) {
    Vec2 point{0, 0};
    bool onPotato = false;
    // Each condition narrows show, and the link is not asked once it is false. Without a blade
    // point or a canvas of positive scale, both mark and hint hide.
    show = show && TouchShiftLink::Current().TryGetTouchBladeScreenPoint(point, onPotato);
    UiBox* rect = _reticle->Rect();
    const Canvas* canvas = rect->OwnerCanvas();
    show = show && canvas && canvas->PixelsPerUnit() > 0;
    if (show) {
        // Screen pixels become canvas units: at 2 pixels per unit, (540, 960) turns into (270,
        // 480).
        rect->SetAnchoredPosition(point / canvas->PixelsPerUnit());
        _reticle->SetText(onPotato ? "●" : "○");
    }
    // Switched on after it has been placed, so it does not appear at its former spot.
    if (_reticle->Owner().ActiveSelf() != show) _reticle->Owner().SetActive(show);
    if (_hint->Owner().ActiveSelf() != show) _hint->Owner().SetActive(show);
}

void TouchPeelReadout::SetLanguage(bool chinese) {
    _hint->SetText(chinese ? "划土豆削皮｜拨动摇杆旋转" : "Swipe the potato to peel · Use Rotate to turn");
}
