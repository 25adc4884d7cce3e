#pragma once
// What one playing sound sounds like this frame, as the audio system hands
// it to a back end: the clip, where playback is in it and the final gain and
// pan after the source, its mixer groups, the listener and distance.
#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

struct AudioVoiceState {
    /// Never reused within a run, so a back end can key its channels by it.
    int id = 0;
    std::shared_ptr<const AudioClip> clip;
    /// Linear gain, 0 = silent, 1 = the clip as recorded; mixer boosts can exceed 1.
    float gain = 1;
    /// -1 full left, 0 centre, +1 full right.
    float pan = 0;
    /// Playback speed, 1 = as recorded (0.5 an octave down, 2 an octave up).
    float pitch = 1;
    bool loop = false;
    /// Paused by its source or by the application pause; the position holds.
    bool paused = false;
    /// Seconds into the clip, advanced by real frame time × pitch.
    double time = 0;
    /// Bumped when the position jumps (seek, restart): the back end re-syncs.
    int seek = 0;
};

} // namespace engine
