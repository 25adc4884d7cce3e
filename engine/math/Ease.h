#pragma once
// Easing curves for tweens and UI motion: map progress t in [0, 1] to eased
// progress, 0 at t=0 and exactly 1 at t=1 (Back and Elastic overshoot in
// between). Kinds are named as designers type them in data: "OutBack".
#include <cstdint>
#include <string_view>

namespace engine {

class Ease {
public:
    enum Kind : uint8_t {
        Linear,
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic,
        InBack, OutBack, InOutBack,
        InBounce, OutBounce, InOutBounce,
        /// Blinks between start and end `flashes` times; an odd count ends
        /// on the end value, an even count back on the start (a blink).
        Flash, InFlash, OutFlash, InOutFlash,
        KindCount
    };

    constexpr Ease(Kind kind_ = Linear) : kind(kind_) {}

    Kind kind = Linear;
    /// Back: how far past the ends it swings; 1.70158 is about 10%.
    float overshoot = 1.70158f;
    /// Elastic: peak of the wobble (values below 1 act as 1).
    float amplitude = 1.0f;
    /// Elastic: wobble period as a fraction of the tween; 0 picks the usual
    /// 0.3 (0.45 for InOutElastic).
    float period = 0.0f;
    /// Flash kinds: number of flashes (at least 1).
    int flashes = 3;

    /// Eased progress for t (clamped to [0, 1]) with this ease's parameters.
    float Evaluate(float t) const;
    /// Eased progress with the kind's default parameters.
    static float Evaluate(Kind kind, float t) { return Ease(kind).Evaluate(t); }

    /// "OutBack" -> OutBack; the case of the letters does not matter.
    /// Returns false (out untouched) for an unknown name.
    static bool TryParse(std::string_view name, Kind& out);
    /// The name TryParse accepts, e.g. "InOutSine"; "" for an invalid kind.
    static std::string_view Name(Kind kind);
};

} // namespace engine
