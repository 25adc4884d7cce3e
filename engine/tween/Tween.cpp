/*
 * Creates tweens, hands their ownership to TweenRegistry and returns handles made of a slot and a
 * generation. A value tween reads its starting value through the getter and writes interpolated
 * values through the setter, while a path tween replays a precomputed ShakePath as offsets. Each
 * core is filled in before it is registered. Calls to getters and setters run inside a
 * UserCodeScope, and the helper overloads at the top supply the arithmetic for each value type.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/detail/TweenAccess.h"

#include <cmath>

namespace engine {

namespace {
using detail::TweenCore;
using detail::TweenRegistry;
using detail::UserCodeScope;

// Per-type arithmetic: interpolation exact at both ends, the relative offset
// and the per-loop increment.
float Interpolate(float a, float b, float t) { return std::lerp(a, b, t); }
// Works in double because a float cannot hold every int above 2^24. Rounds to nearest, halves away
// from zero: 0 to 5 at t = 0.5 gives 3.
int Interpolate(int a, int b, float t) {
    return static_cast<int>(std::lround(std::lerp(static_cast<double>(a), static_cast<double>(b), static_cast<double>(t))));
}
// Unclamped, so an eased value above 1 carries the result past the end instead of stopping there.
glm::vec2 Interpolate(const glm::vec2& a, const glm::vec2& b, float t) { return Math::LerpUnclamped(a, b, t); }
glm::vec3 Interpolate(const glm::vec3& a, const glm::vec3& b, float t) { return Math::LerpUnclamped(a, b, t); }
glm::vec4 Interpolate(const glm::vec4& a, const glm::vec4& b, float t) { return Math::LerpUnclamped(a, b, t); }
glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t) { return Math::SlerpUnclamped(a, b, t); }
Color Interpolate(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }

template <class T>
T Offset(const T& from, const T& by) { return from + by; }
// Rotations combine by multiplication, with by applied in from's local frame. Normalising removes
// the rounding drift.
glm::quat Offset(const glm::quat& from, const glm::quat& by) { return glm::normalize(from * by); }

// The k-th power of a unit rotation.
glm::quat Power(glm::quat q, double k) {
    // q and -q are the same rotation; a non-negative w picks the form that turns at most 180
    // degrees.
    if (q.w < 0.0f) q = -q;
    // Rounding can push w just above 1, where acos would return NaN.
    const float w = std::min(1.0f, q.w);
    const float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    // Close to no rotation the axis is undefined and the division below would blow up, so the
    // result is the identity.
    if (s < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 axis = glm::vec3(q.x, q.y, q.z) / s;
    // The full angle is 2 acos(w), so a 30 degree turn with k = 3 becomes 90 degrees about the
    // same axis.
    return glm::angleAxis(static_cast<float>(2.0 * std::acos(w) * k), axis);
}

// Shifts both ends by whole steps so that a loop begins where the previous one ended: 2 to 5 after
// two loops becomes 8 to 11.
template <class T>
void Increment(T& a, T& b, int64_t loops) {
    const T step = b - a;
    a = a + step * static_cast<float>(loops);
    b = b + step * static_cast<float>(loops);
}
void Increment(int& a, int& b, int64_t loops) {
    // Widened before subtracting, since the distance between two ints may not fit in an int. Being
    // a non-template, this overload wins over the one above and keeps ints out of float
    // arithmetic.
    const int64_t step = static_cast<int64_t>(b) - a;
    a = static_cast<int>(a + step * loops);
    b = static_cast<int>(b + step * loops);
}
void Increment(glm::quat& a, glm::quat& b, int64_t loops) {
    // The step is relative to a, so that a * step equals b.
    const glm::quat step = glm::normalize(glm::inverse(a) * b);
    a = glm::normalize(a * Power(step, static_cast<double>(loops)));
    // Uses the a just moved, so the order of these two lines matters. From 0 to 30 degrees, two
    // loops give 60 to 90.
    b = glm::normalize(a * step);
}

template <class T>
class ValueTween final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    // The destination, or an amount to add when relative is set; MakeFrom uses it for the starting
    // point instead.
    T endValue{};
    T from{};
    T to{};
    bool isFrom = false;

    // Turns the tween round so it ends at the present value. With a current value of 10 and
    // endValue 3 it runs from 3 to 10, or from 13 to 10 when relative. The start is written at
    // once, so the target does not show its old value until the first Render.
    bool MakeFrom() override {
        const T current = Read();
        from = relative ? Offset(current, endValue) : endValue;
        to = current;
        isFrom = true;
        Write(from);
        return true;
    }

protected:
    void Start() override {
        // MakeFrom has already fixed both ends and overwritten the target, so reading it again
        // would lose the real destination.
        if (isFrom) return;
        // Read at the start rather than in Create, so a tween that waits its turn begins from
        // whatever value is there by then.
        from = Read();
        to = relative ? Offset(from, endValue) : endValue;
    }
    void Render(int64_t incrementalLoop, float eased) override {
        if (incrementalLoop == 0) {
            Write(Interpolate(from, to, eased));
            return;
        }
        // Copies are shifted from the original ends each time, so rounding errors do not build up
        // over many loops.
        T a = from, b = to;
        Increment(a, b, incrementalLoop);
        Write(Interpolate(a, b, eased));
    }

private:
    T Read() {
        // Without a getter the tween begins from T{}, and without a setter Write does nothing.
        if (!getter) return T{};
        UserCodeScope scope;
        return getter();
    }
    void Write(const T& value) {
        if (!setter) return;
        UserCodeScope scope;
        setter(value);
    }
};

// Has no starting value to read and ignores the loop number, so an incremental loop repeats the
// same wobble without drifting.
template <class T>
class PathTween final : public TweenCore {
public:
    ShakePath path;
    std::function<void(T)> setter;

protected:
    void Render(int64_t, float eased) override {
        if (!setter) return;
        // Turns eased progress back into path seconds: 0.5 on a 0.4 s path samples 0.2 s. Progress
        // outside 0 to 1 gives a zero offset.
        const glm::vec3 offset = path.Evaluate(eased * path.Duration());
        UserCodeScope scope;
        // One-dimensional paths keep their offset in x, so that is what a float setter receives.
        if constexpr (std::is_same_v<T, float>) setter(offset.x);
        else setter(offset);
    }
};

// The registry owns the core from here on; the handle holds an id rather than a pointer.
template <class Core>
TweenHandle Register(std::unique_ptr<Core> core) {
    const TweenRegistry::Id id = TweenRegistry::Get().Add(std::move(core));
    return TweenAccess::Make(id.slot, id.generation);
}

// NaN fails the comparison too and becomes 0.
float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

template <class T>
TweenHandle MakePath(std::function<void(T)> setter, ShakePath path) {
    auto core = std::make_unique<PathTween<T>>();
    // The tween lasts exactly as long as its path, so full progress lands on the final zero point.
    core->duration = path.Duration();
    core->path = std::move(path);
    core->setter = std::move(setter);
    return Register(std::move(core));
}
} // namespace

// Neither the getter nor the setter is called here.
template <class T>
TweenHandle Tween::Create(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    auto core = std::make_unique<ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    core->duration = NonNegative(duration);
    return Register(std::move(core));
}

// The template is defined in this source file, so these are the types callers can link against. A
// new one needs a line here as well as arithmetic that works with Interpolate, Offset and
// Increment.
template TweenHandle Tween::Create<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle Tween::Create<int>(std::function<int()>, std::function<void(int)>, int, float);
template TweenHandle Tween::Create<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>,
                                              glm::vec2, float);
template TweenHandle Tween::Create<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>,
                                              glm::vec3, float);
template TweenHandle Tween::Create<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>,
                                              glm::vec4, float);
template TweenHandle Tween::Create<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>,
                                              glm::quat, float);
template TweenHandle Tween::Create<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

SequenceHandle Tween::Sequence() {
    const TweenRegistry::Id id = TweenRegistry::Get().Add(std::make_unique<detail::SequenceCore>());
    return SequenceHandle(id.slot, id.generation);
}

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    auto core = std::make_unique<detail::CallTween>();
    // The delay is simply the tween's duration, and a negative one counts as 0.
    core->duration = NonNegative(seconds);
    core->realTime = realTime;
    core->action = std::move(callback);
    return Register(std::move(core));
}

TweenHandle Tween::Shake(std::function<void(glm::vec3)> setOffset, const ShakeSettings& settings, Random* rng) {
    // The random draws happen now, not when the tween starts, so a looping shake repeats the same
    // path. A null rng draws from the shared default generator, which advances it for its other
    // users.
    return MakePath(std::move(setOffset), ShakePath::Shake(settings, rng ? *rng : Random::Default()));
}

TweenHandle Tween::Shake(std::function<void(glm::vec3)> setOffset, glm::vec3 strength, float duration, int vibrato,
                         float randomness, bool fadeOut, Random* rng) {
    ShakeSettings s;
    s.strength = strength;
    s.duration = duration;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.fadeOut = fadeOut;
    return Shake(std::move(setOffset), s, rng);
}

TweenHandle Tween::Shake(std::function<void(float)> setOffset, float strength, float duration, int vibrato,
                         float randomness, bool fadeOut, Random* rng) {
    return MakePath(std::move(setOffset), ShakePath::Shake1D(strength, duration, vibrato, randomness, fadeOut,
                                                             rng ? *rng : Random::Default()));
}

TweenHandle Tween::Punch(std::function<void(glm::vec3)> setOffset, const PunchSettings& settings) {
    return MakePath(std::move(setOffset), ShakePath::Punch(settings));
}

TweenHandle Tween::Punch(std::function<void(glm::vec3)> setOffset, glm::vec3 punch, float duration, int vibrato,
                         float elasticity) {
    PunchSettings s;
    s.punch = punch;
    s.duration = duration;
    s.vibrato = vibrato;
    s.elasticity = elasticity;
    return Punch(std::move(setOffset), s);
}

TweenHandle Tween::Punch(std::function<void(float)> setOffset, float punch, float duration, int vibrato,
                         float elasticity) {
    PunchSettings s;
    // The punch goes into x because the float setter is given that component; y and z stay zero
    // throughout.
    s.punch = glm::vec3(punch, 0.0f, 0.0f);
    s.duration = duration;
    s.vibrato = vibrato;
    s.elasticity = elasticity;
    // Goes straight to MakePath, since the settings overload of Punch takes a vec3 setter.
    return MakePath(std::move(setOffset), ShakePath::Punch(s));
}

int Tween::Kill(const void* target, bool complete) { return TweenRegistry::Get().KillTarget(target, complete); }

bool Tween::IsTweening(const void* target) { return TweenRegistry::Get().HasTarget(target); }

} // namespace engine
