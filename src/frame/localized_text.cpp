/*
 * Writes a localized entry into a text component when enabled, when the entry is replaced and when
 * the language changes.
 */
#include "frame/localized_text.h"

#include "frame/loc.h"

void LocalizedText::Wake() {
    if (!text) text = GetComponent<Text>();
}

void LocalizedText::Enabled() {
    _localeChanged = Localization::Main().SelectedLocaleChanged().Subscribe([this] { Refresh(); });
    // Catches a language change that happened while the component was disabled.
    Refresh();
}

void LocalizedText::SetEntry(LocalizedString value) {
    entry = std::move(value);
    Refresh();
}

void LocalizedText::Refresh() {
    if (Text* target = text.Get(); target && !entry.IsEmpty()) target->SetText(Loc::Text(entry));
}
