#pragma once
// The widget template of each kind of control (designer data, "Marketing/UiElements").
#include "services/marketing/FeatureType.h"

#include "engine/data/Asset.h"
#include "engine/data/Template.h"

#include <memory>
#include <vector>

namespace Marketing {

class UiElementsContainer : public engine::Asset {
    ENGINE_TYPE(UiElementsContainer, engine::Asset)
public:
    struct UiElementInfo {
        FeatureType Type = FeatureType::None;
        std::shared_ptr<engine::Template> UiElement;
        static void Reflect(engine::Reflector<UiElementInfo>& r);
    };
    std::vector<UiElementInfo> _elementInfos;

    /// The first template of that kind, nullptr when there is none.
    std::shared_ptr<engine::Template> ElementByType(FeatureType type) const;

    static void Reflect(engine::Reflector<UiElementsContainer>& r);
};

} // namespace Marketing
