#pragma once
// Designer data of one mixer group, an element of AudioMixer's "_groups":
//   {"_name": "Music", "_parent": "Master", "_volume": -3, "_exposedVolume": "MusicVolume"}
#include "engine/data/Reflect.h"

#include <string>

namespace engine {

struct AudioMixerGroupSettings {
    /// Unique within the mixer ("Master", "Music", "Sfx", "Additional").
    std::string _name;
    /// Name of an earlier group; empty: the mixer's first group (the master),
    /// which itself has no parent.
    std::string _parent;
    /// Attenuation in decibels, -80 (silent) .. +20; 0 leaves the signal as it is.
    float _volume = 0;
    /// Name under which code sets this group's volume at run time
    /// (AudioMixer::SetFloat("MusicVolume", dB)); empty: not exposed.
    std::string _exposedVolume;

    static void Reflect(Reflector<AudioMixerGroupSettings>& r) {
        r.Field("_name", &AudioMixerGroupSettings::_name)
            .Field("_parent", &AudioMixerGroupSettings::_parent)
            .Field("_volume", &AudioMixerGroupSettings::_volume)
            .Field("_exposedVolume", &AudioMixerGroupSettings::_exposedVolume);
    }
};

} // namespace engine
