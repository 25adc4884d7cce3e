#include "media/sound/SoundManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(SoundManager)

void SoundManager::PlayMainAudio(const std::string& clipName, const PlaybackSettings& settings) {
    _currentMusic = clipName;
    engine::Log::Info("Main music: " + clipName + (settings._loop ? " (loop)" : ""));
}
