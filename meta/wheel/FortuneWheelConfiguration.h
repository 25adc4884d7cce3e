#pragma once
// The game's wheel (designer data, "Meta/FortuneWheelConfiguration").
#include "meta/wheel/BaseWheelConfiguration.h"
#include "meta/wheel/FortuneWheelSliceConfiguration.h"

#include <string>

class FortuneWheelConfiguration
    : public MonetizationFramework::WheelOfFortune::BaseWheelConfiguration<FortuneWheelSliceConfiguration> {
    ENGINE_TYPE(FortuneWheelConfiguration, engine::Asset)
public:
    /// Placement of the advert that pays the day's second spin.
    std::string advertPlacement = "fortune_wheel_spin";

    /// Also checks every slice's prize; empty when usable.
    std::string ValidatePrizes() const;

    static void Reflect(engine::Reflector<FortuneWheelConfiguration>& r) {
        ReflectBase(r);
        r.Field("advertPlacement", &FortuneWheelConfiguration::advertPlacement);
    }
};
