// The plate of the display that shows the active quest page: its title, its place in the chain, the
// money it pays, and a line for each open objective, the first emphasised with a bar.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "presentation/hud/objective_row.h"
#include "progression/quests/quest_definition.h"

#include <vector>

class QuestManager;

class ObjectiveHUD : public Component {
public:
    Ref<UiGroup> group;  ///< Empty: the group on this object, added when missing.
    Ref<Text> titleText;
    Ref<Text> pageText;                                ///< Optional.
    Ref<Text> rewardText;                              ///< Hidden when the page pays no money; optional.
    AssetRef<Template> rowTemplate;                    ///< A row with an `ObjectiveRow`, made once per line.
    Ref<Transform> container;                          ///< Where the rows go.
    float completeFlashTime = 0, allDoneHoldTime = 0;  ///< Seconds.
    float peelModeAlpha = 0;                           ///< The plate's alpha while a potato is being peeled.
    float fadeSpeed = 0, doneHoldTime = 0;
    bool showPendingCompact = false;  ///< Later objectives as compact lines; off: only the first.
    float progressPunchScale = 0;
    Color titleColor{1, 1, 1, 1}, completeColor{1, 1, 1, 1};
    Ref<Image> flashPlate;  ///< Kept for the flash of a finished page; nothing pulses it yet.
    float plateFlashStrength = 0;
    int32_t platePulses = 0;
    float completePunchScale = 0, completePunchDuration = 0;
    Ref<SceneObject> peelSession;  ///< Kept for the dimming, which reads the session itself.
    Ref<SceneObject> director;     ///< The shift's-end director, kept for its page, which nothing shows yet.
    float endPagePollInterval = 0;
    AUTHORED(ObjectiveHUD, group, titleText, pageText, rewardText, rowTemplate, container, completeFlashTime,
             allDoneHoldTime, peelModeAlpha, fadeSpeed, doneHoldTime, showPendingCompact, progressPunchScale,
             titleColor, completeColor, flashPlate, plateFlashStrength, platePulses, completePunchScale,
             completePunchDuration, peelSession, director, endPagePollInterval)

    /// The player's words for an objective at `value`: "objective." + its label key, filled with the
    /// value, the target and the upgrade's name or the item id.
    static std::string Label(const QuestObjective& objective, int64_t value);
    /// The money a page pays, in hundredths: its positive money rewards.
    static int64_t MoneyReward(const QuestDefinition& page);

    const std::vector<ObjectiveRow*>& Rows() const { return _rows; }

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void TryBind();
    void Unbind();
    void Rebuild();
    void RefreshValues();
    void HideRowsFrom(size_t index);
    ObjectiveRow* RowAt(size_t index);

    std::vector<ObjectiveRow*> _rows;
    QuestManager* _quests = nullptr;
    Subscriptions _questEvents;
    Subscription _locale;
    bool _structureDirty = true, _valuesDirty = false;
};
