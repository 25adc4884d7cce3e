#pragma once
// Music and sound effects by clip name. (The playing side arrives with the
// audio service; for now it records what it was asked to play.)
#include "core/bootstrap/SingletonBehaviour.h"
#include "media/sound/PlaybackSettings.h"

#include <string>

class SoundManager : public SingletonBehaviour<SoundManager> {
    ENGINE_TYPE(SoundManager, SingletonBehaviour<SoundManager>)
public:
    void PlayMainAudio(const std::string& clipName, const PlaybackSettings& settings = PlaybackSettings::Default());
    const std::string& CurrentMusic() const { return _currentMusic; }

private:
    std::string _currentMusic;
};
