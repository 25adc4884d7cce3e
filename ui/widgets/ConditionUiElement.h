#pragma once
// Shown exactly while its conditions on the progress counters hold.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <vector>

struct ConditionUiTypes {
    static constexpr const char* None = "None";
    static constexpr const char* WinsCount = "WinsCount";
    static constexpr const char* BattlesCount = "BattlesCount";
};

class ConditionUiElement : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(ConditionUiElement, engine::Component)
public:
    struct ConditionInfo {
        std::string Type = ConditionUiTypes::None;
        int TargetValue = 0;
        static void Reflect(engine::Reflector<ConditionInfo>& r);
    };
    std::vector<ConditionInfo> currentConditions;
    /// One holding entry is enough (else all must hold; "None" entries are skipped).
    bool useOr = false;

    bool IsConditionMet() const;
    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override {}
    static void Reflect(engine::Reflector<ConditionUiElement>& r);
};
