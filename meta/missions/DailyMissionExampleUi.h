#pragma once
// The missions screen, opened from the menu: one element per active mission;
// a claimed mission's element goes and its replacement gets a new one.
#include "ui/screens/ScreenBase.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
class Transform;
} // namespace engine
class DailyMissionBase;
class DailyMissionExampleUiElement;

class DailyMissionExampleUi : public PopupBase {
    ENGINE_TYPE(DailyMissionExampleUi, PopupBase)
public:
    std::shared_ptr<engine::Template> _elementTemplate;
    engine::Transform* _missionsRoot = nullptr;

    void Create() override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;

    const std::vector<DailyMissionExampleUiElement*>& Elements() const { return _elements; }

    static void Reflect(engine::Reflector<DailyMissionExampleUi>& r);

private:
    DailyMissionExampleUiElement* AddElement(DailyMissionBase* mission);
    void ElementOnClaimed(DailyMissionExampleUiElement* element);
    /// Elements match the active set (a new day may have drawn a new one).
    void Rebuild();
    std::vector<DailyMissionExampleUiElement*> _elements;
};
