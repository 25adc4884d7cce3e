#pragma once
// Sound on the platform's audio device through SDL_mixer. Each voice gets
// its own mixing channel; clips are converted to the device format once per
// pitch and cached. The device plays on SDL's audio thread; everything here
// runs on the main thread.
//
// Every voice is mixed with the settings' headroom and the mix goes through
// a peak limiter (PeakLimiter) before the device, so stacked sounds never clip.
//
// In CI set SDL_AUDIODRIVER=dummy (or "disk", which writes the mix to the file
// named by SDL_DISKAUDIOFILE), or pass the driver in the settings.
#include "engine/audio/AudioBackendSettings.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/PeakLimiter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public IAudioBackend {
public:
    explicit SdlAudioBackend(AudioBackendSettings settings = {});
    ~SdlAudioBackend() override;

    const char* GetName() const override { return "sdl"; }
    bool Open() override;
    void Close() override;
    void Render(const std::vector<AudioVoiceState>& voices) override;
    void SetPaused(bool paused) override;

    bool IsOpen() const { return _open; }
    /// What the device agreed to: rate in Hz and output channels.
    int GetDeviceFrequency() const { return _frequency; }
    int GetDeviceChannels() const { return _deviceChannels; }
    /// The SDL audio driver in use ("pulseaudio", "dummy", ...).
    const std::string& GetDriver() const { return _driver; }
    /// Mixing channels that are sounding now, as SDL_mixer reports them
    /// (a clip's last few milliseconds may still sound after its voice ended).
    int GetSoundingChannelCount() const;
    /// Bytes of device-format audio held for clips (one entry per clip and pitch).
    size_t GetCachedBytes() const;

private:
    struct Converted;
    struct Channel;
    const Converted* Convert(const AudioVoiceState& voice);
    void Start(Channel& channel, const AudioVoiceState& voice);
    void Apply(Channel& channel, const AudioVoiceState& voice);
    void Release(Channel& channel);
    int TakeChannel();
    int Volume(const AudioVoiceState& voice) const;
    /// SDL_mixer's post-mix hook (the audio thread): the master limiter.
    static void PostMix(void* backend, uint8_t* stream, int length);

    AudioBackendSettings _settings;
    float _headroom = 1;
    std::unique_ptr<PeakLimiter> _limiter; // read on the audio thread only while open
    bool _open = false;
    bool _paused = false;
    int _frequency = 0;
    uint16_t _format = 0;
    int _deviceChannels = 0;
    int _frameBytes = 0;
    int _allocatedChannels = 0;
    std::string _driver;
    std::vector<int> _freeChannels;
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Converted>> _converted;
    std::unordered_map<int, std::unique_ptr<Channel>> _channels; // by voice id
    std::vector<std::unique_ptr<Channel>> _draining;             // ended voices whose tail still sounds
};

} // namespace engine
