// The special events around a shift: vegetable crates, villagers' pleas, the poison plot, a giant potato,
// a creature's entrance and story stones. Authored data only, but for the reads the HUD and the quests make.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/scene/wired_event.h"
#include "frame/data_only/subtitle_cue.h"
#include "frame/player/data_only/inert_interactable.h"
#include "potatoes/economy/potato_price_config.h"
#include "progression/letters/letter_definition.h"
#include "progression/quests/hidden_item_inventory.h"
#include "progression/story/data_only/story_choices.h"

#include <string>
#include <vector>

/// A crate of vegetables set down on the peeling table, to be peeled and sent.
class VegetableCrate : public InertInteractable {
public:
    LocalizedString crateName, claimPrompt, peelPrompt;
    float claimHoldSeconds = 0, returnSeconds = 0, rimHeight = 0, rimClearance = 0;
    LocalizedString task;
    int64_t reward = 0;  ///< Hundredths of a ruble.
    int32_t minDelivered = 0;
    int64_t failFine = 0;  ///< Hundredths of a ruble; the balance may go below zero.
    LocalizedString sendHint;
    AssetRef<LetterDefinition> letter;
    LocalizedString letterTitle, letterBody, letterSignature;
    std::string letterPaper;  ///< The content path of a letter paper.
    AssetRef<StoryChoiceDefinition> letterChoice;
    std::string letterChoiceAfter;
    int32_t letterChoiceAfterOption = 0;
    std::string letterChoiceUnless;
    int32_t letterChoiceUnlessOption = 0;
    AssetRef<LetterDefinition> aftermathLetter;
    int32_t aftermathOption = 0;
    AUTHORED_EXTENDS(VegetableCrate, InteractableBehaviour, crateName, claimPrompt, peelPrompt, claimHoldSeconds,
                     returnSeconds, rimHeight, rimClearance, task, reward, minDelivered, failFine, sendHint, letter,
                     letterTitle, letterBody, letterSignature, letterPaper, letterChoice, letterChoiceAfter,
                     letterChoiceAfterOption, letterChoiceUnless, letterChoiceUnlessOption, aftermathLetter,
                     aftermathOption)
};

/// Runs vegetable crates: drops them onto their spot and raises them away when sent.
class VegetableCrateEvent : public Component {
public:
    static constexpr int32_t Priority = 13;
    static constexpr const char* DonePrefix = "vegetable_crate.";
    static constexpr const char* TargetId = "vegetable_crate";

    std::vector<AssetRef<Template>> cratePrefabs;
    Ref<Transform> spot;
    float dropHeight = 0, crateFallSeconds = 0, vegetableDropHeight = 0, vegetableFallSeconds = 0;
    float vegetableStagger = 0, riseHeight = 0, riseSeconds = 0;
    AssetRef<AudioClipContainer> crateLandSound, vegetablesSound;
    float aftermathDelay = 0;  ///< Seconds.
    LocalizedString alertTitle, sendLine, sendFineLine, doneLine, failedLine, potatoLockedNotice;
    AUTHORED(VegetableCrateEvent, cratePrefabs, spot, dropHeight, crateFallSeconds, vegetableDropHeight,
             vegetableFallSeconds, vegetableStagger, riseHeight, riseSeconds, crateLandSound, vegetablesSound,
             aftermathDelay, alertTitle, sendLine, sendFineLine, doneLine, failedLine, potatoLockedNotice)
};

/// A villagers' crate with a letter: potatoes in its fill box count toward what they ask for.
class VillagerCrate : public InertInteractable {
public:
    LocalizedString crateName, sendPrompt, refusePrompt;
    AssetRef<LetterDefinition> letter;
    Vec3 fillCenter{0}, fillSize{0};
    float heapHeight = 0, heapMargin = 0, sendHoldSeconds = 0, countInterval = 0;
    Ref<SceneObject> gauge;
    Color gaugeColor, gaugeFullColor;
    float gaugeUrgentSeconds = 0;
    Color gaugeUrgentColor;
    LocalizedString sendHint;
    AssetRef<AudioClipContainer> sendSound, crying;
    float findDistance = 0, cryFadeSeconds = 0;
    AUTHORED_EXTENDS(VillagerCrate, InteractableBehaviour, crateName, sendPrompt, refusePrompt, letter, fillCenter,
                     fillSize, heapHeight, heapMargin, sendHoldSeconds, countInterval, gauge, gaugeColor,
                     gaugeFullColor, gaugeUrgentSeconds, gaugeUrgentColor, sendHint, sendSound, crying, findDistance,
                     cryFadeSeconds)

    bool IsFound() const { return _found; }
    void SetFound(bool found) { _found = found; }

private:
    bool _found = false;
};

/// The chain of villagers' pleas.
class VillagerCrateEvent : public Component {
public:
    static constexpr const char* KeyPrefix = "villager.";
    static constexpr const char* ChainCaughtKey = "villager.caught";
    static constexpr const char* TheftKey = "villager.theft";

    AssetRef<Template> cratePrefab;
    Ref<Transform> spot;
    float unseenDistance = 0, loadGrace = 0, dropHeight = 0, fallSeconds = 0, riseHeight = 0, riseSeconds = 0;
    AssetRef<AudioClipContainer> arrivalSound;
    float lingerTime = 0;
    int32_t theftAfterRefusals = 0;
    AssetRef<PotatoPriceConfig> priceConfig;
    AssetRef<Template> gallowsPrefab;
    Ref<Transform> gallowsSpot;
    float gallowsViewHeight = 0;
    AssetRef<LetterDefinition> reportedLetter, theftLetter;
    AssetRef<AudioClipContainer> stockCountAnnouncement;
    float stockCountVolume = 0, stockCountDelay = 0;
    std::vector<SubtitleCue> stockCountCues;
    AUTHORED(VillagerCrateEvent, cratePrefab, spot, unseenDistance, loadGrace, dropHeight, fallSeconds, riseHeight,
             riseSeconds, arrivalSound, lingerTime, theftAfterRefusals, priceConfig, gallowsPrefab, gallowsSpot,
             gallowsViewHeight, reportedLetter, theftLetter, stockCountAnnouncement, stockCountVolume, stockCountDelay,
             stockCountCues)

    /// The running villager event: the one that woke last and is not destroyed.
    static VillagerCrateEvent* Instance() { return s_instance; }
    /// A crate is out and has not been found: the villager badge shows while this holds.
    bool HasUnfoundCrate() const { return _crate && !_crate->IsFound(); }
    /// The crate that is out; nothing in this build sets one down.
    void SetCrate(VillagerCrate* crate) { _crate = crate; }

private:
    void Wake() override { s_instance = this; }
    void Destroyed() override {
        if (s_instance == this) s_instance = nullptr;
    }

    static inline VillagerCrateEvent* s_instance = nullptr;
    Ref<VillagerCrate> _crate;
};

/// One villagers' plea, saved with the chain by its id.
struct VillagerRequestDefinition {
    enum class BodyBy : int32_t { Single, PreviousAnswer, HelpedCount, PreviousTwo };
    static constexpr int32_t ReportOption = 1;

    std::string id;
    int32_t need = 0;  ///< Potatoes asked for; 0: a letter only.
    BodyBy bodyBy = BodyBy::Single;
    std::vector<LocalizedString> bodies;  ///< "{comrade}" is filled in.
    LocalizedString signature;
    AssetRef<StoryChoiceDefinition> choice;  ///< Option 1 reports the villagers.
    RECORD(VillagerRequestDefinition, id, need, bodyBy, bodies, signature, choice)
};
ENUM_NAMES(VillagerRequestDefinition::BodyBy, Single, PreviousAnswer, HelpedCount, PreviousTwo)

/// The poison plot: a vial to hide from an inspection's sight lines.
class PoisonPlot : public Component {
public:
    enum class Phase : int32_t { Idle, Hiding, Found };
    static constexpr int32_t Priority = 15;
    static constexpr const char* MemorialChoice = "poison_memorial";
    static constexpr const char* DinnerChoice = "poison_dinner";
    static constexpr const char* StartedKey = "poison.hide_started";
    static constexpr const char* HiddenKey = "poison.hidden";
    static constexpr const char* FailColor = "#FF5A4A";
    static constexpr const char* PassColor = "#86D86C";
    static constexpr float WaterSearchHeight = 2, WaterSearchStep = 0.1f, PileMargin = 0.15f;

    AssetRef<Template> vialPrefab;
    Ref<Transform> restSpot;
    AssetRef<LetterDefinition> wrongLetter, rightLetter;
    LocalizedString rightReply, wrongReply;
    float unreadGrace = 0, hideSeconds = 0;
    std::vector<Ref<Transform>> viewpoints;
    int32_t maxVisible = 0;
    float sightRange = 0;
    LayerMask sightMask;
    std::string watchedRoom;  ///< A zone id.
    float searchRadius = 0;
    int32_t searchPoints = 0;
    float searchEyeHeight = 0;
    std::string musicMoment;
    AssetRef<AudioClipContainer> announcement;
    float announcementVolume = 0;
    std::vector<SubtitleCue> announcementCues;
    float foundSeconds = 0;
    SubtitleCue cabinetLine, waterLine;
    bool hideHighlight = false;
    Color seeThroughColor;
    LocalizedString alertTitle, hideLine, foundLine, doneLine;
    AUTHORED(PoisonPlot, vialPrefab, restSpot, wrongLetter, rightLetter, rightReply, wrongReply, unreadGrace,
             hideSeconds, viewpoints, maxVisible, sightRange, sightMask, watchedRoom, searchRadius, searchPoints,
             searchEyeHeight, musicMoment, announcement, announcementVolume, announcementCues, foundSeconds,
             cabinetLine, waterLine, hideHighlight, seeThroughColor, alertTitle, hideLine, foundLine, doneLine)
};

/// The vial: flies over the crate, pours, and lands on the table as a free body.
class PoisonVial : public Component {
public:
    Ref<ParticleSystem> drip;
    float surfaceBelowRim = 0;
    Ref<Transform> cork, pourSource;
    float approachSeconds = 0, pourSeconds = 0, landSeconds = 0, pourHeight = 0;
    float pourTilt = 0;  ///< Degrees.
    AUTHORED(PoisonVial, drip, surfaceBelowRim, cork, pourSource, approachSeconds, pourSeconds, landSeconds, pourHeight,
             pourTilt)
};

/// A giant potato that rises while the player looks away, to be peeled in a mode of its own.
class PotatoBoss : public Component {
public:
    enum class BossState : int32_t { Dormant, Armed, Spawning, Alive, Defeated };

    int32_t requiredPeeledCount = 0;
    float lookAtDot = 0, lookAwayDot = 0, armDelay = 0;
    float spawnShakeDuration = 0, spawnShakeAngle = 0, spawnShakeFrequency = 0;
    AssetRef<AudioClipContainer> spawnSound;
    Ref<ParticleSystem> spawnVfx;
    float enterRange = 0, exitRange = 0;
    WiredEvent<> onPeeled;
    AUTHORED(PotatoBoss, requiredPeeledCount, lookAtDot, lookAwayDot, armDelay, spawnShakeDuration, spawnShakeAngle,
             spawnShakeFrequency, spawnSound, spawnVfx, enterRange, exitRange, onPeeled)

    /// The boss's state; the quest manager counts the boss objective done at `Defeated`.
    BossState State() const { return _state; }

private:
    BossState _state = BossState::Dormant;
};

/// A creature's scripted entrance with its steps, leap, shout and battle cries.
class YetiEntrance : public Component {
public:
    std::string triggerKey;
    bool allowReplay = false;
    std::string jumpState;
    std::vector<std::string> battlecryStates;
    std::string breatheState;
    AssetRef<AudioClip> snowSteps;
    float approachDuration = 0, stepsVolume = 0;
    Vec3 stepsOffset{0};
    float leapTime = 0, spawnDepth = 0;
    AssetRef<AudioClip> attackShout;
    float impactTime = 0, shoutVolume = 0;
    float impactShakeAmplitude = 0, impactShakeAngle = 0, impactShakeDuration = 0, impactShakeFrequency = 0;
    bool turnToPlayer = false;
    float turnStartTime = 0, turnDuration = 0, battlecryShoutTime = 0, battlecryShoutPitch = 0;
    float battlecryPitchStep = 0, battlecryShoutVolume = 0;
    SubtitleCue approachCue, impactCue, battlecryCue;
    AssetRef<AudioClip> breathe;
    float breatheVolume = 0, breatheFadeIn = 0;
    bool lockPlayer = false, lookAtYeti = false;
    float lookAtHeight = 0, lookSpeed = 0, holdAfterEntrance = 0;
    bool cinematicBars = false;
    float barsHeight = 0, barsSlideTime = 0;
    std::string output;
    float voiceHeight = 0, minDistance = 0, maxDistance = 0;
    AUTHORED(YetiEntrance, triggerKey, allowReplay, jumpState, battlecryStates, breatheState, snowSteps,
             approachDuration, stepsVolume, stepsOffset, leapTime, spawnDepth, attackShout, impactTime, shoutVolume,
             impactShakeAmplitude, impactShakeAngle, impactShakeDuration, impactShakeFrequency, turnToPlayer,
             turnStartTime, turnDuration, battlecryShoutTime, battlecryShoutPitch, battlecryPitchStep,
             battlecryShoutVolume, approachCue, impactCue, battlecryCue, breathe, breatheVolume, breatheFadeIn,
             lockPlayer, lookAtYeti, lookAtHeight, lookSpeed, holdAfterEntrance, cinematicBars, barsHeight,
             barsSlideTime, output, voiceHeight, minDistance, maxDistance)
};

/// Story stones hidden in potatoes; crouching stays locked until every stone is found.
class TabletStones : public Component {
public:
    bool stonesEnabled = false;
    AssetRef<HiddenItemDefinition> stone;
    Ref<SceneObject> storyBeats, playerMove;
    float lockedNoticeCooldown = 0;  ///< Seconds.
    AUTHORED(TabletStones, stonesEnabled, stone, storyBeats, playerMove, lockedNoticeCooldown)
};
