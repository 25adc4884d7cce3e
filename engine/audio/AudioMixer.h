#pragma once
// A mixer: a tree of groups (the first is the master) with volumes in
// decibels, some exposed under a parameter name so code can change them:
//
//   {"type": "AudioMixer", "fields": {"_groups": [
//       {"_name": "Master", "_exposedVolume": "Master"},
//       {"_name": "Music", "_exposedVolume": "MusicVolume"},
//       {"_name": "Sfx", "_volume": -3}]}}
//
//   auto mixer = AudioMixer::Load("Audio/GameMixer");
//   mixer->SetFloat("MusicVolume", -80);   // music off
//
// Unlike other assets a mixer keeps run-time state (its parameter values):
// every holder of the loaded asset shares it, as they share one mixing desk.
// Loading it again after Resources::UnloadAll gives a fresh mixer; sources
// keep the one they were routed to.
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerGroupSettings.h"
#include "engine/data/Reflect.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer : public Asset {
    ENGINE_TYPE(AudioMixer, Asset)
public:
    AudioMixer() = default;
    ~AudioMixer() override;

    /// Loads the mixer asset at a resource path ("Audio/SfxMixer"); nullptr with
    /// an error naming the path when it is missing or not a mixer.
    static std::shared_ptr<AudioMixer> Load(std::string_view resourcePath);
    /// A mixer built in code (tools, tests); errors in `groups` are logged.
    static std::shared_ptr<AudioMixer> Create(std::string name, std::vector<AudioMixerGroupSettings> groups);

    /// Sets an exposed parameter in decibels, clamped to [-80, 20]. False (with
    /// an error naming the mixer and the parameter) when nothing is exposed by that name.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Reads an exposed parameter's current value; false when unknown.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    /// Returns the parameter to the designer's value; false when unknown.
    bool ClearFloat(std::string_view parameter);
    /// Names of the exposed parameters, in group order.
    std::vector<std::string> GetExposedParameters() const;

    /// The group of that exact name, or nullptr.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    /// Groups whose path ("Master/Sfx/Additional") contains `subPath`, in order;
    /// every group for an empty string.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    /// The first group; nullptr for a mixer without groups.
    AudioMixerGroup* GetMasterGroup() const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& GetGroups() const;
    /// Names of the groups, comma-separated, for error messages.
    std::string DescribeGroups() const;

    /// The shared owner of this mixer, so a source routed to one of its groups
    /// keeps it alive; nullptr for a mixer nobody shares.
    std::shared_ptr<AudioMixer> GetShared() const;

    static void Reflect(Reflector<AudioMixer>& r) { r.Field("_groups", &AudioMixer::_groups); }

private:
    void Build() const;
    std::string Where() const;

    std::vector<AudioMixerGroupSettings> _groups;
    mutable std::vector<std::unique_ptr<AudioMixerGroup>> _built;
    mutable std::map<std::string, AudioMixerGroup*, std::less<>> _parameters;
    mutable bool _isBuilt = false;
    std::weak_ptr<AudioMixer> _self;
};

} // namespace engine
