/*
 * Recounts the station's raw potatoes on a timer and rewrites the label only when the count or the
 * language has changed.
 */
#include "presentation/hud/raw_stock_preview.h"

#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/locale/text_format.h"
#include "frame/loc.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"

#include <algorithm>

std::string RawStockPreview::Line(int count, const std::string& formatted, const std::string& emptyText, bool chinese) {
    // The empty text is a plain string without translations, so Chinese gets a built-in phrase
    // instead. Leaving it unset sends a count of 0 on to the normal line in both cases.
    if (count <= 0 && !emptyText.empty()) return chinese ? "无生土豆" : emptyText;
    if (!formatted.empty()) return formatted;
    const FormatArg args[] = {count};
    return TextFormat::Format(chinese ? "生土豆 {0}" : "{0} raw", args, Localization::Main().Culture());
}

void RawStockPreview::LateFrame() {
    const double now = Time::UnscaledNow();
    if (!station || !countLine || now < _nextRefresh) return;
    // The floor keeps an interval of 0 from counting on every frame.
    _nextRefresh = now + std::max(refreshInterval, 0.1f);
    const PeelSession* session = PeelSession::Instance();
    const int count = station->CountRaw(session ? session->completeThreshold : fallbackThreshold);
    const std::string& locale = Localization::Main().SelectedLocale();
    // The locale is compared too, so a language switch rewrites an unchanged count at the next
    // refresh.
    if (count == _lastCount && locale == _lastLocale) return;
    _lastCount = count;
    _lastLocale = locale;
    countLine->SetText(Line(count, Loc::Text(format, {count}), emptyText, locale == "zh-Hans"));
    countLine->SetColor(count > 0 ? countColor : emptyColor);
}
