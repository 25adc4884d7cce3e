#pragma once
// The overlay for recording promotional footage (developer mode only): a
// draggable floating button opens a panel of typed controls, each bound to
// a callback. MarketingBuilder registers the game's four controls.
//
//   MarketingManager::Instance()->AddElement(std::make_unique<Marketing::IntFieldElement>(
//       "Add money", [](int coins) { ... }, 0));
#include "services/marketing/ElementBase.h"
#include "services/marketing/MarketingMenuElement.h"
#include "services/marketing/MarketingSettingsElement.h"
#include "services/marketing/UiElementsContainer.h"

#include "core/bootstrap/SingletonBehaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Marketing {

class MarketingManager : public SingletonBehaviour<MarketingManager> {
    ENGINE_TYPE(MarketingManager, SingletonBehaviour<MarketingManager>)
public:
    MarketingSettingsElement* _marketingSettingsElement = nullptr;
    /// Widgets are created under it.
    engine::Transform* _elementsRoot = nullptr;
    std::shared_ptr<UiElementsContainer> _uiElementsContainer;
    MarketingMenuElement* _marketingMenuElement = nullptr;

    MarketingMenuElement* MenuElement() const { return _marketingMenuElement; }
    /// Panel hidden, floating button shown; close and click switch between them.
    void Initialize() override;
    /// Creates the element's widget from its kind's template and hands it over.
    ElementBase* AddElement(std::unique_ptr<ElementBase> element);
    /// Panel to `isActive`, floating button to the opposite.
    void SwitchSettingsActivity(bool isActive);
    const std::vector<std::unique_ptr<ElementBase>>& Elements() const { return _elements; }
    /// The element of that label, nullptr when there is none.
    ElementBase* Find(const std::string& label) const;

    static void Reflect(engine::Reflector<MarketingManager>& r);

private:
    std::vector<std::unique_ptr<ElementBase>> _elements;
};

} // namespace Marketing
