#pragma once
// What an animator layer is playing: handed to state behaviours and
// animation events, and returned by Animator::GetCurrentAnimatorStateInfo.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    /// The state's name; empty when the layer plays nothing.
    std::string name;
    std::string layerName;
    std::string tag;
    /// Animator::StringToHash of the name, and of "<layer>.<name>".
    int shortNameHash = 0;
    int fullPathHash = 0;
    /// Passes through the state's clip: 0.5 is half way through the first
    /// pass, 2.25 a quarter into the third (loops) or past the end (no loop).
    float normalizedTime = 0;
    /// Clip seconds of one pass (1 for a state without a clip). Playback takes
    /// length / (speed x speedMultiplier x the animator's speed) seconds.
    float length = 0;
    float speed = 1;
    /// Value of the state's speed parameter; 1 without one.
    float speedMultiplier = 1;
    bool loop = false;

    /// The short name ("Attack") or the full path ("Base Layer.Attack").
    bool IsName(std::string_view stateName) const {
        if (stateName == name) return !name.empty();
        return stateName.size() == layerName.size() + 1 + name.size() && stateName.substr(0, layerName.size()) == layerName &&
               stateName[layerName.size()] == '.' && stateName.substr(layerName.size() + 1) == name;
    }
    bool IsTag(std::string_view stateTag) const { return !tag.empty() && stateTag == tag; }
};

} // namespace engine
