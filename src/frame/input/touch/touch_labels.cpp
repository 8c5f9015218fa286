/*
 * Lists texts with their words in two languages; changes to the list show only at the next Apply,
 * and a text must be removed before it is destroyed, since entries hold bare pointers.
 */
#include "frame/input/touch/touch_labels.h"

#include "engine/ui/text.h"

#include <algorithm>

// Does not look for an existing entry; Set does.
void TouchLabels::Add(Text& text, std::string english, std::string chinese) {
    entries.push_back({&text, std::move(english), std::move(chinese)});
}

void TouchLabels::Set(Text& text, std::string english, std::string chinese) {
    for (Entry& entry : entries) {
        if (entry.text != &text) continue;
        entry.english = std::move(english);
        entry.chinese = std::move(chinese);
        return;
    }
    Add(text, std::move(english), std::move(chinese));
}

void TouchLabels::Remove(const Text& text) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.text == &text; });
}

void TouchLabels::Apply(bool chinese) const {
    for (const Entry& entry : entries) entry.text->SetText(chinese ? entry.chinese : entry.english);
}
