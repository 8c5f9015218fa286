/*
 * Fills the player's number into the localized letter body, left to right, resuming each search
 * just past the digits it inserted.
 */
#include "progression/letters/letter_definition.h"

#include "frame/loc.h"

std::string LetterDefinition::BodyText() const {
    std::string text = Loc::Text(body);
    const std::string number = std::to_string(ComradeNumber::First);
    for (size_t at = text.find(ComradeNumber::Token); at != std::string::npos;
         at = text.find(ComradeNumber::Token, at + number.size())) {
        text.replace(at, ComradeNumber::Token.size(), number);
    }
    return text;
}
