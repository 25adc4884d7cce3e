#pragma once
// A designer-authored curve: keys joined by cubic Hermite segments, with a
// wrap mode on each side for times before the first key and after the last.
// Used for ease curves, damage falloff, camera shake envelopes and the like.
// JSON support is in AnimationCurveJson.h.
#include "engine/math/Keyframe.h"

#include <vector>

namespace engine {

/// What a curve does outside its keys.
enum class CurveWrap {
    Clamp,     ///< Hold the first / last key's value.
    Loop,      ///< Repeat the keyed range.
    PingPong,  ///< Repeat the keyed range, every other pass backwards.
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (stable for equal times).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Straight line from (t0, v0) to (t1, v1), clamped outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// S-shaped curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// Flat curve of the value between t0 and t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    /// The curve's value at time. 0 for a curve without keys.
    float Evaluate(float time) const;

    /// Inserts a key keeping the keys sorted; returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    /// Removes the key at index; false when there is none.
    bool RemoveKey(int index);
    void ClearKeys() { _keys.clear(); }

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int KeyCount() const { return static_cast<int>(_keys.size()); }
    /// Time of the first / last key (0 without keys).
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    CurveWrap PreWrap() const { return _preWrap; }
    CurveWrap PostWrap() const { return _postWrap; }
    void SetPreWrap(CurveWrap wrap) { _preWrap = wrap; }
    void SetPostWrap(CurveWrap wrap) { _postWrap = wrap; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
    CurveWrap _preWrap = CurveWrap::Clamp;
    CurveWrap _postWrap = CurveWrap::Clamp;
};

} // namespace engine
