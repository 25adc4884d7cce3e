/*
 * Scales 16-bit audio frame by frame with one gain shared by all channels, so limiting does not
 * shift the stereo balance. The gain carries over between Process calls, which lets a release span
 * several buffers.
 */
#include "engine/audio/PeakLimiter.h"

#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

// The ceiling becomes a sample value, rounded down: -1 dB gives 32767 * 0.8913, or 29203. It is at
// least 1.
PeakLimiter::PeakLimiter(float ceilingDecibels, float releaseSeconds, int sampleRate, int channels)
    : _ceiling(std::clamp(static_cast<int>(std::floor(32767.0f * Decibels::ToLinear(std::min(ceilingDecibels, 0.0f)))), 1,
                          32767)),
      _channels(std::max(channels, 1)) {
    // The share of the way back to full gain covered per frame: about 63% over the release time.
    float frames = std::max(releaseSeconds, 1e-4f) * static_cast<float>(std::max(sampleRate, 1));
    _releasePerFrame = 1.0f - std::exp(-1.0f / frames);
}

void PeakLimiter::Process(int16_t* samples, size_t frames) {
    const float ceiling = static_cast<float>(_ceiling);
    for (size_t f = 0; f < frames; ++f) {
        int16_t* frame = samples + f * static_cast<size_t>(_channels);
        int peak = 0;
        for (int c = 0; c < _channels; ++c) peak = std::max(peak, std::abs(static_cast<int>(frame[c])));
        _gain += (1.0f - _gain) * _releasePerFrame;
        // Checked after the recovery step, so the gain used always fits this frame: a peak of
        // 32000 against 16000 gives 0.5.
        if (static_cast<float>(peak) * _gain > ceiling) _gain = ceiling / static_cast<float>(peak);
        for (int c = 0; c < _channels; ++c) {
            int v = static_cast<int>(std::lround(static_cast<float>(frame[c]) * _gain));
            frame[c] = static_cast<int16_t>(std::clamp(v, -_ceiling, _ceiling));
        }
    }
}

} // namespace engine
