#pragma once
// `Value` units of `Type`: a requirement of a skin ({"Type": "Ads",
// "Value": 3}: three adverts) or the progress stored towards it.
#include "meta/skins/SkinGetType.h"

#include "engine/data/Reflect.h"

#include <nlohmann/json.hpp>

#include <cstdint>

struct SkinProgressInfo {
    SkinGetType Type = SkinGetType::MainCurrency;
    int32_t Value = 0;

    bool operator==(const SkinProgressInfo&) const = default;

    static void Reflect(engine::Reflector<SkinProgressInfo>& r) {
        r.Field("Type", &SkinProgressInfo::Type).Field("Value", &SkinProgressInfo::Value);
    }
};

// The save form: {"Type": 5, "Value": 2}.
inline void to_json(nlohmann::json& j, const SkinProgressInfo& p) {
    j = {{"Type", static_cast<int32_t>(p.Type)}, {"Value", p.Value}};
}
inline void from_json(const nlohmann::json& j, SkinProgressInfo& p) {
    p.Type = static_cast<SkinGetType>(j.at("Type").get<int32_t>());
    p.Value = j.at("Value").get<int32_t>();
}
