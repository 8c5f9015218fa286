// One captioned line: the text of the "Subtitles" table, who says it, and how long it stays up. Quest
// pages, the loudspeaker and the story carry cues as authored data; nothing plays them in this build.
#pragma once

#include "engine/locale/localized_string.h"

struct SubtitleCue {
    LocalizedString text;     ///< Empty: the cue is skipped.
    LocalizedString speaker;  ///< Empty: no speaker, as for sound captions.
    float duration = 0;       ///< Seconds on screen; 0: estimated from the text's length.
    RECORD(SubtitleCue, text, speaker, duration)

    bool IsEmpty() const { return text.IsEmpty(); }
};
