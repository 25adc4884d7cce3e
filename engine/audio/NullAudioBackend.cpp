/*
 * Records each rendered voice list and, by comparing it with the previous one, notes which voices
 * are new.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

void NullAudioBackend::Render(const std::vector<AudioVoiceState>& voices) {
    ++_renders;
    for (const AudioVoiceState& v : voices) {
        // Ids are compared with the previous frame, so _voices may be replaced only after this
        // loop.
        bool known = std::any_of(_voices.begin(), _voices.end(), [&](const AudioVoiceState& o) { return o.id == v.id; });
        if (!known) _started.push_back(v);
    }
    // Drop the older half now and then: at most twice the kept count, amortised.
    if (_started.size() >= 2 * kStartedKept) _started.erase(_started.begin(), _started.end() - kStartedKept);
    _voices = voices;
}

const AudioVoiceState* NullAudioBackend::FindVoice(std::string_view clipName) const {
    for (const AudioVoiceState& v : _voices)
        if (v.clip && v.clip->GetName() == clipName) return &v;
    return nullptr;
}

int NullAudioBackend::CountVoices(std::string_view clipName) const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [&](const AudioVoiceState& v) {
        return v.clip && v.clip->GetName() == clipName;
    }));
}

} // namespace engine
