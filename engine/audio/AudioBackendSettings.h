#pragma once
// How the application wants its sound: which back end and, for the device,
// the SDL audio driver and buffer. Headless runs and tests use Null.
#include <string>

namespace engine {

enum class AudioBackendKind {
    Null,   // no device; what would play is tracked exactly (NullAudioBackend)
    Device, // SDL_mixer on the platform's audio device (SdlAudioBackend)
};

struct AudioBackendSettings {
    AudioBackendKind backend = AudioBackendKind::Device;
    /// SDL audio driver ("pulseaudio", "alsa", "dummy", "disk"); empty: the
    /// SDL_AUDIODRIVER environment variable, else SDL's own choice.
    std::string driver;
    /// Output rate in Hz; the device may pick another, clips are converted.
    int frequency = 44100;
    /// Device buffer in sample frames: 1024 is ~23 ms of latency at 44.1 kHz.
    int bufferFrames = 1024;
    /// Mixing channels opened at start; more are added when sounds overlap.
    int channels = 32;
    /// Gain on every voice before the mix, decibels (about -6): room for
    /// several hits at once before the limiter has to act.
    float headroomDecibels = -6;
    /// The master limiter's ceiling, dBFS (about -1), and how fast it lets go, seconds (about 0.08).
    float limiterCeilingDecibels = -1;
    float limiterReleaseSeconds = 0.08f;
};

} // namespace engine
