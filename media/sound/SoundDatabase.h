#pragma once
// The game's clips by name: music tracks and effects.
#include "media/sound/ClipType.h"

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class SoundDatabase {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> audioTracks;
    std::vector<std::shared_ptr<engine::AudioClip>> soundEffects;

    /// Indexes both lists by clip name; a later clip of the same name wins.
    void Initialize();
    /// nullptr for a name the list of `type` lacks.
    std::shared_ptr<engine::AudioClip> GetAudio(ClipType type, const std::string& name) const;
    const std::vector<std::string>& AvailableTrackNames() const { return _availableTrackNames; }
    const std::vector<std::string>& AvailableEffectsNames() const { return _availableEffectsNames; }

    static void Reflect(engine::Reflector<SoundDatabase>& r);

private:
    std::vector<std::string> _availableTrackNames;
    std::vector<std::string> _availableEffectsNames;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _tracks;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _effects;
};
