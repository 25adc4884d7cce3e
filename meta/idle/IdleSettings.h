#pragma once
// The idle income catalogue and feedback (designer data, "Meta/IdleSettings").
#include "meta/idle/IdleCardConfig.h"
#include "meta/idle/IdleLevelInfo.h"

#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"
#include "engine/mobile/HapticImpactType.h"

#include <optional>
#include <string>
#include <vector>

class IdleSettings : public engine::Asset {
    ENGINE_TYPE(IdleSettings, engine::Asset)
public:
    std::vector<IdleCardConfig> idleCardConfigs;
    engine::HapticImpactType levelUpImpact = engine::HapticImpactType::Medium;
    engine::HapticImpactType failLevelUpImpact = engine::HapticImpactType::None;
    std::string levelUpCardSound;
    std::string failLevelUpCardSound;
    /// Level text of a card; {0} is the shown level.
    std::string LevelFormatText = "Level {0}";
    /// Seconds between two cards offered for an advert (ballpark 30).
    float TimeBetweenFreeCards = 30;

    /// The first config of that type; none when absent.
    const IdleCardConfig* GetIdleConfig(const std::string& type) const;
    /// Price and modificator of `level` of that type; none without its config.
    std::optional<IdleLevelInfo> GetIdleLevelInfo(const std::string& type, int32_t level) const;
    /// Empty when every type has one config and the slots cover 0 .. count - 1 once;
    /// else what is wrong, naming the field.
    std::string Validate() const;

    static void Reflect(engine::Reflector<IdleSettings>& r);
};
