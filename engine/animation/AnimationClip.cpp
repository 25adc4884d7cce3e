/*
 * Describes the clip's data fields to the reflector and answers two questions about its curves:
 * how long one pass lasts and which curve drives a given float.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(AnimationClip)

void AnimationEvent::Reflect(Reflector<AnimationEvent>& r) {
    r.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("stringParameter", &AnimationEvent::stringParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("intParameter", &AnimationEvent::intParameter);
}

void AnimationClip::Reflect(Reflector<AnimationClip>& r) {
    r.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

float AnimationClip::GetLength() const {
    // A set length wins even when keys or events lie beyond it. Otherwise keys ending at 0.6 and
    // an event at 0.8 give 0.8, and an empty clip gives 0.
    if (length > 0) return length;
    float end = 0;
    for (const auto& c : curves) end = std::max(end, c.curve.EndTime());
    for (const auto& e : events) end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve) {
    // Path, type and property together identify a curve, so a replaced curve keeps its place in
    // the list.
    for (auto& c : curves)
        if (c.path == path && c.type == type && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(path), std::move(type), std::move(property), std::move(curve)});
}

} // namespace engine
