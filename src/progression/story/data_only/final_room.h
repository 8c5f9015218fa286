// The final act, declared with its data: the room where peeled potatoes float to the ending machines,
// its levers and door, and the snowbound yard with the train, the alarm and the weather.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/locale/localized_string.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/wired_event.h"
#include "frame/data_only/subtitle_cue.h"
#include "frame/player/data_only/inert_interactable.h"
#include "progression/story/data_only/ending.h"

#include <string>
#include <vector>

/// The yard after the final room: orders to return, then the siren and shots.
class FinalEscapeAlarm : public Component {
public:
    // Values run from 0 to 4 in the order written, so a phase inserted in the middle renumbers
    // those after it. No field of the class holds a phase, so it is not part of the authored data.
    enum class Phase : int32_t { Waiting, Warning, Alarm, Firing, Over };

    // A plain scene object rather than a Ref<FinalTrain>, so this class does not depend on that
    // type, which is defined further down.
    Ref<SceneObject> train;
    Ref<Transform> origin;
    // As a multiplier, 1 would leave a speed unchanged; the default 0 is an unset value, not a
    // neutral one.
    float groundSpeedScale = 0;
    Ref<SceneObject> focusHud, cinematicBars;
    float barsHeight = 0, barsSlideTime = 0, firstWarningDelay = 0;
    std::vector<SubtitleCue> warnings;
    bool repeatLastWarning = false;
    float repeatWarningEvery = 0, warningOverlap = 0, voiceVolume = 0;
    // A count kept apart from the length of `warnings`. Nothing here ties the two together, so
    // check it whenever a cue is added or removed.
    int32_t alarmAfterWarnings = 0;
    float alarmDistance = 0;
    SubtitleCue alarmLine;
    AssetRef<AudioClip> siren;
    float sirenVolume = 0, alarmLead = 0, shotInterval = 0;
    std::vector<AssetRef<AudioClip>> gunShots;
    float shotVolume = 0, shotSourceDistance = 0, bulletTravel = 0, missRadius = 0;
    std::vector<AssetRef<AudioClip>> missSounds;
    float missVolume = 0;
    // A pair of values, unlike the single volume beside it; both start at 0.
    Vec2 missPitch{0};
    std::vector<AssetRef<AudioClip>> passBySounds;
    float passByChance = 0, passByVolume = 0, passBySide = 0, passByToImpact = 0;
    std::vector<AssetRef<AudioClip>> missSnowSounds;
    float missSnowVolume = 0;
    Vec2 missSnowPitch{0};
    float missCrunchVolume = 0, missCrunchDelay = 0;
    AssetRef<Template> missPuff;
    float puffLifetime = 0;
    AssetRef<Material> missDecal;
    int32_t maxDecals = 0;
    float decalMinUp = 0;
    Ref<SceneObject> weather;
    std::vector<AssetRef<AudioClip>> cabHitSounds;
    float cabHitVolume = 0;
    Vec2 cabHitPitch{0};
    SubtitleCue shotCue;
    int32_t hitAfterStillShots = 0;
    float stillTolerance = 0;
    // Separate from the `shelters` list of FinalYardWeather. A place that should count as shelter
    // for both the alarm and the weather has to be entered in each.
    std::vector<Ref<Transform>> shelter;
    Ref<Transform> perimeter;
    Vec3 perimeterCenter{0};
    // Two radii let the outline be longer one way than the other, with the yaw turning it. With
    // equal radii the yaw would make no difference.
    Vec2 perimeterRadii{0};
    float perimeterYaw = 0;
    // Names the class and then its data fields in the order they are declared. A new field has to
    // be added here too, or the macro never receives it; constants and enums stay out.
    AUTHORED(FinalEscapeAlarm, train, origin, groundSpeedScale, focusHud, cinematicBars, barsHeight, barsSlideTime,
             firstWarningDelay, warnings, repeatLastWarning, repeatWarningEvery, warningOverlap, voiceVolume,
             alarmAfterWarnings, alarmDistance, alarmLine, siren, sirenVolume, alarmLead, shotInterval, gunShots,
             shotVolume, shotSourceDistance, bulletTravel, missRadius, missSounds, missVolume, missPitch, passBySounds,
             passByChance, passByVolume, passBySide, passByToImpact, missSnowSounds, missSnowVolume, missSnowPitch,
             missCrunchVolume, missCrunchDelay, missPuff, puffLifetime, missDecal, maxDecals, decalMinUp, weather,
             cabHitSounds, cabHitVolume, cabHitPitch, shotCue, hitAfterStillShots, stillTolerance, shelter, perimeter,
             perimeterCenter, perimeterRadii, perimeterYaw)
};

/// The final room's exit door.
class FinalExitDoor : public InertInteractable {
public:
    // A compile-time constant left out of the macro below, so authored data cannot change it for a
    // single door. FinalTrain uses the same value, 40.
    static constexpr int32_t Priority = 40;
    static constexpr const char* TargetId = "final_exit";

    // Typed, unlike `flow`: EndGameDirector comes from ending.h, while FinalPotatoFlow is defined
    // only later in this header.
    Ref<EndGameDirector> director;
    Ref<SceneObject> flow;
    std::string nameKey;
    LocalizedString exitPrompt, leaveHint;
    // The macro is given InteractableBehaviour, although the direct C++ base is InertInteractable.
    // Keep that difference in mind when changing the base class.
    AUTHORED_EXTENDS(FinalExitDoor, InteractableBehaviour, director, flow, nameKey, exitPrompt, leaveHint)
};

/// A gramophone record whose play position the ending music continues from.
class FinalGramophone : public Component {
public:
    float leadIn = 0;  ///< Seconds.
    bool continuesTheme = false;
    AUTHORED(FinalGramophone, leadIn, continuesTheme)
};

/// One lever for each machine line of the final room.
class FinalLever : public InertInteractable {
public:
    // Both are untyped scene objects, so the compiler does not check that they carry a
    // FinalPotatoFlow and a FinalMachine; the authored data has to get that right.
    Ref<SceneObject> flow, machine;
    LocalizedString pullPrompt;
    bool sealedWhenVillageLost = false;
    Ref<Transform> handle;
    // Both poses default to zero, so rest and pulled coincide until the data sets at least one of
    // them.
    Vec3 restEuler{0}, pulledEuler{0};
    float swingTime = 0;
    Ref<SceneObject> indicator;
    AssetRef<AudioClip> pullSound;
    float pullVolume = 0;
    AUTHORED_EXTENDS(FinalLever, InteractableBehaviour, flow, machine, pullPrompt, sealedWhenVillageLost, handle,
                     restEuler, pulledEuler, swingTime, indicator, pullSound, pullVolume)
};

/// One machine of the final room, leading to an ending.
class FinalMachine : public Component {
public:
    // Uses the same Ending enum as the train's route and the run summary, so the values compare
    // directly. None means no ending has been assigned to this machine.
    Ending line = Ending::None;
    Ref<Transform> intake;
    AssetRef<Mesh> footprintMesh;
    // Zero on every axis would shrink the mesh to nothing, so a visible footprint needs an
    // authored scale.
    Vec3 footprintScale{0};
    std::vector<Ref<SceneObject>> enableWhileRunning;
    AssetRef<AudioClip> loop;
    float loopVolume = 0, fadeTime = 0;
    Ref<Transform> shakeTarget;
    float shakeAmplitude = 0, shakeFrequency = 0;
    AUTHORED(FinalMachine, line, intake, footprintMesh, footprintScale, enableWhileRunning, loop, loopVolume, fadeTime,
             shakeTarget, shakeAmplitude, shakeFrequency)
};

/// The ring of peeled potatoes floating around the room, swallowed by the chosen machine.
class FinalPotatoFlow : public Component {
public:
    // Fixed at compile time and outside the authored data, unlike `count`, which the data sets.
    // 16384 is a power of two (2 to the 14th); keep that in mind before picking another bucket
    // count.
    static constexpr int32_t BatchSize = 1023, HashBuckets = 16384, MaxObstacles = 8;
    // Each state fits in one byte, and StateRing is 0, so zero-filled state storage starts out in
    // the ring.
    static constexpr uint8_t StateRing = 0, StateExit = 1, StateSink = 2, StateRise = 3, StateGone = 4;

    Ref<Transform> water;
    float waterLevel = 0, floatDepth = 0;
    Ref<Transform> center;
    // The class does not order the two radii; the data has to keep the inner one below the outer
    // one for the ring to have any width.
    float ringInner = 0, ringOuter = 0, swirlSpeed = 0;
    bool clockwise = false;
    float laneStiffness = 0, meander = 0;
    int32_t count = 0;
    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
    // Two bounds instead of one size; with both at the default 0, any size taken between them is
    // 0.
    Vec2 scaleRange{0};
    bool castShadows = false;
    // Starting a pseudo-random generator from the same seed repeats its sequence, so a fixed value
    // can give the same layout again.
    int32_t seed = 0;
    // These references are typed, which is why FinalMachine has to be declared before this class.
    std::vector<Ref<FinalMachine>> machines;
    float rampTime = 0, activeSwirlMultiplier = 0, exitSpeed = 0, exitSectorDegrees = 0, streamHalfWidth = 0;
    float captureRadius = 0, sinkTime = 0;
    bool recycle = false;
    float riseTime = 0;
    bool lockAfterFirstPull = false;
    // Held separately from `machines`, and nothing here requires it to be one of them; keep the
    // two in step when removing a machine.
    Ref<FinalMachine> defaultMachine;
    float response = 0, bobAmplitude = 0, bobFrequency = 0, rollPerMeter = 0, alignRate = 0, separation = 0;
    float potatoRadius = 0, bounce = 0;
    int32_t eddyCount = 0;
    float eddyRadius = 0, eddyStrength = 0, eddyDrift = 0;
    bool driveWaterFlowMap = false;
    int32_t flowMapSize = 0;
    float flowMapInterval = 0;
    // The event has no parameters, so a listener is not told through it which machine was
    // activated.
    WiredEvent<> onMachineActivated;
    AUTHORED(FinalPotatoFlow, water, waterLevel, floatDepth, center, ringInner, ringOuter, swirlSpeed, clockwise,
             laneStiffness, meander, count, mesh, material, scaleRange, castShadows, seed, machines, rampTime,
             activeSwirlMultiplier, exitSpeed, exitSectorDegrees, streamHalfWidth, captureRadius, sinkTime, recycle,
             riseTime, lockAfterFirstPull, defaultMachine, response, bobAmplitude, bobFrequency, rollPerMeter,
             alignRate, separation, potatoRadius, bounce, eddyCount, eddyRadius, eddyStrength, eddyDrift,
             driveWaterFlowMap, flowMapSize, flowMapInterval, onMachineActivated)
};

/// Marks where the player stands in the final room.
class FinalRoomSpawn : public Component {
public:
    // There are no fields to list, so the component carries no data beyond being present on its
    // object.
    AUTHORED(FinalRoomSpawn)
};

/// Footstep crunches in the yard's snow.
class FinalSnowSteps : public Component {
public:
    std::vector<AssetRef<AudioClip>> clips;
    // All start at 0, including the volume and the stride, so a usable set of steps depends on
    // authored values.
    float volume = 0, pitchJitter = 0, volumeJitter = 0, stride = 0, minSpeed = 0, groundProbe = 0;
    AUTHORED(FinalSnowSteps, clips, volume, pitchJitter, volumeJitter, stride, minSpeed, groundProbe)
};

/// A low drone from the start of the final scene until the train departs.
class FinalTensionDrone : public Component {
public:
    float volume = 0, startDelay = 0, fadeInTime = 0, fadeOutTime = 0;
    // Another plain scene object, again set independently of the alarm's own `train` reference.
    Ref<SceneObject> train;
    AUTHORED(FinalTensionDrone, volume, startDelay, fadeInTime, fadeOutTime, train)
};

/// The train in the yard, whose route and departure end the shift.
class FinalTrain : public Component {
public:
    static constexpr int32_t Priority = 40;
    // Two separate target ids on one component, sharing the single Priority above: one for
    // choosing the route, one for departing.
    static constexpr const char* RouteTargetId = "final_route";
    static constexpr const char* DepartTargetId = "final_depart";

    Ref<Transform> train;
    // The zero default has no direction and cannot be normalized, so the data must supply a real
    // vector.
    Vec3 travelDirection{0};
    Ref<EndGameDirector> director;
    // None leaves the train without a route at the start; the other values are the endings that
    // FinalMachine::line can name.
    Ending initialRoute = Ending::None;
    Ref<Transform> gate;
    Vec3 gateOpenOffset{0};
    float gateOpenTime = 0;
    Ref<SceneObject> cabDoor;
    float startDelay = 0, acceleration = 0, maxSpeed = 0, rideBeforeEnding = 0, maxTravel = 0;
    AssetRef<AudioClip> hornSound;
    float hornVolume = 0;
    std::vector<AssetRef<AudioClip>> startSounds;
    float startVolume = 0;
    AssetRef<AudioClip> rollLoop;
    bool showMarkers = false;
    LocalizedString chooseRouteHint, departHint;
    SubtitleCue routeSetLine;
    float routeSetLineDelay = 0;
    // `train` here is the Transform field, while the class itself is FinalTrain; the first
    // argument must stay the class name.
    AUTHORED(FinalTrain, train, travelDirection, director, initialRoute, gate, gateOpenOffset, gateOpenTime, cabDoor,
             startDelay, acceleration, maxSpeed, rideBeforeEnding, maxTravel, hornSound, hornVolume, startSounds,
             startVolume, rollLoop, showMarkers, chooseRouteHint, departHint, routeSetLine, routeSetLineDelay)
};

/// The yard's wind, blizzard and drift snow, shelter in the cab, fog and dim suns.
class FinalYardWeather : public Component {
public:
    Vec3 windDirection{0};
    float windSpeed = 0, gustRate = 0, shakeAbove = 0, shakeCooldown = 0;
    Ref<ParticleSystem> blizzard;
    float fallSpeed = 0, blizzardRate = 0, blizzardUpwind = 0, blizzardHeight = 0;
    Ref<ParticleSystem> drift;
    float driftRate = 0, driftSpeedScale = 0, driftUpwind = 0;
    std::vector<Ref<Transform>> shelters;
    AssetRef<AudioClip> windLoop;
    std::string windGroup;
    float windVolume = 0, windPitch = 0;
    // FinalTrain has its own `cabDoor` reference. The two are set separately, so replacing the
    // door object means updating both.
    Ref<SceneObject> cabDoor;
    float cabVolume = 0;
    // Both names are empty until authored, one for each side of the sheltered or exposed
    // distinction.
    std::string shelteredSnapshot, exposedSnapshot;
    float shelterSeconds = 0;
    bool duckWhileSpeaking = false;
    float duckTime = 0;
    // A separate switch from the colour and distances below, so fog values can stay in the data
    // while it is off.
    bool driveFog = false;
    // Written without an initializer, unlike the vectors, so its starting value is whatever
    // Color's default construction gives.
    Color fogColor;
    float fogStart = 0, fogEnd = 0;
    bool overcastSky = false;
    // One intensity scale, one colour and one shadow strength serve the whole list; a light that
    // needs its own values does not fit in it.
    std::vector<Ref<Light>> suns;
    float sunIntensityScale = 0;
    Color sunColor;
    float sunShadowStrength = 0;
    Color ambientColor;
    AUTHORED(FinalYardWeather, windDirection, windSpeed, gustRate, shakeAbove, shakeCooldown, blizzard, fallSpeed,
             blizzardRate, blizzardUpwind, blizzardHeight, drift, driftRate, driftSpeedScale, driftUpwind, shelters,
             windLoop, windGroup, windVolume, windPitch, cabDoor, cabVolume, shelteredSnapshot, exposedSnapshot,
             shelterSeconds, duckWhileSpeaking, duckTime, driveFog, fogColor, fogStart, fogEnd, overcastSky, suns,
             sunIntensityScale, sunColor, sunShadowStrength, ambientColor)
};
