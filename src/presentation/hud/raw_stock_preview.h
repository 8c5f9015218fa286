// A label in the world at a bench, counting the raw potatoes that still wait in its raw box.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "potatoes/peeling/workstation/workstation.h"

#include <string>

class RawStockPreview : public Component {
public:
    Ref<Workstation> station;
    Ref<UiGroup> group;  ///< Authored for a fade that the label does not do.
    Ref<Text> countLine;
    LocalizedString format;  ///< {0} the raw count; empty: a built-in line.
    std::string emptyText;   ///< Instead of the line while none wait; empty: the line with 0.
    Color countColor{1, 1, 1, 1}, emptyColor{1, 1, 1, 1};
    // Authored for a label that fades with distance, faces the camera and hides while peeling; this one
    // stands still and always shows.
    float showDistance = 0, fadeRange = 0, fadeSpeed = 0;
    bool faceCamera = false, hideWhilePeeling = false;
    float refreshInterval = 0.25f;    ///< Seconds of real time between counts; at least 0.1.
    float fallbackThreshold = 0.97f;  ///< Clean share used when no peel session exists.
    AUTHORED(RawStockPreview, station, group, countLine, format, emptyText, countColor, emptyColor, showDistance,
             fadeRange, fadeSpeed, faceCamera, hideWhilePeeling, refreshInterval, fallbackThreshold)

    /// The line for `count` raw potatoes: `formatted` (the authored line), else the built-in one, or the
    /// empty text for none.
    static std::string Line(int count, const std::string& formatted, const std::string& emptyText, bool chinese);

private:
    void LateFrame() override;

    double _nextRefresh = 0;
    int _lastCount = -1;
    std::string _lastLocale;
};
