/*
 * Plays voices through OpenAL, either on the default output or on a loopback device that renders
 * into memory. Both ways of opening fill a State and share Begin, which makes the context and a
 * fixed set of sources; a voice index is a position in that set. Clips are uploaded once each and
 * shared between voices, and Advance frees the buffers of clips that nobody owns any more. Calls
 * into OpenAL depend on the current context, so methods select their own before making them.
 */
#include "engine/audio/openal_device.h"

#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

/// The sound libraries below OpenAL print their own complaints when a machine has no card. The log is
/// ours, one line an entry, so standard error is closed to them while the default device opens.
class QuietStandardError {
public:
    QuietStandardError() : _saved(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0) return;
        // The standard error descriptor becomes a second handle to the null device, so the first
        // one can be closed at once.
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved;
};

// Filter functions looked up at run time. They are used only if all four were found; a partial set
// counts as none.
struct Efx {
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
    bool Present() const { return genFilters && deleteFilters && filteri && filterf; }
};

Efx LoadEfx(ALCdevice* device) {
    if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) return {};
    return {reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters")),
            reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters")),
            reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri")),
            reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"))};
}

// Returns a reference so that callers can update the pointer. It holds true only as long as every
// context change in the program also writes it.
ALCcontext*& CurrentContext() {
    static ALCcontext* current = nullptr;
    return current;
}

}  // namespace

struct OpenAlDevice::State {
    struct Voice {
        ALuint source = 0;
        ALuint filter = 0;
        // Owning the clip keeps its buffer from being deleted while the source is still attached
        // to it.
        ClipPtr clip;
        VoiceMix mix;
        bool loop = false;
    };
    struct Buffer {
        // Weak, so that the cache does not keep a clip alive after its last owner has gone.
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback device; Render does nothing while it is null.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::string name;
    Efx efx;
    std::vector<Voice> voices;
    std::unordered_map<uint64_t, Buffer> buffers;

    /// OpenAL calls go to the current context; several devices may be open at once.
    void Select() const {
        if (CurrentContext() == context) return;
        alcMakeContextCurrent(context);
        CurrentContext() = context;
    }

    bool Begin(const ALCint* attributes, int voiceCount) {
        context = alcCreateContext(device, attributes);
        if (!context) return false;
        // Needed before anything else here, because looking up the filter functions and creating
        // sources both work on the current context.
        Select();
        efx = LoadEfx(device);
        if (!efx.Present())
            Log::Warning("audio: the device {} has no filter extension; muffled sounds play unfiltered", name);
        for (int i = 0; i < voiceCount; ++i) {
            Voice voice;
            // Clears any earlier error, so that the check below speaks only for alGenSources.
            alGetError();
            alGenSources(1, &voice.source);
            // Running out of sources is not a failure: if 32 are asked for and 20 can be made, the
            // device has 20 voices. Begin fails only without a context or without a single voice.
            if (alGetError() != AL_NO_ERROR) break;
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
            // Distance is already part of the gain that arrives in SetMix, so OpenAL must not
            // attenuate again; the position only gives a direction relative to the listener.
            alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0);
            alSource3f(voice.source, AL_POSITION, 0, 0, -1);
            if (efx.Present()) {
                efx.genFilters(1, &voice.filter);
                efx.filteri(voice.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
            }
            voices.push_back(voice);
        }
        return !voices.empty();
    }

    ALuint BufferOf(const ClipPtr& clip) {
        // A new clip gets an entry whose buffer is 0, a name OpenAL does not hand out, so 0 means
        // not uploaded yet.
        Buffer& entry = buffers[clip->Id()];
        if (entry.buffer != 0) return entry.buffer;
        entry.clip = clip;
        alGenBuffers(1, &entry.buffer);
        const auto samples = clip->Samples();
        // OpenAL places only mono buffers in space; stereo ones keep their own left and right.
        alBufferData(entry.buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
        return entry.buffer;
    }

    ~State() {
        if (context) {
            Select();
            // Sources go before buffers, since a buffer still attached to a source cannot be
            // deleted; the context follows, and the device is closed last. State also cleans up
            // after a failed open, so each step allows for what was never created.
            for (Voice& voice : voices) {
                alDeleteSources(1, &voice.source);
                if (voice.filter) efx.deleteFilters(1, &voice.filter);
            }
            for (auto& [id, entry] : buffers) alDeleteBuffers(1, &entry.buffer);
            alcMakeContextCurrent(nullptr);
            // A later context could be created at the same address and would then be mistaken for
            // the current one.
            CurrentContext() = nullptr;
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

OpenAlDevice::OpenAlDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}
// Defined here because destroying the unique_ptr needs the complete State type.
OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault(int voices) {
    auto state = std::make_unique<State>();
    {
        // The redirection affects the whole process, so it lasts only for the one call that opens
        // the device.
        const QuietStandardError quiet;
        state->device = alcOpenDevice(nullptr);
    }
    if (!state->device) return nullptr;
    const char* name = alcGetString(state->device, ALC_DEVICE_SPECIFIER);
    state->name = name ? name : "default";
    // Any voice may be given a mono or a stereo clip, so the full count is requested for both
    // kinds.
    const ALCint attributes[] = {ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices, 0};
    if (!state->Begin(attributes, voices)) return nullptr;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(state)));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int sampleRate, int voices) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto state = std::make_unique<State>();
    state->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    state->device = open ? open(nullptr) : nullptr;
    if (!state->device || !state->render) return nullptr;
    state->name = "loopback";
    // Stereo floats are what Render counts on. Head-related filtering and the limiter are off, so
    // neither alters the rendered samples.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 voices,
                                 ALC_STEREO_SOURCES,
                                 voices,
                                 0};
    if (!state->Begin(attributes, voices)) return nullptr;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(state)));
}

std::string_view OpenAlDevice::Name() const { return _state->name; }
int OpenAlDevice::VoiceCount() const { return static_cast<int>(_state->voices.size()); }

void OpenAlDevice::Start(int index, const ClipPtr& clip, float offset, bool loop) {
    _state->Select();
    State::Voice& voice = _state->voices[static_cast<size_t>(index)];
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(_state->BufferOf(clip)));
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // An offset at or past the end would be rejected, so a 2 second clip asked to start at 2
    // starts at 0.
    alSourcef(voice.source, AL_SEC_OFFSET, offset < clip->Length() ? offset : 0);
    alSourcePlay(voice.source);
    voice.clip = clip;
    voice.loop = loop;
}

void OpenAlDevice::Stop(int index) {
    _state->Select();
    State::Voice& voice = _state->voices[static_cast<size_t>(index)];
    alSourceStop(voice.source);
    // Detaches the buffer, so that Advance can delete it once the clip has gone.
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip.reset();
}

void OpenAlDevice::SetPaused(int index, bool paused) {
    _state->Select();
    const ALuint source = _state->voices[static_cast<size_t>(index)].source;
    ALint playState = 0;
    // The state is checked because alSourcePlay restarts a source that is already playing and
    // would revive one that has stopped; only a paused one resumes from its place.
    alGetSourcei(source, AL_SOURCE_STATE, &playState);
    if (paused && playState == AL_PLAYING) alSourcePause(source);
    if (!paused && playState == AL_PAUSED) alSourcePlay(source);
}

void OpenAlDevice::SetMix(int index, const VoiceMix& mix) {
    State::Voice& voice = _state->voices[static_cast<size_t>(index)];
    // The source keeps its gain, pitch and position through Stop and Start, so the remembered mix
    // still describes it when the voice is reused.
    if (voice.mix == mix) return;
    _state->Select();
    // Listener space is left-handed with +z ahead; OpenAL looks down its -z.
    alSourcef(voice.source, AL_GAIN, mix.gain);
    // OpenAL expects a pitch above zero, so 0 or less becomes 0.01, which is almost standing
    // still.
    alSourcef(voice.source, AL_PITCH, std::max(mix.pitch, 0.01f));
    alSource3f(voice.source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    if (voice.filter && mix.gainHf != voice.mix.gainHf) {
        _state->efx.filterf(voice.filter, AL_LOWPASS_GAIN, 1);
        _state->efx.filterf(voice.filter, AL_LOWPASS_GAINHF, std::clamp(mix.gainHf, 0.0f, 1.0f));
        // Attaching copies the filter's settings into the source, so it has to be attached again
        // after each change.
        alSourcei(voice.source, AL_DIRECT_FILTER, static_cast<ALint>(voice.filter));
    }
    voice.mix = mix;
}

float OpenAlDevice::Offset(int index) const {
    _state->Select();
    float offset = 0;
    alGetSourcef(_state->voices[static_cast<size_t>(index)].source, AL_SEC_OFFSET, &offset);
    return offset;
}

bool OpenAlDevice::Finished(int index) const {
    const State::Voice& voice = _state->voices[static_cast<size_t>(index)];
    // A loop does not end by itself, and a voice without a clip has nothing to finish. A paused
    // voice is not finished either, as only the stopped state counts.
    if (!voice.clip || voice.loop) return false;
    _state->Select();
    ALint playState = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &playState);
    return playState == AL_STOPPED;
}

// The frame time is unused, since OpenAL keeps its own time; only buffers of expired clips are
// dropped here.
void OpenAlDevice::Advance(float) {
    _state->Select();
    std::erase_if(_state->buffers, [](auto& item) {
        if (!item.second.clip.expired()) return false;
        alDeleteBuffers(1, &item.second.buffer);
        return true;
    });
}

void OpenAlDevice::Render(std::span<float> interleaved) {
    if (!_state->render) return;
    _state->Select();
    // The size counts single floats while OpenAL wants stereo frames: 960 floats are 480 frames.
    _state->render(_state->device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}
