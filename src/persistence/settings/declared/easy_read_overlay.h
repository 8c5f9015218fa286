// An easy-read overlay of large plain text over letters, with its own switch row. Declared so that
// content naming it is understood; it carries its data and does nothing in this build: nothing
// reads or writes its preference, and its resource is never loaded.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/input/input_glyph_set.h"

class EasyReadOverlay : public Component {
public:
    static constexpr const char* PrefabPath = "UI/EasyRead";
    static constexpr const char* PrefKey = "letters.easyRead";
    static inline bool Enabled = false;

    Ref<UiGroup> group;  ///< Fades the backdrop and the text panel.
    Ref<UiBox> panel;
    Ref<Text> body;
    float fadeSeconds = 0;
    float topMargin = 0, bottomMargin = 0;  ///< Canvas units.
    Ref<UiGroup> hintGroup;
    Ref<Component> hintRow;  ///< A copy of the HUD's hint row.
    Ref<SceneObject> checkMark;
    AssetRef<InputGlyphSet> glyphs;
    float hintAlpha = 0, hintStackGap = 0;
    AUTHORED(EasyReadOverlay, group, panel, body, fadeSeconds, topMargin, bottomMargin, hintGroup, hintRow, checkMark,
             glyphs, hintAlpha, hintStackGap)
};
