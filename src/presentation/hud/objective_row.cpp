/*
 * Remembers the state a row last showed, so that repeating it touches no widget, and switches the
 * row between its full and compact height.
 */
#include "presentation/hud/objective_row.h"

#include "engine/ui/ui_box.h"

#include <algorithm>

bool ObjectiveRow::Apply(const std::string& text, float fill, bool done) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    // Compared after clamping, so fills of 1.2 and 1.5 count as the same. _hasState lets the first
    // call through even when it matches the initial empty text, 0 and false.
    if (_hasState && text == _text && fill == _fill && done == _done) return false;
    _text = text;
    _fill = fill;
    _done = done;
    _hasState = true;
    if (Text* words = label.Get()) {
        words->SetText(text);
        words->SetColor(done ? doneColor : pendingColor);
    }
    if (Image* image = progressFill.Get()) image->SetFillAmount(fill);
    if (SceneObject* tick = check.Get()) tick->SetActive(done);
    return true;
}

void ObjectiveRow::SetEmphasized(bool emphasized) {
    // Unset until the first call, so that call takes effect even for false.
    if (_emphasized == emphasized) return;
    _emphasized = emphasized;
    if (SceneObject* barRoot = bar.Get()) barRoot->SetActive(emphasized);
    if (!layout) layout = GetComponent<LayoutHint>();
    const float height = emphasized ? fullHeight : compactHeight;
    if (LayoutHint* element = layout.Get(); element && height > 0) {
        element->preferredHeight = height;
        if (auto* rect = GetComponent<UiBox>()) rect->MarkLayoutDirty();
    }
}
