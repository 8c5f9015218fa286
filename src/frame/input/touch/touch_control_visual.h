// One control of the touch layer as the player sees it: its slot at a region of the safe area, the face
// with its glyph at the slot's left, the caption beside it and the keycap with the keyboard hint; and the
// face pictures, loaded once per name.
#pragma once

#include "engine/ui/ui_rect.h"
#include "frame/input/touch/touch_visual_style.h"

#include <map>
#include <memory>
#include <string>

class Image;
class UiBox;
class SceneObject;
class Sprite;
class Text;
class TouchGamepad;
class TouchGamepadZone;
struct TouchZoneSpec;

/// The face pictures "P28Touch/NAME", cached even when missing.
class TouchFaceSprites {
public:
    std::shared_ptr<Sprite> Get(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<Sprite>> _faces;
};

struct TouchControlVisual {
    std::string caption;
    UiBox* slot = nullptr;
    UiBox* circle = nullptr;  ///< The face's container.
    Text* badge = nullptr;
    Image* plate = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
    SceneObject* keycap = nullptr;
    TouchGamepadZone* input = nullptr;
    UiRect defaultRegion;
    Image* knob = nullptr;
    bool isPill = false;

    struct Sprites {
        std::shared_ptr<Sprite> keycap, capsule;
        TouchFaceSprites* faces = nullptr;
    };
    /// Builds the control under `parent` ("Gameplay Controls") from its row of the zone table.
    static TouchControlVisual Build(SceneObject& parent, const TouchZoneSpec& row, TouchGamepad& pad,
                                    const Sprites& sprites);

    /// Places face, caption and keycap for a slot; `u` is a 720th of the safe-area height and `safeArea` its
    /// size, in canvas units. The slot's size comes from its region, so an inactive control is laid out too.
    void Layout(float u, Vec2 safeArea);
    /// The face rule: a control with its own face picture shows it alone; any other shows the generic
    /// "Move" face with its glyph on top.
    void SetFace(TouchFaceSprites& faces, const std::string& name, TouchGlyph glyph);
    /// Tints for the pressed and unavailable states, and moves the stick knob.
    void Refresh();
    /// Shows the keycap when asked and the control has a key; lay the control out again afterwards.
    void ShowKeyHint(bool shown);
    void SetRegion(const UiRect& region);
    UiRect Region() const;
};
