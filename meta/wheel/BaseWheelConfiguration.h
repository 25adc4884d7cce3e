#pragma once
// A wheel's slices and spin (designer data). T is the slice configuration.
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/FieldCodecs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MonetizationFramework::WheelOfFortune {

template <class T>
class BaseWheelConfiguration : public engine::Asset {
public:
    /// Equal slices of the wheel (ballpark 6..12); must match sliceConfigurations.
    int32_t slicesCount = 0;
    std::vector<T> sliceConfigurations;
    /// Degrees per frame at the start of a spin (ballpark 10..20).
    float rotationStartSpeed = 15;
    /// Extra full turns per spin (ballpark 2..5).
    float timesToRotate = 3;
    /// Deceleration by progress 0..1: the speed is start × (1 − curve), at least 0.1 degrees per frame.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool useMinLoseStreakForExceptional = false;
    /// Ordinary spins that follow each big prize while the rule is on.
    int32_t minLoseStreak = 0;

    /// Empty when usable; else what is wrong, naming the field.
    std::string Validate() const {
        if (slicesCount <= 0) return "slicesCount " + std::to_string(slicesCount) + " must be at least 1";
        if (size_t(slicesCount) != sliceConfigurations.size())
            return "slicesCount " + std::to_string(slicesCount) + " does not match the " +
                   std::to_string(sliceConfigurations.size()) + " sliceConfigurations";
        if (!(rotationStartSpeed > 0)) return "rotationStartSpeed must be above 0";
        if (!(timesToRotate >= 0)) return "timesToRotate must not be negative";
        if (minLoseStreak < 0) return "minLoseStreak must not be negative";
        return {};
    }

    template <class R>
    static void ReflectBase(R& r) {
        r.Field("slicesCount", &BaseWheelConfiguration::slicesCount)
            .Field("sliceConfigurations", &BaseWheelConfiguration::sliceConfigurations)
            .Field("rotationStartSpeed", &BaseWheelConfiguration::rotationStartSpeed)
            .Field("timesToRotate", &BaseWheelConfiguration::timesToRotate)
            .Field("curve", &BaseWheelConfiguration::curve)
            .Field("useMinLoseStreakForExceptional", &BaseWheelConfiguration::useMinLoseStreakForExceptional)
            .Field("minLoseStreak", &BaseWheelConfiguration::minLoseStreak);
    }
};

} // namespace MonetizationFramework::WheelOfFortune
