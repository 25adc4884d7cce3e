/*
 * Evaluates a curve through keys sorted by time, using cubic Hermite segments between neighbours.
 * The constructor and AddKey keep the order that the binary search in Evaluate depends on. Times
 * outside the keys are clamped or wrapped into range first.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool KeyBefore(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    if (!(dt > 0.0f)) return k1.value;
    // A non-finite tangent makes a step: the left key's value holds until the next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are value per unit of time while s runs from 0 to 1, hence the factor dt. From (0,
    // 0) to (2, 10) with both slopes 5, time 0.5 gives s = 0.25 and 1.40625 + 1.5625 - 0.46875 =
    // 2.5, on the straight line.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float Wrap(CurveWrap wrap, float time, float start, float length) {
    switch (wrap) {
        case CurveWrap::Loop: return start + Math::Repeat(time - start, length);
        case CurveWrap::PingPong: return start + Math::PingPong(time - start, length);
        case CurveWrap::Clamp: break;
    }
    return time;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), KeyBefore);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    // NaN would pass both range checks below, as its comparisons are false, so it is answered
    // here.
    if (_keys.size() == 1 || std::isnan(time)) return first.value;
    const float length = last.time - first.time;
    if (time < first.time) {
        // Wrapping needs a positive length; keys that all share one time clamp instead.
        if (_preWrap == CurveWrap::Clamp || !(length > 0.0f)) return first.value;
        time = Wrap(_preWrap, time, first.time, length);
    } else if (time > last.time) {
        if (_postWrap == CurveWrap::Clamp || !(length > 0.0f)) return last.value;
        time = Wrap(_postWrap, time, first.time, length);
    }
    // First key strictly after time; the segment is the one before it.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Reached when time equals the last key's. With keys sharing a time, the search passes all of
    // them, so the last one's value counts.
    if (next == _keys.end()) return last.value;
    if (next == _keys.begin()) return first.value;
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key with an existing time is added after its equals, not swapped for them; indices of
    // later keys move up by one.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, KeyBefore);
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= KeyCount()) return false;
    _keys.erase(_keys.begin() + index);
    return true;
}

} // namespace engine
