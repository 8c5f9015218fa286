// The stack of collected notes that the player leafs through. Authored data only.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "progression/quests/hidden_item_inventory.h"

#include <vector>

class HiddenPaperStash : public Component {
public:
    Ref<SceneObject> reader;                            ///< The top sheet, lifted to read.
    std::vector<Ref<SceneObject>> stack;                ///< Plain sheets under it, one more shown a paper.
    std::vector<AssetRef<HiddenItemDefinition>> notes;  ///< In the order they are kept.
    Ref<SceneObject> notePaper, villagerPaper;
    LocalizedString browseHint, defaultNoteText;
    float recountInterval = 0;                          ///< Seconds between recounts.
    float flipSeconds = 0;                              ///< Seconds of one page change.
    float flipSwing = 0, flipDepth = 0, layerStep = 0;  ///< Metres.
    int32_t visibleLayers = 0;
    float flipRoll = 0;  ///< Degrees at mid-move.
    float stackJitter = 0;
    AUTHORED(HiddenPaperStash, reader, stack, notes, notePaper, villagerPaper, browseHint, defaultNoteText,
             recountInterval, flipSeconds, flipSwing, flipDepth, layerStep, visibleLayers, flipRoll, stackJitter)
};
