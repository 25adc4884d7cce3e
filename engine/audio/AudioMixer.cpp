/*
 * Turns the designer's flat list of settings into a tree of groups, and their decibels into the
 * gain that scales a source. The group and parameter lookups call Build first, which does its work
 * only once, so a mixer that arrives through a serialized field needs no separate setup. SetFloat
 * and ClearFloat then change the volumes held in the groups, and GetEffectiveGain reads them up
 * the parent chain whenever it is asked. The codec at the end stores a route as a mixer and a
 * group name.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerGroupRef.h"
#include "engine/audio/Decibels.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

namespace engine {

ENGINE_REGISTER(AudioMixer)

AudioMixer::~AudioMixer() = default;

float AudioMixerGroup::GetGain() const { return Decibels::ToLinear(_volume); }

float AudioMixerGroup::GetEffectiveGain() const {
    float gain = 1;
    // Gains multiply where decibels add: a group at -3 dB under a master at -6 dB gives about
    // 0.708 * 0.501 = 0.355, which is -9 dB. A group at -80 dB has gain 0 and so silences
    // everything below it.
    for (const AudioMixerGroup* g = this; g; g = g->_parent) gain *= g->GetGain();
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view resourcePath) {
    auto mixer = Resources::Load<AudioMixer>(resourcePath);
    if (!mixer) {
        if (!Resources::Exists(resourcePath)) {
            auto file = Resources::FilePath(resourcePath);
            Log::Error("Missing audio mixer \"" + std::string(resourcePath) + "\"" + (file ? ": no file " + *file : ""));
        }
        return nullptr;
    }
    mixer->Build(); // report data errors at load, not at the first sound
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, std::vector<AudioMixerGroupSettings> groups) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->SetName(std::move(name));
    mixer->_groups = std::move(groups);
    // A weak pointer, because a shared one to itself would keep the mixer alive for good. Name and
    // groups must be set before Build, which reads both and does not run again.
    mixer->_self = mixer;
    mixer->Build();
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::GetShared() const {
    // Only Create sets _self; for other mixers the owner is looked up in Resources. The cast gives
    // nullptr when no owner is found.
    if (auto self = _self.lock()) return self;
    return std::dynamic_pointer_cast<AudioMixer>(Resources::SharedInline(this));
}

std::string AudioMixer::Where() const {
    if (!GetResourcePath().empty())
        if (auto file = Resources::FilePath(GetResourcePath())) return *file;
    return "audio mixer '" + GetName() + "'";
}

void AudioMixer::Build() const {
    if (_isBuilt) return;
    // Set before the loop because FindGroup and DescribeGroups, used inside it, call Build
    // themselves and would recurse without end. Within the loop they see just the groups built so
    // far, so a parent has to come earlier in the list and the tree cannot contain a cycle.
    _isBuilt = true;
    const std::string where = Where();
    auto error = [&](size_t index, const char* field, const std::string& what) {
        Log::Error(where + ": _groups[" + std::to_string(index) + "]." + field + ": " + what);
    };
    if (_groups.empty()) Log::Error(where + ": _groups: a mixer needs at least its master group");
    for (size_t i = 0; i < _groups.size(); ++i) {
        const AudioMixerGroupSettings& s = _groups[i];
        if (s._name.empty()) {
            error(i, "_name", "a group needs a name");
            continue;
        }
        // The first group keeps a name that appears twice; the later entry is skipped, as lookups
        // by name could never reach it.
        if (FindGroup(s._name)) {
            error(i, "_name", "a second group named \"" + s._name + "\"");
            continue;
        }
        auto group = std::make_unique<AudioMixerGroup>();
        // Build is const so that const lookups can trigger it, but a group hands out a mutable
        // mixer.
        group->_mixer = const_cast<AudioMixer*>(this);
        group->_name = s._name;
        // The master is the first entry accepted, not always entry 0: if that one has no name,
        // entry 1 becomes the root. A parent given for the master is reported and otherwise
        // ignored.
        if (_built.empty()) {
            if (!s._parent.empty()) error(i, "_parent", "the first group is the master and has no parent");
        } else if (s._parent.empty()) {
            group->_parent = _built.front().get();
        } else if (AudioMixerGroup* parent = FindGroup(s._parent)) {
            group->_parent = parent;
        } else {
            error(i, "_parent", "no earlier group named \"" + s._parent + "\" (earlier: " + DescribeGroups() + ")");
            // The group is still built, under the master, so sources routed to it keep working.
            group->_parent = _built.front().get();
        }
        // The parent's path is already complete, since parents are built first: "Master/Sfx" and
        // "Additional" give "Master/Sfx/Additional".
        group->_path = group->_parent ? group->_parent->_path + "/" + s._name : s._name;
        // An out-of-range value is reported but used at the nearest limit: 30 dB becomes 20.
        float volume = Decibels::Clamp(s._volume);
        if (volume != s._volume) error(i, "_volume", std::to_string(s._volume) + " dB is outside -80..20");
        // _volume follows SetFloat from here on, while _designVolume stays as the value ClearFloat
        // returns to.
        group->_designVolume = group->_volume = volume;
        if (!s._exposedVolume.empty()) {
            // A parameter drives one group. A later group asking for the same name keeps its own
            // volume but is not exposed.
            if (_parameters.count(s._exposedVolume)) {
                error(i, "_exposedVolume", "\"" + s._exposedVolume + "\" is already exposed by group \"" +
                                               _parameters.find(s._exposedVolume)->second->_name + "\"");
            } else {
                group->_exposedVolume = s._exposedVolume;
                // The raw pointer stays valid: when _built grows it moves the unique_ptrs, not the
                // groups they own.
                _parameters.emplace(s._exposedVolume, group.get());
            }
        }
        _built.push_back(std::move(group));
    }
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    Build();
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) {
        Log::Error("Audio mixer '" + GetName() + "' exposes no parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    it->second->_volume = Decibels::Clamp(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    Build();
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    decibels = it->second->_volume;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    Build();
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second->_volume = it->second->_designVolume;
    return true;
}

std::vector<std::string> AudioMixer::GetExposedParameters() const {
    Build();
    std::vector<std::string> names;
    // Walks the groups rather than _parameters, because the map would give alphabetical order
    // instead of group order.
    for (auto& g : _built)
        if (!g->_exposedVolume.empty()) names.push_back(g->_exposedVolume);
    return names;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    Build();
    for (auto& g : _built)
        if (g->_name == name) return g.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    Build();
    std::vector<AudioMixerGroup*> found;
    // A plain substring test, not a match of whole path parts: "Sfx" finds "Master/Sfx", its child
    // "Master/Sfx/Additional" and also "Master/SfxLoud".
    for (auto& g : _built)
        if (g->_path.find(subPath) != std::string::npos) found.push_back(g.get());
    return found;
}

AudioMixerGroup* AudioMixer::GetMasterGroup() const {
    Build();
    return _built.empty() ? nullptr : _built.front().get();
}

const std::vector<std::unique_ptr<AudioMixerGroup>>& AudioMixer::GetGroups() const {
    Build();
    return _built;
}

std::string AudioMixer::DescribeGroups() const {
    Build();
    std::string names;
    for (auto& g : _built) names += (names.empty() ? "" : ", ") + g->_name;
    return names.empty() ? "none" : names;
}

// ---------------------------------------------------------------- group references

bool FieldCodec<AudioMixerGroupRef>::Read(const nlohmann::json& value, AudioMixerGroupRef& out, ReadContext& ctx) {
    out = {};
    if (value.is_null()) return true;
    if (!value.is_object() || !value.contains("mixer") || !value.contains("group") || !value["group"].is_string()) {
        ctx.Error("expected {\"mixer\": \"<mixer asset>\", \"group\": \"<group name>\"} or null");
        return false;
    }
    // Extra keys are refused, so a stray or misspelt one is reported instead of being silently
    // ignored.
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "mixer" && it.key() != "group") {
            ReadScope scope(ctx, it.key());
            ctx.Error("unknown field (a group reference has \"mixer\" and \"group\")");
            return false;
        }
    {
        // The braces end the "mixer" scope before the group is checked, so a group error is not
        // placed under "mixer".
        ReadScope scope(ctx, "mixer");
        if (!FieldCodec<std::shared_ptr<AudioMixer>>::Read(value["mixer"], out.mixer, ctx)) return false;
        if (!out.mixer) {
            ctx.Error("a group reference needs a mixer");
            return false;
        }
    }
    out.group = value["group"].get<std::string>();
    // This may be the first lookup on the mixer, in which case it also builds the groups and logs
    // errors in their settings.
    if (!out.mixer->FindGroup(out.group)) {
        ReadScope scope(ctx, "group");
        ctx.Error("mixer '" + out.mixer->GetName() + "' has no group \"" + out.group + "\" (it has " +
                  out.mixer->DescribeGroups() + ")");
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<AudioMixerGroupRef>::Write(const AudioMixerGroupRef& value, WriteContext& ctx) {
    // Without a mixer the group name is dropped too; Read turns the null back into an empty route.
    if (!value.mixer) return nullptr;
    return {{"mixer", FieldCodec<std::shared_ptr<AudioMixer>>::Write(value.mixer, ctx)}, {"group", value.group}};
}

} // namespace engine
