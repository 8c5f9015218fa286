/*
 * Keeps a source-to-replacement map for the selected locale and a record of each swapped text's
 * earlier font. A locale change rebuilds the map and updates recorded texts at once; other texts
 * are queued by TextChanged and swapped in LateFrame. Disabling unsubscribes before it restores
 * the fonts.
 */
#include "persistence/settings/locale_font_override.h"

#include "engine/locale/localization.h"

#include <algorithm>

void LocaleFontOverride::Enabled() {
    _localeChanged = Localization::Main().SelectedLocaleChanged().Subscribe([this] { LocaleChanged(); });
    LocaleChanged();
}

void LocaleFontOverride::LocaleChanged() {
    const std::string& code = Localization::Main().SelectedLocale();
    // When two rules share a source and locale, the later one wins.
    _active.clear();
    for (const Rule& rule : rules)
        if (!rule.source.empty() && !rule.replacement.empty() && rule.locale == code)
            _active[rule.source] = rule.replacement;
    if (!_active.empty() && !_hooked) {
        _textChanged = Text::Changed().Subscribe([this](Text& text) { TextChanged(text); });
        _hooked = true;
    }
    // Recorded texts go straight from one language's replacement to the next, or back to their
    // earlier font when no rule covers it.
    std::erase_if(_previous, [&](auto& entry) {
        Text* text = entry.second.text.Get();
        if (!text) return true;
        const auto replaced = _active.find(entry.second.previousFont);
        SetFont(*text, replaced != _active.end() ? replaced->second : entry.second.previousFont);
        return false;
    });
    if (_active.empty()) _previous.clear();
}

void LocaleFontOverride::SetFont(Text& text, const std::string& font) {
    // SetFont can make the text report a change; the flag stops TextChanged from queueing it
    // again.
    _settingFont = true;
    text.SetFont(font);
    _settingFont = false;
}

void LocaleFontOverride::TextChanged(Text& text) {
    if (_settingFont) return;
    if (_previous.contains(text.InstanceId()) || _active.contains(text.font)) {
        // The id set admits a text once per pass, however often it changes.
        if (_pendingIds.insert(text.InstanceId()).second) _pending.emplace_back(&text);
    }
}

void LocaleFontOverride::LateFrame() {
    if (_pending.empty()) return;
    // The queue is emptied before any font is set, so changes reported during the pass wait for
    // the next one.
    std::vector<Ref<Text>> pending = std::move(_pending);
    _pending.clear();
    _pendingIds.clear();
    for (const Ref<Text>& ref : pending) {
        Text* text = ref.Get();
        if (!text) continue;
        if (const auto replaced = _active.find(text->font); replaced != _active.end()) {
            _previous[text->InstanceId()] = {ref, text->font};
            SetFont(*text, replaced->second);
            continue;
        }
        // A recorded text that was given some other font meanwhile gets its replacement back.
        const auto swapped = _previous.find(text->InstanceId());
        if (swapped == _previous.end()) continue;
        const auto again = _active.find(swapped->second.previousFont);
        if (again != _active.end() && text->font != again->second) SetFont(*text, again->second);
    }
    if (_previous.size() >= _forgetAt) ForgetDestroyedTexts();
}

void LocaleFontOverride::ForgetDestroyedTexts() {
    std::erase_if(_previous, [](const auto& entry) { return !entry.second.text.Get(); });
    // 300 surviving entries put the next sweep at 600; 100 survivors leave it at 256.
    _forgetAt = std::max(MinForgetAt, 2 * _previous.size());
}

void LocaleFontOverride::Disabled() {
    _localeChanged.Reset();
    if (_hooked) {
        _textChanged.Reset();
        _hooked = false;
    }
    _active.clear();
    _pending.clear();
    _pendingIds.clear();
    RestoreAll();
}

void LocaleFontOverride::RestoreAll() {
    for (auto& [id, swapped] : _previous) {
        Text* text = swapped.text.Get();
        if (text && !swapped.previousFont.empty() && text->font != swapped.previousFont)
            SetFont(*text, swapped.previousFont);
    }
    _previous.clear();
}
