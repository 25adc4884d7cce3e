#pragma once
// How a clip plays: volume 0..1 and whether it loops.
#include "engine/core/TypeInfo.h"

class PlaybackSettings {
public:
    PlaybackSettings() = default;
    PlaybackSettings(bool loop, float volume) : _volume(volume), _loop(loop) {}
    static PlaybackSettings Default() { return PlaybackSettings(false, 1.0f); }
    static PlaybackSettings DefaultLoop() { return PlaybackSettings(true, 1.0f); }

    float _volume = 1.0f;
    bool _loop = false;

    static void Reflect(engine::Reflector<PlaybackSettings>& r);
};
