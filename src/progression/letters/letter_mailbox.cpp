/*
 * Lays the opening letter on a desk and tracks which pages still lie there. Mailboxes join a
 * shared registry on waking, and the static queries walk it. Placing a letter fills the first slot
 * and updates the archive; putting the page down or taking it back empties the slot.
 */
#include "progression/letters/letter_mailbox.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "progression/letters/letter_archive.h"
#include "progression/letters/letter_clipboard_page.h"

#include <algorithm>

void LetterMailbox::Wake() {
    // Slots match the drop points by index and all start empty.
    _onDesk.assign(dropPoints.size(), {});
    if (std::find(s_all.begin(), s_all.end(), this) == s_all.end()) s_all.push_back(this);
}

// The registry holds raw pointers, so a mailbox must leave it before its memory goes.
void LetterMailbox::Destroyed() { std::erase(s_all, this); }

bool LetterMailbox::HasUnopened() const {
    return std::any_of(_onDesk.begin(), _onDesk.end(), [](const Ref<SceneObject>& slot) { return bool(slot); });
}

bool LetterMailbox::AnyUnopened() {
    return std::any_of(s_all.begin(), s_all.end(), [](const LetterMailbox* box) { return box->HasUnopened(); });
}

// One page at a desk gives true; add another at a booth and it gives false, as it does when no
// page lies anywhere.
bool LetterMailbox::UnopenedOnlyAtDesk() {
    bool atDesk = false;
    for (const LetterMailbox* box : s_all) {
        if (!box->HasUnopened()) continue;
        if (box->booth) return false;
        atDesk = true;
    }
    return atDesk;
}

bool LetterMailbox::Delivers(const LetterDefinition& letter) const {
    return std::any_of(letters.begin(), letters.end(), [&](const AssetRef<LetterDefinition>& listed) {
        // Comparing ids as well accepts the same letter held as a different object.
        return listed && (listed.Get() == &letter || listed->id == letter.id);
    });
}

bool LetterMailbox::CanPlace(const LetterDefinition& letter) const {
    return !booth && clipboardPagePrefab && !dropPoints.empty() && dropPoints.front() && Delivers(letter);
}

bool LetterMailbox::TryPlaceInitialDirective(const LetterDefinition& letter) {
    if (LetterArchive::IsRead(letter.id)) return true;
    for (LetterMailbox* box : s_all) {
        if (!box->CanPlace(letter)) continue;
        // An occupied first slot ends the search, so a repeated call does not lay a second page on
        // top.
        if (!box->_onDesk.empty() && box->_onDesk.front()) return true;
        box->Place(letter);
        return true;
    }
    return false;
}

void LetterMailbox::Place(const LetterDefinition& letter) {
    const Transform& point = *dropPoints.front();
    SceneObject* page = Templates::Instantiate(*clipboardPagePrefab, point.Position(), point.Rotation());
    if (!page) return;
    if (LetterClipboardPage* clipboard = page->GetComponent<LetterClipboardPage>()) clipboard->Bind(&letter, this);
    _onDesk.front() = page;
    // Add leaves an existing record alone, as after a restore. It must come before SetState, which
    // ignores unknown ids.
    LetterArchive::Add(letter.id);
    LetterArchive::SetState(letter.id, LetterState::OnDesk);
    const Vec3 at = point.Position();
    Log::Info("[Android session] Directive {} placed at ({:.2f}, {:.2f}, {:.2f}).", letter.id, at.x, at.y, at.z);
}

void LetterMailbox::TakeBackEverywhere(const LetterDefinition& letter) {
    for (LetterMailbox* box : s_all) {
        for (Ref<SceneObject>& slot : box->_onDesk) {
            const LetterClipboardPage* page = slot ? slot->GetComponent<LetterClipboardPage>() : nullptr;
            if (!page || !page->Definition() || page->Definition()->id != letter.id) continue;
            World::Current().Destroy(*slot);
            slot.Reset();
        }
    }
}

void LetterMailbox::Remove(const SceneObject& page) {
    for (Ref<SceneObject>& slot : _onDesk) {
        if (slot.Get() == &page) slot.Reset();
    }
}
