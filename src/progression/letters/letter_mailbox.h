// A place where letters arrive: the desk, or the booth. Mailboxes keep a registry of themselves and one
// slot per drop point, and answer whether a letter lies unopened anywhere.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progression/letters/letter_definition.h"

#include <vector>

class LetterMailbox : public Component {
public:
    bool booth = false;                      ///< The booth's mailbox, which the terminal opens letters from.
    AssetRef<Template> envelopePrefab;       ///< Letters that come in envelopes; nothing delivers one yet.
    AssetRef<Template> clipboardPagePrefab;  ///< A page read in place; its object carries a desk document.
    std::vector<Ref<Transform>> dropPoints;  ///< One letter lands on each.
    Ref<Transform> replyDesk, replySlot;
    int32_t maxOnDesk = 0;
    Vec2 nextLetterDelay{0, 0};                       ///< Seconds, least and most.
    std::vector<AssetRef<LetterDefinition>> letters;  ///< Every letter this mailbox can deliver.
    AssetRef<AudioClipContainer> arrival, bell;       ///< A letter landing; the bell alone, for reminders.
    float reminderInterval = 0;                       ///< Seconds.
    bool firstLetterGuide = false;
    std::string boothTargetId;
    LocalizedString firstLetterNotice, openLetterHint, firstDirectiveNotice, readDirectiveHint;
    AUTHORED(LetterMailbox, booth, envelopePrefab, clipboardPagePrefab, dropPoints, replyDesk, replySlot, maxOnDesk,
             nextLetterDelay, letters, arrival, bell, reminderInterval, firstLetterGuide, boothTargetId,
             firstLetterNotice, openLetterHint, firstDirectiveNotice, readDirectiveHint)

    /// Some slot holds a page.
    bool HasUnopened() const;
    static bool AnyUnopened();
    /// A letter lies unopened at a desk and none at a booth.
    static bool UnopenedOnlyAtDesk();
    /// Lays the opening letter on the first desk mailbox that delivers it; true once it lies there or
    /// has been read, false while no mailbox can take it.
    static bool TryPlaceInitialDirective(const LetterDefinition& letter);
    /// Takes every page of `letter` off every desk, as when a restore says it was read long ago.
    static void TakeBackEverywhere(const LetterDefinition& letter);
    /// Frees the slots that hold `page`.
    void Remove(const SceneObject& page);

private:
    void Wake() override;
    void Destroyed() override;
    bool Delivers(const LetterDefinition& letter) const;
    bool CanPlace(const LetterDefinition& letter) const;
    void Place(const LetterDefinition& letter);

    static inline std::vector<LetterMailbox*> s_all;
    std::vector<Ref<SceneObject>> _onDesk;
};
