#pragma once
// A slice of the game's wheel: coins, keys or a skin.
#include "meta/wheel/BaseWheelSliceConfiguration.h"

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/render/FieldCodecs.h"

#include <cstdint>
#include <string>

struct FortuneWheelSliceConfiguration : MonetizationFramework::WheelOfFortune::BaseWheelSliceConfiguration {
    /// One of RewardTypes: "Main" (coins), "Key" or "Skin".
    std::string prizeType = "Main";
    /// Coins or keys won (a "Skin" slice ignores it).
    int32_t amount = 0;
    /// A "Skin" slice's skin id ("clown").
    std::string skinId;
    /// Coins a "Skin" slice pays instead when the skin is owned already.
    int32_t ownedSkinCoins = 0;
    /// The slice's colour on the wheel ("#RRGGBB" in the data).
    engine::Color color{0.23f, 0.48f, 0.84f, 1};

    static void Reflect(engine::Reflector<FortuneWheelSliceConfiguration>& r) {
        ReflectBase(r);
        r.Field("prizeType", &FortuneWheelSliceConfiguration::prizeType)
            .Field("amount", &FortuneWheelSliceConfiguration::amount)
            .Field("skinId", &FortuneWheelSliceConfiguration::skinId)
            .Field("ownedSkinCoins", &FortuneWheelSliceConfiguration::ownedSkinCoins)
            .Field("color", &FortuneWheelSliceConfiguration::color);
    }
};
