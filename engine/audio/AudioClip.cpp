/*
 * Builds clips and converts clip fields to and from JSON. Both factories refuse a bad format
 * before anything is allocated, so a clip that exists has one or two channels and a positive
 * frequency. The codec stores only the name: Read passes it to AudioClipLibrary, which may return
 * a clip already in use elsewhere.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples, int channels,
                                             int frequency) {
    if (channels < 1 || channels > 2 || frequency < 8000 || frequency > 192000) return nullptr;
    // Refuses a cut-off last frame: 5 samples in 2 channels leave a remainder of 1. The check
    // above has already ruled out a division by zero.
    if (samples.size() % static_cast<size_t>(channels) != 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    // Counted before the move below empties `samples`; 22050 stereo samples make 11025 frames.
    clip->_frames = static_cast<int64_t>(samples.size()) / channels;
    clip->_samples = std::move(samples);
    clip->_channels = channels;
    clip->_frequency = frequency;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateUnheard(std::string name, int64_t frames, int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency < 8000 || frequency > 192000 || frames < 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_frames = frames;
    clip->_channels = channels;
    clip->_frequency = frequency;
    return clip;
}

bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& value, std::shared_ptr<AudioClip>& out,
                                                  ReadContext& ctx) {
    // Cleared first, so null, an empty name and each error leave the field unset instead of
    // keeping an old clip.
    out.reset();
    if (value.is_null()) return true;
    if (!value.is_string()) {
        ctx.Error("expected a clip name (a file under Sounds/ without .wav) or null");
        return false;
    }
    std::string name = value.get<std::string>();
    if (name.empty()) return true; // an unset clip, as the designer left it
    std::string error;
    out = AudioClipLibrary::Load(name, error);
    if (!out) {
        ctx.Error(error);
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& value, WriteContext&) {
    if (!value) return nullptr;
    return value->GetName();
}

} // namespace engine
