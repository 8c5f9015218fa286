// The readouts of the touch layer while a potato is peeled: a plate that leads with the peeled share and
// the goal, over a bar that fills towards the goal, then rot, blood, waste, yield and the price the
// potato would fetch in a smaller line, rewritten only when a reading changes; and the blade reticle with
// its hint, where the knife meets the potato on the screen. The plate is a dark touch plate on a phone and
// a paper card like the display's other plates on the desktop.
#pragma once

#include "frame/input/touch/touch_shift_link.h"

#include <memory>
#include <optional>
#include <string>

class Image;
class SceneObject;
class Sprite;
class Text;

/// One reading of the readout, in tenths of a percent; the estimate in hundredths of a ruble.
struct TouchPeelReading {
    int64_t peeled = 0, goal = 0, rot = 0, waste = 0, yield = 0;
    int blood = 0;
    std::optional<int64_t> estimate;
    bool chinese = false;
    friend bool operator==(const TouchPeelReading&, const TouchPeelReading&) = default;

    static TouchPeelReading From(const TouchPeelState& state, bool chinese);
    /// The whole reading in two lines: the headline, then the details.
    std::string Text() const;
    /// What matters first: the peeled share and the goal.
    std::string Headline() const;
    /// Rot, blood, waste, yield and the estimate, broken into two lines.
    std::string Details() const;
    /// The bar's share of the way to the goal, 0 to 1.
    float TowardsGoal() const;
};

class TouchPeelReadout {
public:
    /// `paper`: the plate in the desktop's paperwork look; `plate` is the touch plate's sprite.
    void Build(SceneObject& controls, SceneObject& canvasRoot, SceneObject& safeArea, std::shared_ptr<Sprite> plate,
               bool paper);
    /// The state of the potato in the session while the controls show, else none.
    void Update(const std::optional<TouchPeelState>& state, bool chinese);
    /// Places the reticle at the blade's screen point while touch peels, else hides it and the hint.
    void UpdateReticle(bool show);
    void SetLanguage(bool chinese);
    const Text* Readout() const { return _text; }
    const Text* DetailLine() const { return _details; }
    const Image* Bar() const { return _fill; }
    const Image* Plate() const { return _plate; }
    bool PlateShown() const;
    bool ReticleShown() const;

private:
    void BuildPlate(SceneObject& controls, std::shared_ptr<Sprite> plate);
    /// The plate's card, and the track of its bar under "Peel Bar".
    Image& BuildCard(SceneObject& controls, std::shared_ptr<Sprite> plate);

    Image *_plate = nullptr, *_fill = nullptr;
    Text *_text = nullptr, *_details = nullptr, *_reticle = nullptr, *_hint = nullptr;
    std::optional<TouchPeelReading> _displayed;
    bool _paper = false;
};
