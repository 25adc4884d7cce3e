/*
 * Turns tween progress into eased progress, and maps easing kinds to and from their names.
 * Evaluate settles both ends of the range first and then dispatches on the kind, so its formulas
 * see t strictly between 0 and 1. Several shapes come from one base function, mirrored as 1 - f(1
 * - t) or joined from two half-size copies at t = 0.5.
 */
#include "engine/math/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Indexed by Kind, so the order must match the enum. The size is fixed by KindCount: a forgotten
// name still compiles and leaves an empty last entry.
constexpr std::string_view kNames[Ease::KindCount] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
};

float PowIn(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float PowOut(float t, int n) { return 1.0f - PowIn(1.0f - t, n); }
float PowInOut(float t, int n) {
    if (t < 0.5f) return PowIn(2.0f * t, n) * 0.5f;
    return 1.0f - PowIn(2.0f - 2.0f * t, n) * 0.5f;
}

float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The classic elastic with amplitude and period; s shifts the sine so the
// wobble starts from rest.
float ElasticPhase(float amplitude, float period, float& a) {
    // asin needs an argument of at most 1, so smaller amplitudes are raised to 1, where the
    // general formula gives this same quarter period. Either way a * sin(-s * 2 * pi / period) is
    // -1, so ElasticOut starts at -1 + 1 = 0.
    if (amplitude < 1.0f) { a = 1.0f; return period / 4.0f; }
    a = amplitude;
    return period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

float ElasticIn(float t, float amplitude, float period) {
    float a;
    const float s = ElasticPhase(amplitude, period, a);
    t -= 1.0f;
    return -(a * std::exp2(10.0f * t) * std::sin((t - s) * 2.0f * kPi / period));
}

float ElasticOut(float t, float amplitude, float period) {
    float a;
    const float s = ElasticPhase(amplitude, period, a);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float ElasticInOut(float t, float amplitude, float period) {
    float a;
    const float s = ElasticPhase(amplitude, period, a);
    t = 2.0f * t - 1.0f;
    const float wave = a * std::sin((t - s) * 2.0f * kPi / period);
    // At the midpoint wave is -1, so this half arrives at 0.5 and the other starts from -0.5 + 1 =
    // 0.5.
    if (t < 0.0f) return -0.5f * std::exp2(10.0f * t) * wave;
    return 0.5f * std::exp2(-10.0f * t) * wave + 1.0f;
}

float FlashRamp(Ease::Kind kind, float f) {
    switch (kind) {
        case Ease::InFlash: return f * f;
        case Ease::OutFlash: return 1.0f - (1.0f - f) * (1.0f - f);
        case Ease::InOutFlash: return PowInOut(f, 2);
        default: return f;
    }
}

// Splits the tween into n legs, even ones rising and odd ones falling. With n = 3 and t = 0.4, u =
// 1.2 lies in leg 1 with f = 0.2, and plain Flash returns 1 - 0.2 = 0.8.
float FlashValue(Ease::Kind kind, float t, int flashes) {
    const int n = flashes < 1 ? 1 : flashes;
    const float u = t * static_cast<float>(n);
    int i = static_cast<int>(std::floor(u));
    if (i > n - 1) i = n - 1;
    const float f = u - static_cast<float>(i);
    const float ramp = FlashRamp(kind, f);
    return (i % 2 == 0) ? ramp : 1.0f - ramp;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
} // namespace

float Ease::Evaluate(float t) const {
    // A range test, so the flash kinds must stay adjacent in the enum.
    const bool isFlash = kind >= Flash && kind <= InOutFlash;
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // Answered here because some formulas miss the end: OutExpo would give 1 - 1/1024 at t = 1. An
    // even flash count finishes on a falling leg, hence 0.
    if (t >= 1.0f) return isFlash && (flashes < 1 ? 1 : flashes) % 2 == 0 ? 0.0f : 1.0f;

    const float s = overshoot;
    switch (kind) {
        case Linear: return t;
        case InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case OutSine: return std::sin(t * kPi * 0.5f);
        case InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case InQuad: return PowIn(t, 2);
        case OutQuad: return PowOut(t, 2);
        case InOutQuad: return PowInOut(t, 2);
        case InCubic: return PowIn(t, 3);
        case OutCubic: return PowOut(t, 3);
        case InOutCubic: return PowInOut(t, 3);
        case InQuart: return PowIn(t, 4);
        case OutQuart: return PowOut(t, 4);
        case InOutQuart: return PowInOut(t, 4);
        case InQuint: return PowIn(t, 5);
        case OutQuint: return PowOut(t, 5);
        case InOutQuint: return PowInOut(t, 5);
        case InExpo: return std::exp2(10.0f * t - 10.0f);
        case OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
        case InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) * 0.5f;
        // The period divides the sine's argument, so zero and negative values are replaced.
        case InElastic: return ElasticIn(t, amplitude, period > 0.0f ? period : 0.3f);
        case OutElastic: return ElasticOut(t, amplitude, period > 0.0f ? period : 0.3f);
        case InOutElastic: return ElasticInOut(t, amplitude, period > 0.0f ? period : 0.45f);
        case InBack: return (s + 1.0f) * t * t * t - s * t * t;
        case OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case InOutBack: {
            // Each half is drawn at half height, so s is enlarged to keep the swing near 10%:
            // 1.70158 * 1.525 is about 2.595, which dips to about -0.2, halved to -0.1.
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((s2 + 1.0f) * u - s2) * 0.5f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
        }
        case InBounce: return 1.0f - BounceOut(1.0f - t);
        case OutBounce: return BounceOut(t);
        case InOutBounce:
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) * 0.5f : (1.0f + BounceOut(2.0f * t - 1.0f)) * 0.5f;
        case Flash:
        case InFlash:
        case OutFlash:
        case InOutFlash: return FlashValue(kind, t, flashes);
        case KindCount: break;
    }
    return t;
}

bool Ease::TryParse(std::string_view name, Kind& out) {
    for (int i = 0; i < KindCount; ++i) {
        if (EqualsIgnoreCase(name, kNames[i])) {
            out = static_cast<Kind>(i);
            return true;
        }
    }
    return false;
}

std::string_view Ease::Name(Kind kind) {
    // Kind is unsigned, so this one test keeps the index inside the table.
    if (kind >= KindCount) return {};
    return kNames[kind];
}

} // namespace engine
