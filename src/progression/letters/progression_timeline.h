// The story's beats in the order the shift meets them (content/story/ProgressionTimeline.json).
// Only the opening letter is read: the other beats are authored data.
#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/template.h"
#include "progression/letters/letter_definition.h"
#include "progression/quests/hidden_item_inventory.h"
#include "progression/story/data_only/story_events.h"

#include <cstdint>
#include <string>
#include <vector>

/// Which peeled potatoes a threshold counts.
enum class PeelCounter : uint8_t { Hand = 0, Machine = 1, All = 2 };
ENUM_NAMES(PeelCounter, Hand, Machine, All)

struct ProgressionTimeline {
    static constexpr const char* ResourcePath = "story/ProgressionTimeline.json";

    enum class Kind : int32_t {
        Letter = 0,
        Note = 1,
        VegetableCrate = 2,
        Stone = 3,
        SmokeBreak = 4,
        PuppyArrives = 5,
        RadioOnAir = 6,
        BunkerKey = 7,
        VillagerCrate = 8,
    };

    struct Entry {
        Kind kind = Kind::Letter;
        int32_t atPeeled = 0;
        float atQuota = 0;  ///< Above 0: fires at this share of the pile left after the storm.
        bool holdForMail = false;
        bool skipOnHard = false;
        AssetRef<LetterDefinition> letter;
        AssetRef<HiddenItemDefinition> note;           ///< Notes only.
        AssetRef<Template> crate;                      ///< Vegetable crates only: the crate set down.
        AssetRef<VillagerRequestDefinition> villager;  ///< Villager crates only: the plea.
        std::string id;                                ///< Crates and smoke breaks: saved once done.
        std::string label;                             ///< For designers' reports only.
        RECORD(Entry, kind, atPeeled, atQuota, holdForMail, skipOnHard, letter, note, crate, villager, id, label)

        /// A letter that opens the shift: at once, unconditioned.
        bool OpensShift() const;
    };

    PeelCounter counter = PeelCounter::Hand;
    std::vector<Entry> entries;
    RECORD(ProgressionTimeline, counter, entries)
};

ENUM_NAMES(ProgressionTimeline::Kind, Letter, Note, VegetableCrate, Stone, SmokeBreak, PuppyArrives, RadioOnAir,
           BunkerKey, VillagerCrate)
