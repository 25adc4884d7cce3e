/*
 * Drives playback for one scene object through voices owned by AudioSystem. The main clip's voice
 * is remembered in _voice, so it can be restarted and sought on its own; one-shots are reached
 * only through calls that act on all voices of the source. _startTime carries a seek made while no
 * voice exists into the next Play. Disabling or destroying the source stops its voices before it
 * is unregistered.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(AudioSource)

bool AudioSource::CanPlay(const char* what, const AudioClip* clip) const {
    const std::string& name = GetSceneObject()->GetName();
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource.") + what + " on '" + name + "': the source is disabled");
        return false;
    }
    if (!clip) {
        Log::Warning(std::string("AudioSource.") + what + " on '" + name + "': no clip to play");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play", _clip.get())) return;
    // Must come before _voice is overwritten, or the old voice would play on with no handle to
    // restart or seek it.
    AudioSystem::StopVoice(_voice);
    if (_paused) AudioSystem::PauseVoicesOf(*this, false); // Play also frees held one-shots
    _paused = false;
    _voice = AudioSystem::StartVoice(*this, _clip, false, 1, _startTime);
    // A start time set in advance counts for one Play; the next begins at 0 again.
    _startTime = 0;
}

void AudioSource::Stop() {
    AudioSystem::StopVoicesOf(*this);
    _voice = 0;
    _paused = false;
    _startTime = 0;
}

void AudioSource::Pause() {
    // A silent source is not marked as paused, and a second Pause changes nothing because a paused
    // source no longer sounds.
    if (!AudioSystem::IsSourceSounding(*this)) return;
    AudioSystem::PauseVoicesOf(*this, true);
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    AudioSystem::PauseVoicesOf(*this, false);
    _paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot", clip.get())) return;
    // The voice number is not kept, so a single one-shot cannot be stopped alone; Stop and Pause
    // reach it with the rest.
    AudioSystem::StartVoice(*this, clip, true, volumeScale, 0);
}

bool AudioSource::IsPlaying() const { return AudioSystem::IsSourceSounding(*this); }

float AudioSource::GetTime() const {
    // Asks the audio system instead of testing for 0, as _voice may still hold the number of a
    // voice that has ended.
    if (AudioSystem::HasVoice(_voice)) return static_cast<float>(AudioSystem::GetVoiceTime(_voice));
    return static_cast<float>(_startTime);
}

void AudioSource::SetTime(float seconds) {
    double length = _clip ? _clip->GetLength() : 0.0;
    // For a clip of 0.5 s, -1 becomes 0, while 0.7 is clamped to 0.5 and then wraps to 0. Without
    // a clip the length is 0, so the result is 0 too.
    double t = std::clamp(static_cast<double>(seconds), 0.0, std::max(length, 0.0));
    if (t >= length) t = 0; // the end of the clip is its start again
    if (AudioSystem::HasVoice(_voice)) AudioSystem::SetVoiceTime(_voice, t);
    else _startTime = t;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == _clip) return;
    AudioSystem::StopVoice(_voice);
    _voice = 0;
    _startTime = 0;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.01f, 3.0f); }
void AudioSource::SetPanStereo(float pan) { _panStereo = std::clamp(pan, -1.0f, 1.0f); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetMinDistance(float metres) { _minDistance = std::max(metres, 0.001f); }
void AudioSource::SetMaxDistance(float metres) { _maxDistance = std::max(metres, 0.001f); }

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    if (!group) {
        _output = {};
        return;
    }
    _output.mixer = group->GetAudioMixer()->GetShared();
    _output.group = group->GetName();
    // Without a shared owner the stored route finds no group, so the source plays with no group
    // gain.
    if (!_output.mixer)
        Log::Warning("AudioSource on '" + GetSceneObject()->GetName() + "': mixer '" +
                     group->GetAudioMixer()->GetName() + "' is not shared (load it with AudioMixer::Load or Create)");
}

float AudioSource::GetMixGain() const {
    if (_mute) return 0;
    // Clamped again because a value read from data goes straight into _volume, past SetVolume.
    // Volume 0.8 with listener volume 0.5 gives 0.4 before the groups.
    float gain = std::clamp(_volume, 0.0f, 1.0f) * AudioSystem::GetListenerVolume();
    if (AudioMixerGroup* group = _output.Get()) gain *= group->GetEffectiveGain();
    return gain;
}

void AudioSource::OnEnable() {
    AudioSystem::RegisterSource(*this);
    // The clip is tested here so that a source without one stays quiet instead of logging Play's
    // warning.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::UnregisterSource(*this);
}

// Also here: a source destroyed before it was ever enabled gets no OnDisable.
void AudioSource::OnDestroy() {
    // After a normal OnDisable this repeats work already done, so UnregisterSource has to accept a
    // source that is not registered.
    Stop();
    AudioSystem::UnregisterSource(*this);
}

} // namespace engine
