#pragma once
// Creating tweens: animate a value from whatever the getter returns now to
// an end value over a duration in seconds, by calling the setter every frame.
//   Tween::To([&] { return hud.alpha; }, [&](float a) { hud.alpha = a; }, 0.0f, 0.25f)
//       .SetEase(Ease::OutQuad).SetTarget(&hud);
// Supported values: float, int, glm::vec2/vec3/vec4, glm::quat (slerped the
// short way) and engine::Color. Tweens start on the next
// TweenManager::Update; the start value is read then (after any delay).
// Everything runs on the main thread.
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/ShakeSettings.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Random;

template <class T>
inline constexpr bool IsTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat> ||
    std::is_same_v<T, Color>;

class Tween {
public:
    /// The value type comes from what the getter returns; endValue is
    /// converted to it. duration is in seconds (0 jumps on the next update).
    template <class Getter, class Setter, class V>
    static TweenHandle To(Getter&& getter, Setter&& setter, const V& endValue, float duration) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
        static_assert(IsTweenable<T>,
                      "Tween::To animates float, int, glm::vec2/vec3/vec4, glm::quat or engine::Color");
        return Create<T>(std::function<T()>(std::forward<Getter>(getter)),
                         std::function<void(T)>(std::forward<Setter>(setter)), static_cast<T>(endValue),
                         duration);
    }

    /// The typed form that To forwards to.
    template <class T>
    static TweenHandle Create(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                              float duration);

    /// An empty timeline to Append/Join/Insert into.
    static SequenceHandle Sequence();

    /// Calls back after seconds of game time (real time when realTime).
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);

    /// Feeds shake offsets to setOffset (add them to a rest position); the
    /// last offset is exactly zero. rng defaults to Random::Default().
    static TweenHandle Shake(std::function<void(glm::vec3)> setOffset, const ShakeSettings& settings,
                             Random* rng = nullptr);
    static TweenHandle Shake(std::function<void(glm::vec3)> setOffset, glm::vec3 strength, float duration,
                             int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                             Random* rng = nullptr);
    /// A shake of one number (an FOV kick, a UI wobble), strength in its units.
    static TweenHandle Shake(std::function<void(float)> setOffset, float strength, float duration,
                             int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                             Random* rng = nullptr);
    /// Feeds punch offsets to setOffset, ending at exactly zero.
    static TweenHandle Punch(std::function<void(glm::vec3)> setOffset, const PunchSettings& settings);
    static TweenHandle Punch(std::function<void(glm::vec3)> setOffset, glm::vec3 punch, float duration,
                             int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle Punch(std::function<void(float)> setOffset, float punch, float duration,
                             int vibrato = 10, float elasticity = 1.0f);

    /// Kills every tween with this target (see TweenHandle::SetTarget),
    /// including those inside sequences; returns how many.
    static int Kill(const void* target, bool complete = false);
    /// True when some live tween has this target.
    static bool IsTweening(const void* target);
};

extern template TweenHandle Tween::Create<float>(std::function<float()>, std::function<void(float)>, float, float);
extern template TweenHandle Tween::Create<int>(std::function<int()>, std::function<void(int)>, int, float);
extern template TweenHandle Tween::Create<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>,
                                                     glm::vec2, float);
extern template TweenHandle Tween::Create<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>,
                                                     glm::vec3, float);
extern template TweenHandle Tween::Create<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>,
                                                     glm::vec4, float);
extern template TweenHandle Tween::Create<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>,
                                                     glm::quat, float);
extern template TweenHandle Tween::Create<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

} // namespace engine
