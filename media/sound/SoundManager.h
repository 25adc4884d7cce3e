/*
 * Declares the singleton through which music and effects are started, stopped, paused and
 * switched. The play calls hand back an AudioSourceUnit pointer; StopSfx takes such a unit, while
 * StopParallelAudio and StopControllableSfx take a clip name. Volume setters, availability
 * switches and refresh calls come in pairs, one for tracks and one for effects.
 */
#pragma once
// Music and sound effects by clip name, through pools of audio units. The
// music and effects switches are stored in the default save file.
#include "core/bootstrap/SingletonBehaviour.h"
#include "media/sound/AudioSourcePool.h"
#include "media/sound/ClipType.h"
#include "media/sound/PlaybackSettings.h"
#include "media/sound/SoundDatabase.h"

#include <string>
#include <vector>

class SoundManager : public SingletonBehaviour<SoundManager> {
    ENGINE_TYPE(SoundManager, SingletonBehaviour<SoundManager>)
public:
    // These two strings spell the static methods AvailableEffectsNames and AvailableTracksNames
    // declared below, so renaming a method means changing its string too.
    static constexpr const char* SfxMethod = "AvailableEffectsNames";
    static constexpr const char* TracksMethod = "AvailableTracksNames";
    static constexpr const char* IsAudioEnabledKey = "is_audio_enabled";
    static constexpr const char* IsSfxEnabledKey = "is_sfx_enabled";

    SoundDatabase soundDatabase;
    AudioSourcePool* audioSourcePool = nullptr;

    void Initialize() override;

    AudioSourceUnit* PlayMainAudio(const std::string& clipName, const PlaybackSettings& settings = PlaybackSettings::Default());
    AudioSourceUnit* PlayAudioInParallel(const std::string& clipName, const PlaybackSettings& settings = PlaybackSettings::Default());
    // The one-argument form supplies the default settings itself. The overload below must stay
    // without a default argument, or a call with a name alone would be ambiguous.
    AudioSourceUnit* PlaySfx(const std::string& clipName) { return PlaySfx(clipName, PlaybackSettings::Default()); }
    AudioSourceUnit* PlaySfx(const std::string& clipName, const PlaybackSettings& settings);
    void StopMainAudio();
    void StopParallelAudio(const std::string& clipName);
    void StopEveryParallelAudio();
    void StopSfx(AudioSourceUnit* unit, bool isSafe);
    void StopControllableSfx(const std::string& clipName, bool isSafe);
    void StopEveryControllableSfx();

    void SetTracksVolume(float volume);
    void SetSfxVolume(float volume);
    bool IsAudioEnabled() const;
    bool IsSfxEnabled() const;
    void SwitchTracksAvailability();
    void SwitchSfxAvailability();
    void RefreshTracksVolume();
    void RefreshSfxVolume();
    void PauseAll();
    void ResumeAll();
    // Tests the text alone: a name that is not empty may still be absent from soundDatabase.
    static bool IsEmptySound(const std::string& soundName) { return soundName.empty(); }
    static std::vector<std::string> AvailableTracksNames();
    static std::vector<std::string> AvailableEffectsNames();

    /// The clip the main-music unit plays ("" when none).
    std::string CurrentMusic() const;

    static void Reflect(engine::Reflector<SoundManager>& r);

private:
    AudioSourceUnit* Play(const std::string& clipName, ClipType type, const PlaybackSettings& settings);
};
