// An item planted inside one potato, revealed as the potato is peeled. Authored data only: nothing plants or reveals
// items yet.
#pragma once

#include "engine/scene/component.h"

class PotatoHiddenItem : public Component {
public:
    AUTHORED(PotatoHiddenItem)
};
