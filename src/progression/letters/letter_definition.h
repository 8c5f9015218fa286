// The authored letters of a shift, from content/letters/NAME.json.
#pragma once

#include "engine/core/math.h"
#include "engine/locale/localized_string.h"
#include "engine/render/texture.h"
#include "progression/letters/data_only/letter_road.h"
#include "progression/story/data_only/story_choice_definition.h"

#include <string>
#include <vector>

/// The player's number, which letters address them by.
struct ComradeNumber {
    static constexpr int32_t First = 42;
    static constexpr std::string_view Token = "{comrade}";
};

struct LetterDefinition {
    std::string id;  ///< What the archive and the saves store; it never changes once shipped.
    LocalizedString title, body, sender;
    Color envelopeTint{1, 1, 1, 1};
    AssetRef<LetterPaper> paper;              ///< Empty: the sheet's own paper.
    AssetRef<StoryChoiceDefinition> choice;   ///< Put to the player once the letter is read; nothing asks it yet.
    AssetRef<Texture> picture;                ///< A photograph at the head of the page.
    float pictureWidth = 0;                   ///< Fraction of the printable width.
    float pictureAlign = 0;                   ///< 0 the left margin, 1 the right.
    AssetRef<StoryChoiceDefinition> recapOf;  ///< The earlier decision whose outcome the letter opens with.
    std::vector<LocalizedString> recapLines, pathBodies;
    LocalizedString hostageWarning;
    RECORD(LetterDefinition, id, title, body, sender, envelopeTint, paper, choice, picture, pictureWidth, pictureAlign,
           recapOf, recapLines, pathBodies, hostageWarning)

    /// The body in the selected language with the player's number in place of "{comrade}".
    std::string BodyText() const;
};
