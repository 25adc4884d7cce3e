#pragma once
// How a clip plays: volume 0..1, pitch (1 as recorded) and whether it loops.
#include "engine/core/TypeInfo.h"

namespace engine {
class AudioSource;
}

class PlaybackSettings {
public:
    PlaybackSettings() = default;
    PlaybackSettings(bool loop, float volume) : _volume(volume), _loop(loop) {}
    static PlaybackSettings Default() { return PlaybackSettings(false, 1.0f); }
    static PlaybackSettings DefaultLoop() { return PlaybackSettings(true, 1.0f); }

    float _volume = 1.0f;
    bool _loop = false;
    /// Playback speed and pitch (0.5 an octave down, 1 as recorded).
    float _pitch = 1.0f;

    /// Sets the source's volume, pitch and loop flag.
    void Apply(engine::AudioSource* source) const;
    void ApplySettings(engine::AudioSource* source) const { Apply(source); }
    static void Reflect(engine::Reflector<PlaybackSettings>& r);
};
