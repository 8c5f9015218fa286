// The touch layer's link to the shift, with the page its quest journal lists: the quest manager's active
// page, its place in the chain, and each objective worded as the objective plate words it.
#pragma once

#include "potatoes/shift_touch_link.h"

class ShiftJournalLink : public ShiftTouchLink {
public:
    /// Makes this link the touch layer's.
    static void Install();

    std::optional<TouchJournalPage> ActivePage() const override;
};
