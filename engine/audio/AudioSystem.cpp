/*
 * Keeps one process-wide list of playing voices and turns it into final gains, pans and positions
 * for the installed back end. Sources and listeners are held as raw pointers, so they must be
 * unregistered before they are destroyed. Registering either, or starting a voice, hooks MixFrame
 * into the current runtime; each Render phase it advances the voices, drops the ended ones and
 * passes Snapshot on. Starting, stopping or seeking a voice only edits the list, so the back end
 * learns of it at the next MixFrame or Flush.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

struct Voice {
    int id = 0;
    // Key into State::sources instead of a pointer, so a voice whose source was unregistered finds
    // nothing rather than a dangling object.
    int sourceId = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    bool oneShot = false;
    bool paused = false;
    bool fresh = true; // started this frame: it is first heard at time 0
    double time = 0;
    int seek = 0;
};

struct State {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<Voice> voices;
    std::unordered_map<int, AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    int lastVoiceId = 0;
    bool installed = false; // hooks are in the current runtime
    bool applicationPaused = false;
    bool warnedNoListener = false;
    float listenerVolume = 1;

    State() {
        // Capturing this relies on the State being the static inside S(), which never moves.
        Runtime::AddResetListener([this] { Reset(); });
    }
    ~State() {
        if (backend) backend->Close();
    }
    // Forgets what belonged to the old runtime but keeps the back end and lastVoiceId, so voice
    // ids stay unique across resets. Clearing installed lets the next registration hook into the
    // new runtime.
    void Reset() {
        voices.clear();
        sources.clear();
        listeners.clear();
        installed = false;
        warnedNoListener = false;
        listenerVolume = 1;
        if (applicationPaused) backend->SetPaused(false);
        applicationPaused = false;
        backend->Render({});
    }
};

State& S() {
    static State state;
    return state;
}

void MixFrame(double realDelta);

// Without a runtime this returns with installed still false, so a later registration tries again.
void EnsureInstalled() {
    State& s = S();
    if (s.installed || !Runtime::Exists()) return;
    Runtime& runtime = Runtime::Current();
    runtime.AddHook(Phase::Render, [] { MixFrame(Runtime::Current().Time().unscaledDeltaTime); }, 1000);
    runtime.AddApplicationListener([](const char* event, bool value) {
        if (std::strcmp(event, "pause") != 0) return;
        State& st = S();
        if (st.applicationPaused == value) return;
        // Must be set before Flush, because Describe reads this flag to mark the voices as paused.
        st.applicationPaused = value;
        st.backend->SetPaused(value);
        // A paused application may not tick again for a while: say it now.
        AudioSystem::Flush();
    });
    s.installed = true;
    // The listener added above has not seen a pause that began earlier, so that state is picked up
    // here.
    if (runtime.IsPaused() && !s.applicationPaused) {
        s.applicationPaused = true;
        s.backend->SetPaused(true);
    }
}

// Ids start at 1, which leaves 0 free to mean no voice. The result points into the voices vector
// and is invalid once a voice is added or removed.
Voice* Find(int id) {
    if (id == 0) return nullptr;
    for (Voice& v : S().voices)
        if (v.id == id) return &v;
    return nullptr;
}

AudioSource* SourceOf(const Voice& v) {
    auto it = S().sources.find(v.sourceId);
    return it == S().sources.end() ? nullptr : it->second;
}

// The lower bound keeps time moving forward: a source with pitch 0 or -1 advances at 0.01, so its
// voice still reaches its end.
float Pitch(const AudioSource& source) { return std::clamp(source.GetPitch(), 0.01f, 3.0f); }

// Distance gain and pan of a fully spatial sound.
void Spatial(const AudioSource& source, float& gain, float& pan) {
    gain = 1;
    pan = 0;
    AudioListener* listener = AudioSystem::GetActiveListener();
    if (!listener) {
        if (!S().warnedNoListener) {
            S().warnedNoListener = true;
            Log::Warning("A spatial sound plays on '" + source.GetSceneObject()->GetName() +
                         "' but no AudioListener is enabled; it is heard unpositioned");
        }
        return;
    }
    glm::vec3 offset = source.GetTransform()->GetPosition() - listener->GetTransform()->GetPosition();
    float distance = glm::length(offset);
    // Keeping the minimum above zero and the maximum no smaller than the minimum gives clamp a
    // valid range and the divisions below a non-zero divisor.
    float minDistance = std::max(source.GetMinDistance(), 0.001f);
    float maxDistance = std::max(source.GetMaxDistance(), minDistance);
    float d = std::clamp(distance, minDistance, maxDistance);
    // With a range of 1 to 11 and a distance of 6, linear gives 1 - 5/10 = 0.5. The other branch
    // gives 1/6, and beyond the maximum distance it stays at 1/11 instead of fading out.
    if (source.GetRolloffMode() == AudioRolloffMode::Linear)
        gain = maxDistance > minDistance ? 1.0f - (d - minDistance) / (maxDistance - minDistance) : 1.0f;
    else
        gain = minDistance / d;
    // The cosine between the direction to the sound and the listener's right: 0 straight ahead, 1
    // fully to the right. A sound on top of the listener has no direction and stays centred.
    if (distance > 1e-4f) pan = std::clamp(glm::dot(offset / distance, listener->GetTransform()->Right()), -1.0f, 1.0f);
}

AudioVoiceState Describe(const Voice& v, const AudioSource& source) {
    AudioVoiceState out;
    out.id = v.id;
    out.clip = v.clip;
    out.pitch = Pitch(source);
    out.loop = !v.oneShot && source.IsLoop();
    out.paused = v.paused || S().applicationPaused;
    out.time = v.time;
    out.seek = v.seek;
    float blend = std::clamp(source.GetSpatialBlend(), 0.0f, 1.0f);
    float distanceGain = 1, spatialPan = 0;
    if (blend > 0) Spatial(source, distanceGain, spatialPan);
    // The blend fades between no distance effect and the full one: a distance gain of 0.25 at
    // blend 0.5 gives a factor of 1 - 0.75 * 0.5 = 0.625.
    out.gain = source.GetMixGain() * v.volumeScale * (1.0f + (distanceGain - 1.0f) * blend);
    float pan = std::clamp(source.GetPanStereo(), -1.0f, 1.0f);
    out.pan = pan + (spatialPan - pan) * blend;
    return out;
}

std::vector<AudioVoiceState> Snapshot() {
    std::vector<AudioVoiceState> states;
    states.reserve(S().voices.size());
    for (const Voice& v : S().voices)
        if (const AudioSource* source = SourceOf(v)) states.push_back(Describe(v, *source));
    return states;
}

void MixFrame(double realDelta) {
    State& s = S();
    // A negative delta counts as zero, so voices never run backwards.
    double step = s.applicationPaused ? 0.0 : std::max(realDelta, 0.0);
    // Advances the voice as well as judging it. That works inside remove_if because it applies the
    // predicate exactly once per element.
    auto ended = [&](Voice& v) {
        AudioSource* source = SourceOf(v);
        if (!source || !v.clip) return true;
        double length = v.clip->GetLength();
        if (length <= 0) return true;
        if (!v.paused && step > 0) {
            // The first step only clears the flag, so the voice is rendered at its start time
            // before it moves. After that, a 0.02 s step at pitch 2 adds 0.04 s.
            if (v.fresh) v.fresh = false;
            else v.time += step * Pitch(*source);
        }
        if (v.time < length) return false;
        if (v.oneShot || !source->IsLoop()) return true;
        // Keeps the overshoot, so a 2 s loop at 2.03 s continues at 0.03 s. The seek count is left
        // alone, since a bump would make the back end restart the sound.
        v.time = std::fmod(v.time, length);
        return false;
    };
    s.voices.erase(std::remove_if(s.voices.begin(), s.voices.end(), ended), s.voices.end());
    s.backend->Render(Snapshot());
}

} // namespace

bool AudioSystem::Start(const AudioBackendSettings& settings) {
    if (settings.backend == AudioBackendKind::Null) return SetBackend(std::make_unique<NullAudioBackend>());
    return SetBackend(std::make_unique<SdlAudioBackend>(settings));
}

// A null back end also returns false, but without the warning. Voices survive the swap, and Flush
// hands them to the new back end at the time they have reached.
bool AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    State& s = S();
    s.backend->Render({});
    s.backend->Close();
    bool opened = backend && backend->Open();
    if (!opened) {
        if (backend) Log::Warning(std::string("Audio: the ") + backend->GetName() + " back end did not open; sound is off");
        backend = std::make_unique<NullAudioBackend>();
    }
    s.backend = std::move(backend);
    // The new back end has not heard of a pause already in force, so it is told before it receives
    // voices.
    if (s.applicationPaused) s.backend->SetPaused(true);
    Flush();
    return opened;
}

IAudioBackend& AudioSystem::GetBackend() { return *S().backend; }

void AudioSystem::Shutdown() { SetBackend(std::make_unique<NullAudioBackend>()); }

void AudioSystem::Flush() { S().backend->Render(Snapshot()); }

bool AudioSystem::IsApplicationPaused() { return S().applicationPaused; }

int AudioSystem::GetVoiceCount() { return static_cast<int>(S().voices.size()); }

// Registers the source first, because a voice whose source is not in the map is dropped by
// MixFrame. The returned id stays valid to pass around after the voice ends; lookups then find
// nothing.
int AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale,
                            double startTime) {
    EnsureInstalled();
    RegisterSource(source);
    Voice v;
    v.id = ++S().lastVoiceId;
    v.sourceId = source.GetInstanceID();
    v.clip = std::move(clip);
    v.oneShot = oneShot;
    v.volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    v.time = startTime;
    S().voices.push_back(std::move(v));
    return S().lastVoiceId;
}

void AudioSystem::StopVoice(int voice) {
    auto& voices = S().voices;
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.id == voice; }),
                 voices.end());
}

void AudioSystem::StopVoicesOf(const AudioSource& source) {
    int id = source.GetInstanceID();
    auto& voices = S().voices;
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.sourceId == id; }),
                 voices.end());
}

// Affects the voices that exist now; one started afterwards begins unpaused.
void AudioSystem::PauseVoicesOf(const AudioSource& source, bool paused) {
    for (Voice& v : S().voices)
        if (v.sourceId == source.GetInstanceID()) v.paused = paused;
}

bool AudioSystem::HasVoice(int voice) { return Find(voice) != nullptr; }

// Looks at the voices' own paused flags only, so a source still counts as sounding during an
// application pause.
bool AudioSystem::IsSourceSounding(const AudioSource& source) {
    for (const Voice& v : S().voices)
        if (v.sourceId == source.GetInstanceID() && !v.paused) return true;
    return false;
}

double AudioSystem::GetVoiceTime(int voice) {
    const Voice* v = Find(voice);
    return v ? v->time : 0.0;
}

// The time is stored unchecked. If it lies past the end, the next MixFrame ends the voice or wraps
// it when looping.
void AudioSystem::SetVoiceTime(int voice, double seconds) {
    if (Voice* v = Find(voice)) {
        v->time = seconds;
        ++v->seek;
    }
}

void AudioSystem::RegisterSource(AudioSource& source) {
    EnsureInstalled();
    S().sources[source.GetInstanceID()] = &source;
}

// Voices go first, then the pointer, so nothing refers to the source afterwards.
void AudioSystem::UnregisterSource(const AudioSource& source) {
    StopVoicesOf(source);
    S().sources.erase(source.GetInstanceID());
}

void AudioSystem::RegisterListener(AudioListener& listener) {
    EnsureInstalled();
    auto& listeners = S().listeners;
    if (std::find(listeners.begin(), listeners.end(), &listener) != listeners.end()) return;
    listeners.push_back(&listener);
    if (listeners.size() > 1) {
        std::string names;
        for (AudioListener* l : listeners) names += (names.empty() ? "'" : ", '") + l->GetSceneObject()->GetName() + "'";
        Log::Warning(std::to_string(listeners.size()) + " audio listeners are enabled (" + names + "); only '" +
                     listeners.front()->GetSceneObject()->GetName() + "' is heard");
    }
}

// Order is registration order, so removing the front listener makes the next oldest one active.
void AudioSystem::UnregisterListener(const AudioListener& listener) {
    auto& listeners = S().listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener), listeners.end());
}

AudioListener* AudioSystem::GetActiveListener() {
    auto& listeners = S().listeners;
    return listeners.empty() ? nullptr : listeners.front();
}

float AudioSystem::GetListenerVolume() { return S().listenerVolume; }

void AudioSystem::SetListenerVolume(float volume) { S().listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

} // namespace engine
