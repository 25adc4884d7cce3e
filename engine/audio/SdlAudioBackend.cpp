/*
 * Plays the voice list through SDL_mixer, giving each voice its own mixing channel for as long as
 * it appears in the list. Render compares the list with the channels it holds: it starts new
 * voices, restarts those whose seek, loop or pitch changed, updates volume, pan and pause on the
 * rest, and releases or drains the missing ones. Clips are converted once per pitch to the device
 * format and cached, and the channels play straight out of that cache. Open must succeed before
 * Render does anything, and Close stops the channels before it frees the buffers.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/Decibels.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// A clip in the device's format at one pitch. Holding the clip keeps the
// cache key (its address) from being reused by another clip.
struct SdlAudioBackend::Converted {
    std::shared_ptr<const AudioClip> clip;
    std::vector<Uint8> bytes;
};

// A mixing channel bound to one voice for the voice's whole life.
struct SdlAudioBackend::Channel {
    int channel = -1;
    Mix_Chunk chunk{};          // points into a Converted buffer, at the start offset
    // Not owned; the cache entry in _converted has to outlive the channel's playback.
    const Converted* source = nullptr;
    int pitchKey = 0;
    bool loop = false;
    int seek = 0;
    bool paused = false;
    int volume = -1;
    int panLeft = 255, panRight = 255;
    bool rejoinLoop = false;    // a loop that began mid-clip: restart from 0 when the tail ends
    double remaining = 0;       // real seconds of clip left at the last Render
};

namespace {
// Pitch in whole hundredths, so 1.0 and 1.004 share key 100 and one cached conversion. The clamp
// keeps the key at 1 or more, and it is used as a divisor.
int PitchKey(float pitch) { return static_cast<int>(std::lround(std::clamp(pitch, 0.01f, 3.0f) * 100.0f)); }

// The device runs a buffer or two behind the frame clock, so a clip's voice
// ends a little before the device has played its last samples. A voice that
// disappears this close to its end is let run out instead of being cut.
constexpr double DrainWindowSeconds = 0.15;
} // namespace

// Headroom above 0 dB is cut to 0, so this factor can only lower the volume.
SdlAudioBackend::SdlAudioBackend(AudioBackendSettings settings)
    : _settings(std::move(settings)), _headroom(Decibels::ToLinear(std::min(_settings.headroomDecibels, 0.0f))) {}

// SDL_mixer volumes end at 128, so a gain above 1 is audible only where headroom leaves space: at
// headroom 0.5, gain 1 gives 64 and gain 2 gives 128.
int SdlAudioBackend::Volume(const AudioVoiceState& voice) const {
    return std::clamp(static_cast<int>(std::lround(voice.gain * _headroom * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// SDL_mixer calls this on the audio thread with the finished mix. The length is in bytes, so 4096
// bytes of 16-bit stereo are 1024 frames.
void SdlAudioBackend::PostMix(void* backend, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioBackend*>(backend);
    if (!self->_limiter || self->_frameBytes <= 0) return;
    self->_limiter->Process(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length / self->_frameBytes));
}

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open() {
    if (_open) return true;
    // The hint has to be set before the audio subsystem starts, because that is when SDL picks the
    // driver.
    if (!_settings.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, _settings.driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: SDL audio did not start: ") + SDL_GetError());
        return false;
    }
    int frequency = std::clamp(_settings.frequency, 8000, 192000);
    int buffer = std::clamp(_settings.bufferFrames, 128, 16384);
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, buffer) != 0) {
        // A machine without a sound device still plays, silently.
        Log::Warning(std::string("Audio: no audio device opened, playing without sound: ") + Mix_GetError());
        // Balances the SDL_InitSubSystem above, since Close does nothing while _open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int channels = 0;
    // The device may run at another rate, format or channel count than requested; conversions and
    // offsets use what it reports here.
    Mix_QuerySpec(&_frequency, &_format, &channels);
    _deviceChannels = channels;
    _frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(_format) / 8) * channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    _allocatedChannels = Mix_AllocateChannels(std::max(_settings.channels, 1));
    // PostMix treats the stream as int16_t samples, so the limiter is attached only to that
    // format.
    if (_format == AUDIO_S16SYS && channels > 0) {
        _limiter = std::make_unique<PeakLimiter>(_settings.limiterCeilingDecibels, _settings.limiterReleaseSeconds, _frequency,
                                                 channels);
        Mix_SetPostMix(&SdlAudioBackend::PostMix, this);
    } else {
        Log::Warning("Audio: the device's sample format is not 16-bit; the mix is not limited");
    }
    _freeChannels.clear();
    // Pushed in descending order because TakeChannel pops from the back, which hands out channel 0
    // first.
    for (int c = _allocatedChannels - 1; c >= 0; --c) _freeChannels.push_back(c);
    _open = true;
    _paused = false;
    Log::Info("Audio: SDL_mixer on driver '" + _driver + "', " + std::to_string(_frequency) + " Hz, " +
              std::to_string(channels) + " channels, " + std::to_string(_allocatedChannels) + " voices");
    return true;
}

void SdlAudioBackend::Close() {
    if (!_open) return;
    // Channels are halted before _converted is cleared, because their chunks point into those
    // buffers.
    for (auto& [id, channel] : _channels) Release(*channel);
    _channels.clear();
    for (auto& channel : _draining) Release(*channel);
    _draining.clear();
    _converted.clear();
    _freeChannels.clear();
    // If SDL audio was already shut down elsewhere, there is no device left to close.
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Destroyed only after the post-mix callback is removed and the device closed, since the audio
    // thread uses it until then.
    _limiter.reset();
    _open = false;
}

// When no channel is free the pool doubles: 32 become 64 and channel 32 is handed out next.
// Returns -1 if it cannot grow; Render then skips the voice and tries again next frame.
int SdlAudioBackend::TakeChannel() {
    if (_freeChannels.empty()) {
        int before = _allocatedChannels;
        _allocatedChannels = Mix_AllocateChannels(std::max(before * 2, 8));
        for (int c = _allocatedChannels - 1; c >= before; --c) _freeChannels.push_back(c);
        if (_freeChannels.empty()) return -1;
    }
    int c = _freeChannels.back();
    _freeChannels.pop_back();
    return c;
}

const SdlAudioBackend::Converted* SdlAudioBackend::Convert(const AudioVoiceState& voice) {
    int key = PitchKey(voice.pitch);
    auto id = std::make_pair(voice.clip.get(), key);
    if (auto it = _converted.find(id); it != _converted.end()) return it->second.get();
    const AudioClip& clip = *voice.clip;
    // Playing faster is playing the same samples as if they were recorded at a higher rate.
    int sourceRate = std::max(1, static_cast<int>(std::lround(clip.GetFrequency() * key / 100.0)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.GetChannels()), sourceRate, _format,
                          static_cast<Uint8>(_deviceChannels), _frequency) < 0) {
        Log::Error("Audio: clip '" + clip.GetName() + "' cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    converted->clip = voice.clip;
    const auto& samples = clip.GetSamples();
    int length = static_cast<int>(samples.size() * sizeof(int16_t));
    // SDL converts in place, so the buffer must hold the largest intermediate size, not just the
    // input.
    converted->bytes.resize(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(converted->bytes.data(), samples.data(), static_cast<size_t>(length));
    cvt.len = length;
    cvt.buf = converted->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Audio: clip '" + clip.GetName() + "' cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    converted->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : length));
    // Drops a trailing partial frame. Start relies on this: it steps back one whole frame from the
    // end and needs offsets aligned to frames.
    converted->bytes.resize(converted->bytes.size() / _frameBytes * _frameBytes);
    return (_converted[id] = std::move(converted)).get();
}

// Plays the voice from its current time on a channel it already owns. Pitch, loop and seek are
// recorded before the early return, so a clip that failed to convert is not retried every frame.
void SdlAudioBackend::Start(Channel& channel, const AudioVoiceState& voice) {
    Mix_HaltChannel(channel.channel);
    channel.source = Convert(voice);
    channel.pitchKey = PitchKey(voice.pitch);
    channel.loop = voice.loop;
    channel.seek = voice.seek;
    channel.rejoinLoop = false;
    if (!channel.source || channel.source->bytes.empty()) return;
    const auto& bytes = channel.source->bytes;
    // Device frames advance at the device rate; pitch is already in the conversion.
    double frames = voice.time * _frequency / (channel.pitchKey / 100.0);
    // A time at or past the end lands on the last frame, so the chunk is never empty.
    size_t offset = std::min(static_cast<size_t>(std::max(frames, 0.0)) * _frameBytes, bytes.size() - _frameBytes);
    channel.chunk.allocated = 0;
    channel.chunk.abuf = const_cast<Uint8*>(bytes.data()) + offset;
    channel.chunk.alen = static_cast<Uint32>(bytes.size() - offset);
    channel.chunk.volume = MIX_MAX_VOLUME;
    // SDL_mixer repeats the chunk from its own beginning, so looping from mid-clip would repeat
    // only the tail. Such a start plays once, and Render restarts it from 0.
    int loops = voice.loop && offset == 0 ? -1 : 0;
    channel.rejoinLoop = voice.loop && offset > 0;
    // Set before playing, so the first samples do not sound at the level the channel's previous
    // user left.
    Mix_Volume(channel.channel, std::max(channel.volume, 0));
    if (Mix_PlayChannel(channel.channel, &channel.chunk, loops) < 0)
        Log::Warning("Audio: clip '" + voice.clip->GetName() + "' did not start: " + Mix_GetError());
    channel.paused = false;
}

void SdlAudioBackend::Apply(Channel& channel, const AudioVoiceState& voice) {
    int volume = Volume(voice);
    if (volume != channel.volume) {
        Mix_Volume(channel.channel, volume);
        channel.volume = volume;
    }
    // Panning only lowers the far side: the centre keeps both at 255, and pan 0.5 gives left 128
    // and right 255.
    int left = static_cast<int>(std::lround(255 * std::clamp(1.0f - voice.pan, 0.0f, 1.0f)));
    int right = static_cast<int>(std::lround(255 * std::clamp(1.0f + voice.pan, 0.0f, 1.0f)));
    if (left != channel.panLeft || right != channel.panRight) {
        Mix_SetPanning(channel.channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        channel.panLeft = left;
        channel.panRight = right;
    }
    bool paused = voice.paused || _paused;
    if (paused != channel.paused) {
        if (paused) Mix_Pause(channel.channel);
        else Mix_Resume(channel.channel);
        channel.paused = paused;
    }
}

void SdlAudioBackend::Release(Channel& channel) {
    if (channel.channel < 0) return;
    Mix_HaltChannel(channel.channel); // synchronous: the mixer no longer reads the chunk
    // A new Channel assumes full volume on both sides, so the pan is put back before the channel
    // number is reused.
    Mix_SetPanning(channel.channel, 255, 255);
    _freeChannels.push_back(channel.channel);
    channel.channel = -1;
}

void SdlAudioBackend::Render(const std::vector<AudioVoiceState>& voices) {
    if (!_open) return;
    // Finished drains are released first, which makes their channels available to voices starting
    // in this same call.
    for (auto it = _draining.begin(); it != _draining.end();) {
        Channel& channel = **it;
        if (channel.paused != _paused) {
            if (_paused) Mix_Pause(channel.channel);
            else Mix_Resume(channel.channel);
            channel.paused = _paused;
        }
        if (Mix_Playing(channel.channel)) { // paused channels count as playing
            ++it;
            continue;
        }
        Release(channel);
        it = _draining.erase(it);
    }
    for (auto it = _channels.begin(); it != _channels.end();) {
        bool alive = std::any_of(voices.begin(), voices.end(), [&](const AudioVoiceState& v) { return v.id == it->first; });
        if (alive) {
            ++it;
            continue;
        }
        Channel& channel = *it->second;
        // Lets a voice that vanished with, say, 0.02 s left play out, while one stopped 2 s before
        // its end is cut at once. Loops and paused voices are always cut, as they would not end by
        // themselves.
        if (!channel.loop && !channel.paused && channel.remaining <= DrainWindowSeconds && Mix_Playing(channel.channel))
            _draining.push_back(std::move(it->second));
        else
            Release(channel);
        it = _channels.erase(it);
    }
    for (const AudioVoiceState& voice : voices) {
        if (!voice.clip) continue;
        auto it = _channels.find(voice.id);
        if (it == _channels.end()) {
            int c = TakeChannel();
            if (c < 0) continue;
            auto channel = std::make_unique<Channel>();
            channel->channel = c;
            channel->volume = Volume(voice);
            Start(*channel, voice);
            it = _channels.emplace(voice.id, std::move(channel)).first;
        } else {
            Channel& channel = *it->second;
            // Ordinary progress of voice.time is not compared; the device runs on its own clock
            // between restarts.
            if (channel.seek != voice.seek || channel.loop != voice.loop || channel.pitchKey != PitchKey(voice.pitch)) {
                Start(channel, voice);
            } else if (channel.rejoinLoop && !channel.paused && !Mix_Playing(channel.channel)) {
                AudioVoiceState fromStart = voice;
                fromStart.time = 0;
                Start(channel, fromStart);
            }
        }
        // Also needed right after Start, which leaves the channel unpaused even if the voice is
        // paused.
        Apply(*it->second, voice);
        // Real time, not clip time: a 3 s clip at 1 s and pitch 2 has 1 s left.
        it->second->remaining = (voice.clip->GetLength() - voice.time) / std::clamp(voice.pitch, 0.01f, 3.0f);
    }
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (!_open || paused == _paused) return;
    _paused = paused;
    auto hold = [&](Channel& channel) {
        if (paused && !channel.paused) {
            Mix_Pause(channel.channel);
            channel.paused = true;
        }
    };
    for (auto& [id, channel] : _channels) hold(*channel);
    for (auto& channel : _draining) hold(*channel);
    // Resuming is left to the next Render, which knows which voices their sources hold paused.
}

// Mix_Playing is also true for paused channels, hence the second test. Draining channels count
// although their voices have ended.
int SdlAudioBackend::GetSoundingChannelCount() const {
    if (!_open) return 0;
    int count = 0;
    for (auto& [id, channel] : _channels)
        if (Mix_Playing(channel->channel) && !Mix_Paused(channel->channel)) ++count;
    for (auto& channel : _draining)
        if (Mix_Playing(channel->channel) && !Mix_Paused(channel->channel)) ++count;
    return count;
}

// Each pitch of a clip is a separate entry, so a clip played at many pitches is counted once for
// each.
size_t SdlAudioBackend::GetCachedBytes() const {
    size_t total = 0;
    for (auto& [key, converted] : _converted) total += converted->bytes.size();
    return total;
}

} // namespace engine
