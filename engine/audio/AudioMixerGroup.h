#pragma once
// One group of a mixer at run time: a node of the tree Master -> Music, Sfx,
// ... Every source routed to a group is scaled by the linear gain of the
// group and of each group above it. Groups are owned by their mixer.
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& GetName() const { return _name; }
    /// "Master/Sfx/Additional".
    const std::string& GetPath() const { return _path; }
    AudioMixer* GetAudioMixer() const { return _mixer; }
    /// nullptr for the master group.
    AudioMixerGroup* GetParent() const { return _parent; }
    /// Name of the exposed parameter that drives the volume; empty when none.
    const std::string& GetExposedVolume() const { return _exposedVolume; }

    /// Current volume in decibels: the exposed parameter's value when code set
    /// one, else the designer's value.
    float GetVolume() const { return _volume; }
    /// Linear gain of this group alone (10^(dB/20), 0 at -80 dB).
    float GetGain() const;
    /// Product of the gains from this group up to the master: what a source
    /// routed here is multiplied by.
    float GetEffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixer* _mixer = nullptr;
    AudioMixerGroup* _parent = nullptr;
    std::string _name;
    std::string _path;
    std::string _exposedVolume;
    float _designVolume = 0;
    float _volume = 0;
};

} // namespace engine
