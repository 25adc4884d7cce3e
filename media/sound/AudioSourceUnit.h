#pragma once
// One audio source of a pool: free, playing, stopping (a short fade) or paused.
#include "media/sound/PlaybackSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

class AudioSourceUnit : public engine::Component {
    ENGINE_TYPE(AudioSourceUnit, engine::Component)
public:
    void Awake() override;

    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }
    bool IsFree() const { return !IsPlaying() && !IsStopping() && !_isPaused; }
    bool IsStopping() const { return _stopping; }
    bool IsPaused() const { return _isPaused; }
    std::string Name() const;
    engine::AudioSource* AudioSource() const { return audioSource; }

    void Play(const std::shared_ptr<engine::AudioClip>& clip, const PlaybackSettings& settings = PlaybackSettings::Default());
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);
    /// With `isSafe` the volume falls to 0 over five frames before stopping; a stop in progress is left alone.
    void Stop(bool isSafe);
    void Pause();
    void Resume();
    /// Runs once when the current (or next) stop completes; replaces any pending action.
    void SetOnStopped(std::function<void()> action) { _onStopped = std::move(action); }

    engine::AudioSource* audioSource = nullptr;
    static void Reflect(engine::Reflector<AudioSourceUnit>& r);

private:
    void FinishStop(float referenceVolume);
    engine::RoutineHandle _routine;
    std::function<void()> _onStopped;
    bool _isPaused = false;
    bool _stopping = false;
};
