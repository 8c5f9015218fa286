// Pieces of the settings screens declared with their data: the key-rebinding list and its rows, the sound
// preview of the volume sliders, and the help popup with its trigger. Nothing here rebinds or plays.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/input/input_glyph_set.h"

#include <string>
#include <string_view>
#include <vector>

/// The list of input verbs, with one keyboard-and-mouse cell and one controller cell each.
class ControlsRebindList : public Component {
public:
    static constexpr const char* KeyboardScheme = "Keyboard&Mouse";
    static constexpr const char* PadScheme = "Gamepad";
    static constexpr const char* Unbound = "—";  ///< Shown for a verb without a binding.

    enum class Mode : int32_t { Walk = 1, Peel = 2, Both = 3 };

    /// One line of the list.
    struct Entry {
        std::string Key;  ///< The text key of the verb's label.
        std::vector<std::string> Actions;
        std::string Part;  ///< A composite part, such as one direction of a stick.
        ControlsRebindList::Mode Mode = ControlsRebindList::Mode::Walk;
        bool PadFixed = false;  ///< The controller cell cannot be changed.
    };

    Ref<SceneObject> rowTemplate;  ///< Content's "template": an inactive row, cloned in place for every verb.
    Ref<SceneObject> dividerTemplate;
    AssetRef<InputGlyphSet> glyphs;
    Color headingInk;   ///< The group titles' ink.
    Color waitingTint;  ///< The plate of the cell that waits for a press.
    LocalizedString waitingKey, waitingButton;
    // Written out rather than by AUTHORED, since content names the row's field "template", a word C++ keeps.
    static constexpr std::string_view StaticTypeName() { return "ControlsRebindList"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <typename Visitor>
    static void DescribeFields(Visitor& visit) {
        visit("template", &ControlsRebindList::rowTemplate);
        visit("dividerTemplate", &ControlsRebindList::dividerTemplate);
        visit("glyphs", &ControlsRebindList::glyphs);
        visit("headingInk", &ControlsRebindList::headingInk);
        visit("waitingTint", &ControlsRebindList::waitingTint);
        visit("waitingKey", &ControlsRebindList::waitingKey);
        visit("waitingButton", &ControlsRebindList::waitingButton);
    }
};

/// One row of the rebinding list: label, keyboard cell, controller cell.
class RebindRow : public Component {
public:
    static constexpr float PulseSpeed = 6;
    static constexpr float PulseMinAlpha = 0.25f;

    Ref<Text> label;
    Ref<Button> keyboardButton;
    Ref<Text> keyboardText;
    Ref<Image> keyboardIcon;
    Ref<Button> gamepadButton;
    Ref<Text> gamepadText;
    Ref<Image> gamepadIcon;
    AUTHORED(RebindRow, label, keyboardButton, keyboardText, keyboardIcon, gamepadButton, gamepadText, gamepadIcon)
};

/// Plays a test sound on a volume slider's channel while the slider moves.
class SettingsAudioPreview : public Component {
public:
    enum class Channel : int32_t { Master, Music, Sfx, Ambient, Voice };

    struct ChannelPreview {
        std::string group;                       ///< The mixer group it plays through, the slider's own.
        std::vector<AssetRef<AudioClip>> clips;  ///< One at random a play; a loop uses the first.
        float volume = 0;
        bool loop = false;  ///< Looped while the slider moves, for music and ambience.
        RECORD(ChannelPreview, group, clips, volume, loop)
    };

    ChannelPreview master, music, sfx, ambient, voice;
    float loopHoldSeconds = 0;  ///< Seconds a loop plays on after the slider last moved.
    float loopFadeSeconds = 0;
    AUTHORED(SettingsAudioPreview, master, music, sfx, ambient, voice, loopHoldSeconds, loopFadeSeconds)
};

/// A picture or text popup beside a settings row's question mark.
class SettingsHelpPopup : public Component {
public:
    Ref<Image> image;
    Ref<Text> label;      ///< Shown instead of a picture.
    float textWidth = 0;  ///< Canvas units.
    float maxSize = 0;    ///< The longest side of a picture, canvas units.
    float minSize = 0;    ///< Small pictures are enlarged to this.
    float padding = 0, gap = 0;
    float fadeSeconds = 0;
    AUTHORED(SettingsHelpPopup, image, label, textWidth, maxSize, minSize, padding, gap, fadeSeconds)
};

/// The question mark of one settings row.
class SettingsHelpTooltip : public Component {
public:
    AssetRef<Sprite> picture;
    LocalizedString text;  ///< Shown when there is no picture.
    Ref<SettingsHelpPopup> popup;
    Ref<Selectable> row;     ///< Selecting it with a gamepad shows the popup too.
    float hoverPadding = 0;  ///< Canvas units.
    AUTHORED(SettingsHelpTooltip, picture, text, popup, row, hoverPadding)
};
