/*
 * Each time the screen shows, switches on the hint objects whose type equals the current level's
 * tutorial type and switches the others off.
 */
#pragma once
// Shows the tutorial hint of the current level's tutorial type.
#include "levels/catalogue/LevelTypes.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <vector>

struct LevelTutorialInfo {
    std::string Type = LevelTutorialTypes::None;
    // May be null; Show skips such an entry.
    engine::SceneObject* Tutorial = nullptr;
    static void Reflect(engine::Reflector<LevelTutorialInfo>& r);
};

class CommonLevelTutorualUiComponent : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(CommonLevelTutorualUiComponent, engine::Component)
public:
    std::vector<LevelTutorialInfo> _levelTutorialInfos;
    void Create() override {}
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    // Leaves the hints as the last Show set them.
    void Hide() override {}
    static void Reflect(engine::Reflector<CommonLevelTutorualUiComponent>& r);
};
