#include "progression/letters/story_beats.h"

#include "frame/game_session.h"
#include "progression/letters/letter_archive.h"
#include "progression/letters/letter_mailbox.h"

bool ProgressionTimeline::Entry::OpensShift() const {
    return kind == Kind::Letter && atPeeled == 0 && atQuota == 0 && !holdForMail;
}

const LetterDefinition* StoryBeats::OpeningLetter(const ProgressionTimeline& timeline) {
    if (timeline.entries.empty()) return nullptr;
    const ProgressionTimeline::Entry& first = timeline.entries.front();
    if (!first.OpensShift()) return nullptr;
    if (first.skipOnHard && GameDifficulty::Current() == Difficulty::Hard) return nullptr;
    return first.letter.Get();
}

void StoryBeats::Start() {
    std::string error;
    _timeline = Assets::Load<ProgressionTimeline>(ProgressionTimeline::ResourcePath, error);
    if (!_timeline) return;
    _directive = _pending = OpeningLetter(*_timeline);
    _imported = LetterArchive::Imported().Subscribe([this] { FollowArchive(); });
}

void StoryBeats::Frame() {
    if (_pending && LetterMailbox::TryPlaceInitialDirective(*_pending)) _pending = nullptr;
}

// A restore may say the directive was read long ago, or that it still lies unread: the desk shows what
// the restored archive says, not what the fresh scene laid out before the restore.
void StoryBeats::FollowArchive() {
    if (!_directive) return;
    if (LetterArchive::IsRead(_directive->id)) {
        LetterMailbox::TakeBackEverywhere(*_directive);
        _pending = nullptr;
    } else {
        _pending = _directive;
    }
}
