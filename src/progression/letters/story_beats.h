// Reads the story's timeline when a shift starts and lays its opening letter on the desk, trying every
// frame until a desk can take it; after a restore the desk follows the restored archive.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "progression/letters/letter_definition.h"
#include "progression/letters/progression_timeline.h"

class StoryBeats : public Component {
public:
    AUTHORED(StoryBeats)

    /// The opening letter of the timeline, when its first beat is one that opens the shift.
    static const LetterDefinition* OpeningLetter(const ProgressionTimeline& timeline);

private:
    void Start() override;
    void Frame() override;
    void FollowArchive();

    AssetRef<ProgressionTimeline> _timeline;
    const LetterDefinition* _directive = nullptr;  ///< The shift's opening letter, placed or not.
    const LetterDefinition* _pending = nullptr;
    Subscription _imported;
};
