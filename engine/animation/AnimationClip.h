#pragma once
// A clip: curves that drive component floats over time and events at
// chosen times. Designer data under data/Resources/Animation/:
//   {"type": "AnimationClip", "fields": {
//     "length": 0.6, "loop": false,
//     "curves": [{"path": "", "type": "Transform", "property": "localPosition.y",
//                 "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.6, "value": 1}]}}],
//     "events": [{"time": 0.3, "functionName": "OnEvent", "stringParameter": "Hit"}]}}
// A clip is shared by every animator that plays it and is not changed while
// they do (build one in code before handing it out).
#include "engine/animation/AnimationCurveBinding.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/data/Asset.h"

#include <string>
#include <vector>

namespace engine {

class AnimationClip : public Asset {
    ENGINE_TYPE(AnimationClip, Asset)
public:
    /// Seconds of one pass; 0 means up to the last key or event.
    float length = 0;
    /// Whether a state playing it starts over at the end (else it holds the last pose).
    bool loop = false;
    std::vector<AnimationCurveBinding> curves;
    /// In any order; they fire in time order. Events after `length` never fire.
    std::vector<AnimationEvent> events;

    /// Seconds of one pass (never negative).
    float GetLength() const;
    /// Adds or replaces the curve of (path, type, property).
    void SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve);
    void AddEvent(AnimationEvent animationEvent) { events.push_back(std::move(animationEvent)); }

    static void Reflect(Reflector<AnimationClip>& r);
};

} // namespace engine
