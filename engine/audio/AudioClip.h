#pragma once
// A sound held in memory as 16-bit PCM: an effect or a music track. Clips
// are shared and immutable once built; the clip library (AudioClipLibrary)
// loads them by name from data/Sounds/, and code may build one from samples.
//
// As a serialized field a clip is written as its name: "_clip": "hit_1".
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// Builds a clip from interleaved samples (`channels` of them per frame).
    /// `channels` is 1 or 2, `frequency` in Hz (8000..192000); bad values give nullptr.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> samples, int channels,
                                             int frequency);
    /// A clip of `frames` sample frames that holds no samples: for runs where
    /// nothing is heard (headless), which still need its length. Bad values give nullptr.
    static std::shared_ptr<AudioClip> CreateUnheard(std::string name, int64_t frames, int channels, int frequency);

    /// The clip name: the file name under Sounds/ without ".wav" ("hit_1", "Music/main_theme").
    const std::string& GetName() const { return _name; }
    /// Length in seconds (frames / frequency); a 22050 Hz clip of 11025 frames is 0.5.
    double GetLength() const { return _frequency > 0 ? static_cast<double>(GetFrames()) / _frequency : 0.0; }
    /// Sample frames (one sample per channel each).
    int64_t GetFrames() const { return _frames; }
    int GetChannels() const { return _channels; }
    /// Sample rate in Hz (22050 for the game's synthesised clips, 44100 or 48000 for recordings).
    int GetFrequency() const { return _frequency; }
    /// Interleaved 16-bit samples, channel after channel within a frame
    /// (none for an unheard clip).
    const std::vector<int16_t>& GetSamples() const { return _samples; }

private:
    AudioClip() = default;
    std::string _name;
    std::vector<int16_t> _samples;
    int64_t _frames = 0;
    int _channels = 0;
    int _frequency = 0;
};

/// A clip field reads a clip name and loads it through the clip library; an
/// unknown name is an error naming the file, the field and the clip.
template <> struct FieldCodec<std::shared_ptr<AudioClip>> {
    static bool Read(const nlohmann::json& value, std::shared_ptr<AudioClip>& out, ReadContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<AudioClip>& value, WriteContext& ctx);
};

} // namespace engine
