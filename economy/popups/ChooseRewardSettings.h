#pragma once
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

/// A settings asset of the choose-reward popups; it has no fields yet.
class ChooseRewardSettings : public engine::Asset {
    ENGINE_TYPE(ChooseRewardSettings, engine::Asset)
public:
    static void Reflect(engine::Reflector<ChooseRewardSettings>&) {}
};
