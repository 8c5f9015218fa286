// The end of a shift: the quota after the storm's cut, the ending screens and the record of a finished
// run. Declared with their data; the stage, the quota figures and the screens' running test are live.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/locale/localized_string.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "progression/quests/hidden_item_inventory.h"
#include "progression/story/data_only/snow_storm.h"
#include "progression/story/data_only/story_choices.h"

#include <string>
#include <vector>

/// Which ending a run reached; saves keep it as a byte.
enum class Ending : uint8_t { None, NorthFront, WestIndustry, Varenka };
ENUM_NAMES(Ending, None, NorthFront, WestIndustry, Varenka)

/// The quota of potatoes set once the storm has cut the pile.
struct EndQuota {
    bool started = false, finished = false;
    int32_t peeledAtCut = 0;  ///< The peeled count when the storm cut the pile.
    int32_t target = 0, lost = 0;

    /// 0 before it starts; else the stored target, at least 1, capped by what the storm left when that is above 0.
    int32_t Target(int32_t pileAfterStorm) const;
    /// Potatoes counted toward the quota since the cut, from the shift's peeled count.
    int32_t DoneRaw(int32_t peeled, int32_t pileAfterStorm) const;
    /// The counted potatoes, 0 to the target; the whole target once it is finished.
    int32_t Done(int32_t peeled, int32_t pileAfterStorm) const;
};

/// The end of the shift: the quota, supply drops, the bunker key in a potato and the final room.
class EndGameDirector : public Component {
public:
    enum class Stage : int32_t { Waiting, FindPotato, FindDoor, Inside, Done };

    Ref<SceneObject> tapedPotato, storyBeats, stones;
    AssetRef<HiddenItemDefinition> key;
    Ref<Transform> tapedPotatoSpot;
    AssetRef<Material> tapeMaterial;
    Ref<SceneObject> activator, pile;
    Ref<SnowStorm> storm;
    int32_t pileEmptyAt = 0;
    float pileEmptyStallSeconds = 0, quotaResyncSeconds = 0;
    int32_t autoRepileBelow = 0;
    float autoRepileStallSeconds = 0;
    Ref<SceneObject> plane;
    Ref<Transform> dropSpot;
    AssetRef<Template> parachutePrefab;
    Ref<SceneObject> indicators, dropCinematic;
    float descentSpeed = 0, swayAmplitude = 0, swayRate = 0, redropDelay = 0;
    bool keyWaitForNotes = false;
    float letterStuckSeconds = 0, unreadMailNoticeDelay = 0, unreadMailNoticeRepeat = 0;
    std::string finalSceneName;
    std::vector<Ref<SceneObject>> hideWhileInside;
    Vec3 spawnPosition{0};
    float spawnYaw = 0, fadeOut = 0, fadeIn = 0;
    Ref<SceneObject> bunkerDoor;
    float passageBarsHeight = 0, doorGlideSeconds = 0, walkInAfterSwing = 0, walkInDistance = 0;
    float doorBlackSeconds = 0;
    std::vector<AssetRef<AudioClip>> doorSteps;
    float doorStepInterval = 0, doorStepVolume = 0;
    std::vector<AssetRef<AudioClip>> passageBreaths;
    float passageBreathVolume = 0;
    std::vector<AssetRef<AudioClip>> passageDrips;
    float passageDripVolume = 0;
    std::string passageReverb;
    AssetRef<AudioClip> doorWindClip;
    float doorWindVolume = 0, doorWindFadeOut = 0, exitWalkAtSwing = 0, exitWalkSpeed = 0;
    float returnStandDistance = 0, returnBlackSeconds = 0, leaveFade = 0;
    LocalizedString findPotatoNotice, keyFoundNotice, crouchPrompt, unreadMailNotice, takeDropHint;
    AUTHORED(EndGameDirector, tapedPotato, storyBeats, stones, key, tapedPotatoSpot, tapeMaterial, activator, pile,
             storm, pileEmptyAt, pileEmptyStallSeconds, quotaResyncSeconds, autoRepileBelow, autoRepileStallSeconds,
             plane, dropSpot, parachutePrefab, indicators, dropCinematic, descentSpeed, swayAmplitude, swayRate,
             redropDelay, keyWaitForNotes, letterStuckSeconds, unreadMailNoticeDelay, unreadMailNoticeRepeat,
             finalSceneName, hideWhileInside, spawnPosition, spawnYaw, fadeOut, fadeIn, bunkerDoor, passageBarsHeight,
             doorGlideSeconds, walkInAfterSwing, walkInDistance, doorBlackSeconds, doorSteps, doorStepInterval,
             doorStepVolume, passageBreaths, passageBreathVolume, passageDrips, passageDripVolume, passageReverb,
             doorWindClip, doorWindVolume, doorWindFadeOut, exitWalkAtSwing, exitWalkSpeed, returnStandDistance,
             returnBlackSeconds, leaveFade, findPotatoNotice, keyFoundNotice, crouchPrompt, unreadMailNotice,
             takeDropHint)

    /// The stage reached; the quota badge shows below `Inside`.
    Stage Current() const { return _stage; }
    int32_t QuotaTarget() const { return _quota.Target(StormPile()); }
    int32_t QuotaDoneRaw() const { return _quota.DoneRaw(Peeled(), StormPile()); }
    int32_t QuotaDone() const { return _quota.Done(Peeled(), StormPile()); }
    /// Nothing in this build moves the end of a shift on; these hold what a restore or a test puts in.
    void SetStage(Stage stage) { _stage = stage; }
    void RestoreQuota(const EndQuota& quota) { _quota = quota; }

private:
    int32_t StormPile() const;
    int32_t Peeled() const;

    Stage _stage = Stage::Waiting;
    EndQuota _quota;
};

/// The typewritten ending screens, the records and the credits.
class EndingSequenceUI : public Component {
public:
    enum class Page : int32_t { Bulletin, Dossier, Stats, Complete, Leaderboard, Credits };
    static constexpr const char* PrefabPath = "UI/EndingSequence";
    static constexpr int32_t KeyVoices = 3;  ///< Key strikes heard at once.

    Ref<Text> body, hint;
    AssetRef<Template> creditsPrefab, thirdPartyPrefab, leaderboardPrefab;
    Ref<UiBox> creditsParent;
    float secondsPerCharacter = 0, pauseAtLineEnd = 0, pauseBeforeFirstPage = 0;
    std::vector<AssetRef<AudioClip>> typeKeys;
    float typeClickVolume = 0, minKeyInterval = 0;
    AssetRef<AudioClip> pageBell;
    float pageBellVolume = 0;
    AssetRef<AudioClip> music;
    float musicVolume = 0, musicFadeIn = 0, musicFadeOut = 0;
    bool musicIgnoresMusicSlider = false;
    std::string mainMenuScene;
    LocalizedString bulletinHeader, dossierHeader, statsHeader, shiftComplete, endingsSeen, continueKey;
    LocalizedString continuePad;
    AUTHORED(EndingSequenceUI, body, hint, creditsPrefab, thirdPartyPrefab, leaderboardPrefab, creditsParent,
             secondsPerCharacter, pauseAtLineEnd, pauseBeforeFirstPage, typeKeys, typeClickVolume, minKeyInterval,
             pageBell, pageBellVolume, music, musicVolume, musicFadeIn, musicFadeOut, musicIgnoresMusicSlider,
             mainMenuScene, bulletinHeader, dossierHeader, statsHeader, shiftComplete, endingsSeen, continueKey,
             continuePad)

    /// The ending screen that is showing; none in this build, since nothing shows one.
    static EndingSequenceUI* Instance() { return s_instance; }
    static void SetInstance(EndingSequenceUI* screen) { s_instance = screen; }
    /// Escape does nothing while an ending screen runs.
    static bool IsRunning() { return s_instance != nullptr; }

private:
    void Destroyed() override {
        if (s_instance == this) s_instance = nullptr;
    }

    static inline EndingSequenceUI* s_instance = nullptr;
};

/// The record of a finished run, for the ending screens and the records.
struct EndingSummary {
    ::Ending Ending = ::Ending::None;
    PavelStatus Pavel = PavelStatus::State;
    int32_t Peeled = 0, ManualPeeled = 0, MachinePeeled = 0;
    float PlaySeconds = 0;
    int64_t Earned = 0;  ///< Hundredths of a ruble.
    int32_t LettersAnswered = 0;
    int64_t MoneySent = 0;
    int32_t Reports = 0, VillagePotatoes = 0, Deaths = 0, CigarettesSmoked = 0;
    bool VillageLost = false, LastNoteReported = false, PoisonRight = false, PoisonWrong = false;
    bool ShotFleeing = false, ReturnedToPost = false;
};
