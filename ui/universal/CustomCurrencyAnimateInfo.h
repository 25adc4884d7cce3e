#pragma once
// One currency shown by the universal screen: its type, its fly settings, its
// fly animation and its counter text.
#include "economy/animation/CurrencyAnimationSettings.h"

#include "engine/data/Reflect.h"

#include <memory>
#include <string>

class CurrencyAnimationController;
namespace engine {
class Text;
}

struct CustomCurrencyAnimateInfo {
    /// "Main" or "Key" (RewardTypes).
    std::string Type;
    std::shared_ptr<CurrencyAnimationSettings> AnimationInfo;
    ::CurrencyAnimationController* CurrencyAnimationController = nullptr;
    /// The counter; optional.
    engine::Text* CurrencyText = nullptr;

    static void Reflect(engine::Reflector<CustomCurrencyAnimateInfo>& r);
};
