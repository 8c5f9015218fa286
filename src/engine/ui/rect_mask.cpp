/*
 * Asks the canvas above to batch again when the mask is enabled or disabled.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/canvas.h"

void RectMask::Enabled() {
    if (Canvas* canvas = Owner().GetComponentInParent<Canvas>()) canvas->MarkBatchDirty();
}

void RectMask::Disabled() { Enabled(); }
