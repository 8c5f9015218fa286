// The whole state of one saved shift, as plain records: made fresh for every save and every load, it
// points into nothing live. The capture fills it from the running shift, the file codec turns it into
// bytes and back, and the restore rebuilds the shift from it.
#pragma once

#include "carving/carve_snapshot.h"
#include "engine/core/math.h"
#include "potatoes/economy/upgrade_definition.h"
#include "potatoes/pile/pile_instance.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/hidden_item_inventory.h"
#include "progression/quests/quest_save_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A rotation of all zeros, as records hold before anything sets them.
inline constexpr Quat ZeroRotation = Quat(0, 0, 0, 0);

/// What the slot list shows without reading the body.
struct SaveSummary {
    int32_t pileRemaining = 0;  ///< Potatoes left in the shift: pile, sack contents and loose ones.
    int32_t pileTotal = 0;      ///< The shift's expected potato total.
    int32_t peeled = 0;
    int64_t currency = 0;   ///< Hundredths of a ruble.
    float playSeconds = 0;  ///< Seconds.
    bool finished = false;
    uint8_t ending = 0;      ///< `Ending`: None 0, NorthFront 1, WestIndustry 2, Varenka 3.
    uint8_t difficulty = 0;  ///< `Difficulty`: Normal 0, Easy 1, Hard 2.
    float progress = 0;      ///< 0 to 1; -1 when the file carries none.
    std::string name;        ///< Empty: the slot list shows the slot's own name.
    friend bool operator==(const SaveSummary&, const SaveSummary&) = default;
};

/// One loose live potato.
struct PotatoRecord {
    Vec3 position{0.0f};
    Quat rotation = ZeroRotation;
    float scale = 0;  ///< The potato's true scale.
    bool isKinematic = false;
    bool hasBeenCut = false;  ///< Then the fractions and the carve are carried.
    float peeledFraction = 0, wasteFraction = 0;
    std::optional<CarveSnapshot> carve;
    bool hasTracker = false;
    float trackerConsumed = 0;  ///< Peel length, metres.
    std::optional<std::vector<int64_t>> trackerCells;
    int32_t variant = 0;  ///< Mesh variant.
    int32_t bloodSplatCount = 0;
    std::optional<std::vector<Vec4>> bloodSplats;
    std::optional<std::vector<Vec4>> rotBlobs;
    float factoryPeelDepth = 0;  ///< 0 for a potato that was not machine peeled.
};

struct BossRecord {
    int32_t state = 0;
    float peeledFraction = 0, wasteFraction = 0;
    friend bool operator==(const BossRecord&, const BossRecord&) = default;
};

struct SackRecord {
    Vec3 position{0.0f};  ///< The sack's physical centre.
    Quat rotation = ZeroRotation;
    int32_t potatoCount = 0;  ///< Potatoes still in the sack.
    int32_t barrowSlot = 0;   ///< -1: not in the wheelbarrow.
    friend bool operator==(const SackRecord&, const SackRecord&) = default;
};

struct StoryChoiceRecord {
    std::string id;
    uint8_t option = 0, faction = 0;
    friend bool operator==(const StoryChoiceRecord&, const StoryChoiceRecord&) = default;
};

struct DoorRecord {
    std::string key;
    bool open = false;
    friend bool operator==(const DoorRecord&, const DoorRecord&) = default;
};

struct KnifeEdgeRecord {
    std::string knife;
    float sharpness = 0;
    friend bool operator==(const KnifeEdgeRecord&, const KnifeEdgeRecord&) = default;
};

struct PileBombRecord {
    Vec3 position{0.0f};
    Quat rotation = ZeroRotation;
    bool buried = false;
    friend bool operator==(const PileBombRecord&, const PileBombRecord&) = default;
};

/// The whole shift. Fields marked "kept at default" are carried by the file, but the game never sets
/// them and refuses a file in which they are set.
struct SaveSnapshot {
    int64_t utcTicks = 0;  ///< The save time as a date-time word (see `SaveTime`).
    bool hasSummary = false;
    SaveSummary summary;
    std::vector<PileInstance> pile;
    std::vector<int32_t> removedBaked;  ///< Baked pile records taken out; not carried when all are.
    int32_t bakedTotal = 0;
    bool allBakedRemoved = false;
    int32_t expectedTotal = 0;  ///< What pile, sack contents and loose potatoes add up to.
    std::vector<PotatoRecord> potatoes;
    int64_t currency = 0;  ///< Hundredths of a ruble.
    std::vector<UpgradeLevelRecord> upgradeLevels;
    int32_t statPeeled = 0, statSold = 0;
    int64_t statEarned = 0;          ///< Hundredths of a ruble.
    std::optional<BossRecord> boss;  ///< Kept at default.
    std::vector<SackRecord> sacks;
    int32_t statRuined = 0;
    int32_t selectedKnife = 0;
    bool autoRotateOn = false;  ///< Kept at default.
    int32_t statMachinePeeled = 0;
    std::vector<HiddenItemRecord> hiddenItems;  ///< Kept at default.
    bool hasQuest = false;
    QuestSaveRecord quest;
    std::vector<StoryChoiceRecord> storyChoices;  ///< Kept at default.
    int32_t statFoundItems = 0;
    int32_t skillGrantedPoints = 0;  ///< Kept at default.
    int32_t statSacksRipped = 0;
    bool pileSignRaised = false, snowStormStruck = false, flamethrowerOwned = false;  ///< Kept at default.
    std::vector<Vec4> snowOps, thawOps;                                               ///< Kept at default.
    bool hasBarrow = false;                                                           ///< Kept at default.
    Vec3 barrowPosition{0.0f};
    Quat barrowRotation = ZeroRotation;
    int32_t dropBucketStored = 0;                        ///< Kept at default.
    bool radioSwitchedOff = false;                       ///< Kept at default.
    int32_t puppyFeeds = 0;                              ///< Kept at default.
    float puppySatiety = 0;                              ///< Kept at default.
    std::optional<std::vector<std::string>> guidesDone;  ///< Kept at default.
    bool hasPlayer = false;                              ///< The pose below is a sampled safe pose.
    Vec3 playerPosition{0.0f};
    float playerYaw = 0, playerPitch = 0;  ///< Degrees.
    std::vector<DoorRecord> doors;         ///< Kept at default.
    std::vector<LetterRecord> letters;
    int32_t dartsHighScore = 0, smokeDelayPeels = 0;  ///< Kept at default.
    bool hasQuotaRecord = false;                      ///< Not carried: true after every read.
    bool quotaStarted = false;                        ///< Kept at default, like the three below.
    int32_t quotaPeeledAtCut = 0, quotaTarget = 0, quotaLost = 0;
    std::vector<KnifeEdgeRecord> knifeEdges;                           ///< Kept at default.
    bool hasBombRecord = false;                                        ///< Kept at default.
    std::vector<PileBombRecord> bombs;                                 ///< Kept at default.
    std::vector<std::pair<std::string, float>> troubleshootCooldowns;  ///< Kept at default.
};
