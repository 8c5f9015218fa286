/*
 * Takes the label from Loc whenever a source is set, else the stored text.
 */
#include "frame/input/input_hint.h"

#include "frame/loc.h"

std::string InputHint::Label() const {
    if (!_labelSource) return _label;
    return _labelArgs.empty() ? Loc::Text(*_labelSource) : Loc::Text(*_labelSource, _labelArgs);
}
