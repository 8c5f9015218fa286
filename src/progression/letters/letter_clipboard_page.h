// The directive lying on the desk, clipped to a board: it knows its letter and the mailbox slot that
// holds it, and marks the letter read when the player puts it down.
#pragma once

#include "engine/scene/component.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_definition.h"
#include "progression/letters/letter_mailbox.h"
#include "progression/quests/tutorial_target.h"

/// A letter lying at a desk.
class IDeskLetter {
public:
    virtual ~IDeskLetter() = default;
    virtual const LetterDefinition* Definition() const = 0;
};

class LetterClipboardPage : public Component, public IDeskLetter, public ITutorialTargetGate {
public:
    AUTHORED(LetterClipboardPage)

    /// Binds the page to its letter and mailbox, and the desk document on the same object to both.
    void Bind(const LetterDefinition* letter, LetterMailbox* mailbox);
    const LetterDefinition* Definition() const override { return _letter; }
    LetterMailbox* Mailbox() const { return _mailbox.Get(); }
    bool IsBeingRead() const;
    bool IsTutorialTargetEligible() const override { return _letter && !IsBeingRead(); }

private:
    void OnPutDown();

    const LetterDefinition* _letter = nullptr;
    Ref<LetterMailbox> _mailbox;
    Ref<DeskDocument> _document;
};
