/*
 * Sends pointer clicks through Press, which invokes onClick only while usable.
 */
#include "engine/ui/button.h"

bool Button::Press() {
    if (!IsUsable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }
