#pragma once
// Plays clips from a point in the scene: one main clip (Play, Stop, Pause,
// loop, seek) and any number of fire-and-forget one-shots on top of it.
// Playback time runs on real frame time (slow motion does not slow sound;
// lower the pitch for that) and holds while the application is paused.
//
// Loudness: volume × the linear gains of its output group and every group
// above it × AudioListener volume × (for spatial sources) distance rolloff.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroupRef.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>

namespace engine {

class AudioSource : public Component {
    ENGINE_TYPE(AudioSource, Component)
public:
    // ---- playback
    /// Starts the clip from the beginning (or from a time set while stopped);
    /// a playing clip restarts. One-shots keep playing.
    void Play();
    /// Stops the clip and every one-shot; the time returns to 0.
    void Stop();
    /// Holds the clip and the one-shots where they are; IsPlaying() turns false.
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever plays, at volume × `volumeScale` (0..1).
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    /// True while the clip or a one-shot sounds (not while paused by Pause).
    bool IsPlaying() const;
    /// Paused by Pause() and not yet resumed, stopped or restarted.
    bool IsPaused() const { return _paused; }
    /// Seconds into the clip; 0 when stopped.
    float GetTime() const;
    /// Seeks the playing clip, or sets where the next Play starts. Clamped to the clip.
    void SetTime(float seconds);

    // ---- settings
    const std::shared_ptr<AudioClip>& GetClip() const { return _clip; }
    /// A different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// 0..1.
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    /// Playback speed, 0.01..3 (1 = as recorded, 0.5 an octave down).
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Plays the clip each time the component is enabled (on creation too).
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    /// Silences the source; playback time goes on.
    bool IsMute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    /// -1 left .. +1 right, for the 2D part of the sound.
    float GetPanStereo() const { return _panStereo; }
    void SetPanStereo(float pan);
    /// 0 = plain 2D sound, 1 = fully positioned at this object relative to the listener.
    float GetSpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    /// Metres: full volume within minDistance (1), no further fall beyond maxDistance (500).
    float GetMinDistance() const { return _minDistance; }
    void SetMinDistance(float metres);
    float GetMaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float metres);
    AudioRolloffMode GetRolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }

    /// The mixer group this source plays into; nullptr: straight to the output.
    AudioMixerGroup* GetOutputAudioMixerGroup() const { return _output.Get(); }
    /// Routes to `group` and keeps its mixer alive; nullptr unroutes.
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    /// Gain the mix applies now, before distance: volume × mute × group chain × listener volume.
    float GetMixGain() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Reflector<AudioSource>& r) {
        r.Field("_clip", &AudioSource::_clip)
            .Field("_output", &AudioSource::_output)
            .Field("_volume", &AudioSource::_volume)
            .Field("_pitch", &AudioSource::_pitch)
            .Field("_loop", &AudioSource::_loop)
            .Field("_playOnAwake", &AudioSource::_playOnAwake)
            .Field("_mute", &AudioSource::_mute)
            .Field("_panStereo", &AudioSource::_panStereo)
            .Field("_spatialBlend", &AudioSource::_spatialBlend)
            .Field("_minDistance", &AudioSource::_minDistance)
            .Field("_maxDistance", &AudioSource::_maxDistance)
            .Field("_rolloffMode", &AudioSource::_rolloffMode);
    }

private:
    bool CanPlay(const char* what, const AudioClip* clip) const;

    std::shared_ptr<AudioClip> _clip;
    AudioMixerGroupRef _output;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _mute = false;
    float _panStereo = 0;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;

    int _voice = 0;         // the main clip's voice in the audio system; 0 when none
    bool _paused = false;
    double _startTime = 0;  // where the next Play starts (SetTime while stopped)
};

} // namespace engine
