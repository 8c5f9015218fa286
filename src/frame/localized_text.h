// Keeps a text showing one entry of a text table in the selected language, and writes it again
// whenever the language changes.
#pragma once

#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

class LocalizedText : public Component {
public:
    Ref<Text> text;  ///< Empty: the text on this object.
    LocalizedString entry;
    AUTHORED(LocalizedText, text, entry)

    void SetEntry(LocalizedString value);
    /// Writes the entry's text in the selected language into the text.
    void Refresh();

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override { _localeChanged.Reset(); }

    Subscription _localeChanged;
};
