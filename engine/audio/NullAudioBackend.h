#pragma once
// A back end without a device: it mixes nothing but keeps exactly what would
// be heard, for tests and headless runs.
#include "engine/audio/IAudioBackend.h"

#include <string_view>
#include <vector>

namespace engine {

class NullAudioBackend final : public IAudioBackend {
public:
    const char* GetName() const override { return "null"; }
    void Render(const std::vector<AudioVoiceState>& voices) override;
    void SetPaused(bool paused) override { _paused = paused; }

    /// The voices of the last frame.
    const std::vector<AudioVoiceState>& GetVoices() const { return _voices; }
    /// The first voice playing the clip of that name, or nullptr.
    const AudioVoiceState* FindVoice(std::string_view clipName) const;
    /// Voices playing the clip, paused ones included.
    int CountVoices(std::string_view clipName) const;
    /// Voices as they were when first rendered, oldest first (sounds that
    /// started): the latest kStartedKept at least, so a headless run of
    /// thousands of levels does not keep every sound it ever played.
    const std::vector<AudioVoiceState>& GetStarted() const { return _started; }
    static constexpr size_t kStartedKept = 256;
    bool IsPaused() const { return _paused; }
    int GetRenderCount() const { return _renders; }
    void ClearHistory() { _started.clear(); }

private:
    std::vector<AudioVoiceState> _voices;
    std::vector<AudioVoiceState> _started;
    bool _paused = false;
    int _renders = 0;
};

} // namespace engine
