#pragma once
// The master bus's brick-wall limiter: interleaved 16-bit frames come out
// no louder than the ceiling. A frame that would pass it pulls the gain down
// at once (no sample ever crosses the ceiling); the gain then recovers
// towards 1 with the release time, so a burst of stacked hits ducks the mix
// briefly instead of clipping it.
//
//   PeakLimiter limiter(-1.0f, 0.08f, 44100, 2);   // ceiling -1 dBFS, 80 ms release
//   limiter.Process(samples, frames);              // on the audio thread
#include <cstddef>
#include <cstdint>

namespace engine {

class PeakLimiter {
public:
    /// Ceiling in dBFS (-1 is usual; at most 0), release in seconds (0.05..0.2).
    PeakLimiter(float ceilingDecibels, float releaseSeconds, int sampleRate, int channels);

    /// Limits `frames` frames of `Channels()` samples each, in place.
    void Process(int16_t* samples, size_t frames);

    /// The largest sample magnitude it lets through.
    int Ceiling() const { return _ceiling; }
    /// The gain now (1: not limiting).
    float Gain() const { return _gain; }
    int Channels() const { return _channels; }

private:
    int _ceiling;
    int _channels;
    float _releasePerFrame;
    float _gain = 1;
};

} // namespace engine
