#pragma once
// A serialized route to a mixer group: the mixer asset and the group's name.
//   "_output": {"mixer": "Audio/SfxMixer", "group": "Additional"}
// Holding the reference keeps the mixer (and so the group) alive.
#include "engine/audio/AudioMixer.h"

#include <memory>
#include <string>

namespace engine {

struct AudioMixerGroupRef {
    std::shared_ptr<AudioMixer> mixer;
    std::string group;

    /// The group, or nullptr when unset or when the mixer has no such group.
    AudioMixerGroup* Get() const { return mixer ? mixer->FindGroup(group) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
};

/// Reads {"mixer": <asset>, "group": "<name>"} or null; a group the mixer does
/// not have is an error naming the file, the field, the mixer and its groups.
template <> struct FieldCodec<AudioMixerGroupRef> {
    static bool Read(const nlohmann::json& value, AudioMixerGroupRef& out, ReadContext& ctx);
    static nlohmann::json Write(const AudioMixerGroupRef& value, WriteContext& ctx);
};

} // namespace engine
