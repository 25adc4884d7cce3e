#pragma once
// The audio service: owns the back end and the timeline of every playing
// sound, and mixes once per frame in the Render phase (after LateUpdate, so
// the listener sees where the camera ended up).
//
// Choosing the back end (once, at start-up; nothing chosen means Null):
//   engine::AudioBackendSettings audio;
//   audio.backend = headless ? engine::AudioBackendKind::Null : engine::AudioBackendKind::Device;
//   engine::AudioSystem::Start(audio);   // a device that will not open falls back to Null
//   ...
//   engine::AudioSystem::Shutdown();     // before SDL_Quit
//
// Sound time advances by the frame's real (unscaled) time and stops while the
// application is paused (Runtime::Pause), so IsPlaying and time are the same
// with or without a device, and runs are deterministic for the same frames.
#include "engine/audio/AudioBackendSettings.h"
#include "engine/audio/IAudioBackend.h"

#include <memory>

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

class AudioSystem {
public:
    /// Opens the back end the settings ask for. False when the device would
    /// not open; sound then goes to the null back end (and the error is logged).
    static bool Start(const AudioBackendSettings& settings);
    /// Installs an already built back end (opened here); the old one is closed.
    /// False when it fails to open, leaving the null back end in place.
    static bool SetBackend(std::unique_ptr<IAudioBackend> backend);
    static IAudioBackend& GetBackend();
    /// The back end as a given type (NullAudioBackend in tests), or nullptr.
    template <class T> static T* GetBackendAs() { return dynamic_cast<T*>(&GetBackend()); }
    /// Closes the device and returns to the null back end.
    static void Shutdown();

    /// Hands the current voices to the back end without advancing time
    /// (the Render phase does this every frame with the time step).
    static void Flush();
    static bool IsApplicationPaused();
    /// Voices playing or paused now (main clips and one-shots).
    static int GetVoiceCount();

    // Used by AudioSource and AudioListener; not for game code.
    static int StartVoice(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale,
                          double startTime);
    static void StopVoice(int voice);
    static void StopVoicesOf(const AudioSource& source);
    static void PauseVoicesOf(const AudioSource& source, bool paused);
    static bool HasVoice(int voice);
    static bool IsSourceSounding(const AudioSource& source);
    static double GetVoiceTime(int voice);
    static void SetVoiceTime(int voice, double seconds);
    static void RegisterSource(AudioSource& source);
    static void UnregisterSource(const AudioSource& source);
    static void RegisterListener(AudioListener& listener);
    static void UnregisterListener(const AudioListener& listener);
    static AudioListener* GetActiveListener();
    static float GetListenerVolume();
    static void SetListenerVolume(float volume);
};

} // namespace engine
