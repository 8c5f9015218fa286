/*
 * Reads the drop order off an optional component: a Cucumber gives 1 + 1 = 2, a null pointer 0.
 */
#include "potatoes/peeling/vegetable.h"

#include "potatoes/peeling/potato_instance.h"

int32_t Vegetable::DropOrder(const PotatoInstance* potato) {
    const Vegetable* vegetable = potato ? potato->GetComponent<Vegetable>() : nullptr;
    return vegetable ? static_cast<int32_t>(vegetable->kind) + 1 : 0;
}
