#pragma once
// Where the mixed sound goes. The audio system owns every voice's timeline
// (so game logic sees the same IsPlaying and time with or without a device)
// and once per frame tells the back end what should be heard now.
#include "engine/audio/AudioVoiceState.h"

#include <vector>

namespace engine {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    /// "null", "sdl".
    virtual const char* GetName() const = 0;
    /// Prepares the device; false (after logging why) when it cannot be used.
    virtual bool Open() { return true; }
    virtual void Close() {}
    /// The complete set of voices that should sound now: voices missing from
    /// the list stop, new ones start at their `time`.
    virtual void Render(const std::vector<AudioVoiceState>& voices) = 0;
    /// Application pause: everything holds until resumed (voices keep their own paused flags).
    virtual void SetPaused(bool paused) = 0;
};

} // namespace engine
