// Marks a loose object as a vegetable (a carrot or a cucumber) rather than a potato, which sets the
// order in which the hand lets go of what it holds. Content may name it; no vegetable is made in this
// build.
#pragma once

#include "engine/scene/component.h"

#include <cstdint>

class PotatoInstance;

class Vegetable : public Component {
public:
    enum class Kind : int32_t { Carrot = 0, Cucumber = 1 };

    Kind kind = Kind::Carrot;
    AUTHORED(Vegetable, kind)

    /// 0 for a potato (or none), else the kind + 1: the hand drops lower orders first.
    static int32_t DropOrder(const PotatoInstance* potato);
};

ENUM_NAMES(Vegetable::Kind, Carrot, Cucumber)
