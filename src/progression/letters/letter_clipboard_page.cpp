/*
 * Ties a desk page to its letter: binding hooks the document's hand-off, and that hand-off marks
 * the letter read, then removes the page.
 */
#include "progression/letters/letter_clipboard_page.h"

#include "engine/scene/world.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_archive.h"
#include "progression/letters/letter_mailbox.h"

void LetterClipboardPage::Bind(const LetterDefinition* letter, LetterMailbox* mailbox) {
    _letter = letter;
    _mailbox = mailbox;
    _document = GetComponent<DeskDocument>();
    if (!_document) return;
    _document->BindLetter(letter);
    _document->SetHandOff([this] { OnPutDown(); });
}

bool LetterClipboardPage::IsBeingRead() const { return _document && _document->IsReading(); }

void LetterClipboardPage::OnPutDown() {
    LetterArchive::MarkRead(_letter, LetterQuality::Clean);
    // The slot is freed before the page is destroyed, so the mailbox stops counting it whenever
    // destruction takes effect.
    if (LetterMailbox* mailbox = _mailbox.Get()) mailbox->Remove(Owner());
    World::Current().Destroy(Owner());
}
