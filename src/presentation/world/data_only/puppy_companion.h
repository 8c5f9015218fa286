// A puppy that could join the player: found lost, fed, then fetching and stacking potatoes between naps.
// Authored data only: no puppy arrives in this build.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "frame/data_only/subtitle_cue.h"
#include "frame/interaction.h"

#include <string>
#include <vector>

/// How the puppy paces its work, breaks, lounging and visits.
struct PuppyWorkSettings {
    // Breaks.
    Vec2 fetchBreak{0};  ///< Seconds after a delivery in which it ignores loose potatoes.
    // Fields here start at zero, so working numbers have to come from the authored data.
    float fetchEnergyCost = 0, energyDrainPerSecond = 0, sleepBelowEnergy = 0;
    Vec2 napDuration{0};
    // Work spells and lounging.
    Vec2 deliveriesPerSpell{0}, breakDuration{0};
    // Naps have a chance on a break only, while lounging has two separate chances, one for breaks
    // and one outside that name; tuning one leaves the other as it was.
    float napChanceOnBreak = 0, loungeChance = 0, loungeChanceOnBreak = 0;
    Vec2 loungeDuration{0};
    float loungeLieChance = 0;
    // Visiting the player.
    Vec2 visitInterval{0};
    float visitRange = 0, visitStopDistance = 0, visitGiveUp = 0;
    Vec2 visitBarks{0};
    // Work.
    float mouthPeelSeconds = 0, maxTossDistance = 0, tossArcHeight = 0, tossSpeed = 0, waterMaxDepth = 0;
    float waterBackoff = 0, digRadius = 0, mouthScale = 0;
    // The macro sees only the fields named in its list, so a new setting has to be added both
    // above and here.
    RECORD(PuppyWorkSettings, fetchBreak, fetchEnergyCost, energyDrainPerSecond, sleepBelowEnergy, napDuration,
           deliveriesPerSpell, breakDuration, napChanceOnBreak, loungeChance, loungeChanceOnBreak, loungeDuration,
           loungeLieChance, visitInterval, visitRange, visitStopDistance, visitGiveUp, visitBarks, mouthPeelSeconds,
           maxTossDistance, tossArcHeight, tossSpeed, waterMaxDepth, waterBackoff, digRadius, mouthScale)
};

// The pacing settings are a base class, not a member, so their fields read as the puppy's own and
// share one namespace with those below. A field here with the same name as a setting would hide
// it.
class PuppyCompanion : public Component, public IInteractable, public PuppyWorkSettings {
public:
    // Values follow the order of the list, from Absent at 0 to Lounging at 13. Inserting a state
    // in the middle renumbers those after it: one placed before Busy moves Busy from 5 to 6. The
    // class has no field of this type, so the current state is not part of the authored data.
    enum class State : uint8_t {
        Absent,
        Lost,
        Arriving,
        Hungry,
        GoingHungry,
        Busy,
        Roaming,
        Fetching,
        Carrying,
        GoingToSleep,
        Sleeping,
        Visiting,
        Digging,
        Lounging
    };
    // Stack is 0 and Water is 1, so a value-initialised Drop means the stack.
    enum class Drop : uint8_t { Stack, Water };
    // Being static constants, this key and the names below are shared by all puppies and stay out
    // of the authored list; changing one means changing the code.
    static constexpr const char* ArrivedFlag = "puppy.arrived";
    // Animation names are plain strings, so a misspelt one still compiles. Lying, sitting and
    // sleeping each have a start, a loop and an end, while eating has only a start and an end.
    static constexpr const char* AnimLocomotion = "Locomotion";
    static constexpr const char* AnimLieStart = "LieStart";
    static constexpr const char* AnimLieLoop = "LieLoop";
    static constexpr const char* AnimLieEnd = "LieEnd";
    static constexpr const char* AnimEatStart = "EatStart";
    static constexpr const char* AnimEatEnd = "EatEnd";
    static constexpr const char* AnimSitStart = "SitStart";
    static constexpr const char* AnimSitLoop = "SitLoop";
    static constexpr const char* AnimSleepStart = "SleepStart";
    static constexpr const char* AnimSleepLoop = "SleepLoop";
    static constexpr const char* AnimSleepEnd = "SleepEnd";
    static constexpr const char* AnimSitEnd = "SitEnd";
    static constexpr const char* AnimPickUp = "PickUp";
    static constexpr const char* AnimPutDown = "PutDown";
    static constexpr const char* AnimBark = "Bark";
    static constexpr const char* AnimJump = "Jump";
    static constexpr const char* SpeedParam = "Speed";

    // Links.
    Ref<SceneObject> animator, visualRoot;
    Ref<Transform> mouthSocket, spawnPoint, restSpot, stormHome, stackPoint;
    Ref<SceneObject> activator, pileRenderer;
    // Arrival.
    std::vector<std::string> indoorZones;
    float findDistance = 0, lostWhineInterval = 0;
    // The pair is two distances, not a random span, and x has to be below y to leave room for a
    // fade. With {4, 20} the whine is at full volume at 3 m and silent at 20 m.
    Vec2 lostWhineRange{0};  ///< Full volume up to x, silent at y, metres.
    SubtitleCue heardLine, arrivalLine, healedLine, hungryAgainLine;
    // Feeding.
    float satietySeconds = 0, eatDuration = 0;
    Ref<Transform> foodBowl;
    float foodBowlSetDown = 0, eatStandDistance = 0;
    Ref<Transform> bed;
    float bedPopIn = 0, bedLift = 0, bedRadius = 0, bedLiftSpeed = 0;
    // Movement and wandering.
    float walkSpeed = 0, trotSpeed = 0, weakSpeed = 0, walkClipSpeed = 0, slowWalkAnimBoost = 0;
    float turnSpeed = 0, acceleration = 0;
    // Held as a plain SceneObject, like the animator and the activator, so the reference's type
    // does not say which component the object must carry.
    Ref<SceneObject> agent;
    float navSnapRadius = 0, stuckSeconds = 0, flapBodyHeight = 0, roamRadius = 0;
    Vec2 roamPause{0};
    float fidgetChance = 0;
    // Fetching.
    float scanInterval = 0, scanRadius = 0, restSpeed = 0, pileClearance = 0, floorTolerance = 0, mouthReach = 0;
    float dropBackoff = 0, stackRadius = 0, giveUpCooldown = 0;
    // Here the pair is a velocity: {1.5, 2} means 1.5 m/s forward and 2 m/s up. Treating it as a
    // minimum and maximum would give a wrong throw.
    Vec2 dropToss{0};  ///< Forward and up, m/s.
    // Animation timing.
    float pickUpGrabAt = 0, pickUpDuration = 0, putDownReleaseAt = 0, putDownDuration = 0, petDuration = 0;
    float mouthLerpTime = 0, settlePause = 0, settleFade = 0;
    // Sound.
    AssetRef<AudioClipContainer> whineSound;
    Vec2 whineInterval{0};
    AssetRef<AudioClipContainer> barkSound;
    float barkOnSpotChance = 0;
    AssetRef<AudioClipContainer> eatSound;
    float eatSoundInterval = 0;
    AssetRef<AudioClipContainer> petSound, pickUpSound, putDownSound;
    // A single clip, unlike the whine, bark, eating and petting sounds, which refer to clip
    // containers.
    AssetRef<AudioClip> movementLoop;
    std::string movementOutput;
    float movementVolume = 0;
    // Effects and prompts.
    Ref<ParticleSystem> petEffect;
    float petHeartInterval = 0, petEnergyGain = 0;
    LocalizedString hungryName, healthyName, feedPrompt, feedNoFoodPrompt, petPrompt;
    // With that floor 0.5 fits and 0.2 does not. The default of 0 lies below it, so a usable value
    // has to be authored.
    float petHoldDuration = 0;  ///< Seconds, at or above the 0.3 s tap.
    // Names PuppyWorkSettings as the base, whose own RECORD already lists the pacing fields; that
    // is why they are not repeated here. Fields declared in this class still need an entry.
    AUTHORED_EXTENDS(PuppyCompanion, PuppyWorkSettings, animator, visualRoot, mouthSocket, spawnPoint, restSpot,
                     stormHome, stackPoint, activator, pileRenderer, indoorZones, findDistance, lostWhineInterval,
                     lostWhineRange, heardLine, arrivalLine, healedLine, hungryAgainLine, satietySeconds, eatDuration,
                     foodBowl, foodBowlSetDown, eatStandDistance, bed, bedPopIn, bedLift, bedRadius, bedLiftSpeed,
                     walkSpeed, trotSpeed, weakSpeed, walkClipSpeed, slowWalkAnimBoost, turnSpeed, acceleration, agent,
                     navSnapRadius, stuckSeconds, flapBodyHeight, roamRadius, roamPause, fidgetChance, scanInterval,
                     scanRadius, restSpeed, pileClearance, floorTolerance, mouthReach, dropBackoff, stackRadius,
                     giveUpCooldown, dropToss, pickUpGrabAt, pickUpDuration, putDownReleaseAt, putDownDuration,
                     petDuration, mouthLerpTime, settlePause, settleFade, whineSound, whineInterval, barkSound,
                     barkOnSpotChance, eatSound, eatSoundInterval, petSound, pickUpSound, putDownSound, movementLoop,
                     movementOutput, movementVolume, petEffect, petHeartInterval, petEnergyGain, hungryName,
                     healthyName, feedPrompt, feedNoFoodPrompt, petPrompt, petHoldDuration)

    // Aimed at, it offers nothing.
    std::string DisplayName() const override { return {}; }
    // A reach of zero goes with the empty name and the missing options: feeding and petting have
    // prompts among the fields, but none of them is offered from here.
    float MaxInteractDistance() const override { return 0; }
    // Leaves the caller's vector as it was instead of clearing it: a list that came in with two
    // options goes out with the same two.
    void GetOptions(Interactor&, std::vector<InteractionOption>&) override {}
    // Focus changes nothing and stores nothing, so enter and exit need not come in pairs.
    void OnFocusEnter(Interactor&) override {}
    void OnFocusExit(Interactor&) override {}
};
