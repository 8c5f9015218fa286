// Swaps the fonts of texts while a language is selected whose script the authored fonts draw poorly,
// and puts the authored fonts back when that language is left or the component is switched off. Texts
// are swapped as they report a change (a change of language makes every localised text report one),
// in one pass late in the frame over the distinct texts that changed.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class LocaleFontOverride : public Component {
public:
    struct Rule {
        std::string source;       ///< The font the texts were authored with.
        std::string locale;       ///< A locale code, matched exactly: "zh-Hans".
        std::string replacement;  ///< The font to draw with while that locale is selected.
        RECORD(Rule, source, locale, replacement)
    };

    std::vector<Rule> rules;
    AUTHORED(LocaleFontOverride, rules)

    /// The texts this component has swapped, with the fonts they had before.
    size_t SwappedCount() const { return _previous.size(); }
    bool Hooked() const { return _hooked; }

private:
    static constexpr size_t MinForgetAt = 256;

    struct Swapped {
        Ref<Text> text;
        std::string previousFont;
    };

    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void LocaleChanged();
    void TextChanged(Text& text);
    void RestoreAll();
    /// Drops the entries of texts that no longer exist once they could have doubled since the last time,
    /// so that scenes loaded one after another in one language do not leave their texts behind.
    void ForgetDestroyedTexts();
    /// Sets a text's font without taking the change it reports for one of the texts' own.
    void SetFont(Text& text, const std::string& font);

    std::map<std::string, std::string, std::less<>> _active;  ///< Source font to replacement.
    std::unordered_map<uint64_t, Swapped> _previous;          ///< By the text's instance id.
    std::unordered_set<uint64_t> _pendingIds;
    std::vector<Ref<Text>> _pending;
    size_t _forgetAt = MinForgetAt;  ///< The entry count that sets off the next `ForgetDestroyedTexts`.
    bool _hooked = false;
    bool _settingFont = false;
    Subscription _localeChanged, _textChanged;
};
