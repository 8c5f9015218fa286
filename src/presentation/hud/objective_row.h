// One objective line of the objective plate: its words, its bar and its tick.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>

class ObjectiveRow : public Component {
public:
    Ref<Text> label;
    Ref<Image> progressFill;  ///< Filled to the share done; optional.
    Ref<SceneObject> check;   ///< Shown once the objective is done; optional.
    Color pendingColor{1, 1, 1, 1}, doneColor{1, 1, 1, 1};
    float punchScale = 0, punchDuration = 0;
    Ref<SceneObject> bar;  ///< Hidden on compact rows; optional.
    Ref<SceneObject> box;
    Ref<LayoutHint> layout;                   ///< Empty: the one on this object.
    float fullHeight = 0, compactHeight = 0;  ///< Canvas units; 0 leaves the height alone.
    float compactFontScale = 0, compactBoxScale = 0, secondLineHeight = 0, collapseDuration = 0;
    AUTHORED(ObjectiveRow, label, progressFill, check, pendingColor, doneColor, punchScale, punchDuration, bar, box,
             layout, fullHeight, compactHeight, compactFontScale, compactBoxScale, secondLineHeight, collapseDuration)

    /// Shows a state; false when the row already showed exactly this one.
    bool Apply(const std::string& text, float fill, bool done);
    void SetEmphasized(bool emphasized);
    const std::string& Shown() const { return _text; }
    bool IsEmphasized() const { return _emphasized.value_or(false); }

private:
    std::string _text;
    float _fill = 0;
    bool _done = false, _hasState = false;
    std::optional<bool> _emphasized;
};
